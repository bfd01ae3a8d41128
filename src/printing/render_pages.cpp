/*
 * Draws placed pages through one painter that stays open from page to page, and reports failure if
 * the painter cannot start, a page cannot be added or the painter cannot finish.
 */
#include "printing/render_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace vertan::printing {

void PaintPage(QPainter& painter, const Page& page) {
    for (const PlacedPicture& picture : page.pictures) {
        // A picture may change the pen or transform; restoring keeps that away from what is drawn
        // next.
        painter.save();
        picture.paint(painter, picture.box);
        painter.restore();
    }
    for (const PlacedRule& rule : page.rules) {
        painter.setPen(QPen(Qt::black, rule.width));
        painter.drawLine(rule.line);
    }
    painter.setPen(Qt::black);
    for (const PlacedText& text : page.texts) {
        painter.setFont(FontOf(text.style));
        painter.drawText(text.baseline, text.text);
    }
}

bool RenderPages(const PagedDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Fonts are sized in dots, so scaling the painter scales text and geometry alike.
    painter.scale(device.logicalDpiX() / kDotsPerInch, device.logicalDpiY() / kDotsPerInch);
    for (size_t i = 0; i < document.pages.size(); ++i) {
        // begin() already opened the first page, so newPage() is called from the second on.
        if (i > 0 && !device.newPage()) return false;
        PaintPage(painter, document.pages[i]);
    }
    return painter.end();
}

}  // namespace vertan::printing
