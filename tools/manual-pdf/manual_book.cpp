// Pagination, contents and footers of the manual PDF.
#include "manual_book.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTextTable>
#include <stdexcept>

#include "pdf_outline.h"

namespace vertan::manual {
namespace {

constexpr int kDpi = 300;
// Left, top, right and bottom margins of an A4 page; the footer lives in a band above the bottom
// margin, so the text body ends kFooterMm higher.
const QMarginsF kMarginsMm(22.0, 16.0, 16.0, 10.0);
constexpr double kFooterMm = 10.0;
// The contents shift the pages they list; a few layouts settle the numbers.
constexpr int kMaxLayoutPasses = 5;
// Tables up to this share of a page are never cut by a page boundary.
constexpr double kShortTableShare = 0.4;
constexpr int kLeadInLines = 2;

double mmToPixels(double mm) {
    return mm * kDpi / 25.4;
}

QFont bodyFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
    font.setPointSizeF(10.0);
    return font;
}

QFont footerFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(8.0);
    return font;
}

struct Heading {
    int level = 0;
    QString text;
    int page = 0;
    bool operator==(const Heading&) const = default;
};

// Pages count from 1; y is in document coordinates.
int pageAt(const QTextDocument& doc, double y) {
    return static_cast<int>(y / doc.pageSize().height()) + 1;
}

int pageOf(const QTextDocument& doc, const QTextBlock& block) {
    // A block pushed to the next page may start exactly on the page boundary; one device pixel
    // below its top is safely inside the page it begins on.
    return pageAt(doc, doc.documentLayout()->blockBoundingRect(block).top() + 1.0);
}

// Headings and short lead-ins ending in a colon belong with what follows them.
bool leadsIn(const QTextBlock& block) {
    if (QTextCursor(block).currentTable()) return false;
    if (block.blockFormat().headingLevel() > 0) return true;
    return block.text().trimmed().endsWith(u':') && block.layout()->lineCount() <= kLeadInLines;
}

// Breaks the page before the block, or before the headings and lead-ins right above it.
void breakBefore(QTextBlock block) {
    while (block.previous().isValid() && leadsIn(block.previous())) block = block.previous();
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
}

// The top-level table whose first cell starts with this block, if any.
QTextTable* tableStartingAt(const QTextDocument& doc, const QTextBlock& block) {
    QTextTable* table = QTextCursor(block).currentTable();
    if (!table || table->parentFrame() != doc.rootFrame()) return nullptr;
    return table->firstCursorPosition().block() == block ? table : nullptr;
}

// A short table that a page boundary cuts moves to the next page, with the heading or lead-in
// that introduces it.
bool keepTableWhole(QTextDocument& doc, QTextTable* table) {
    const QRectF rect = doc.documentLayout()->frameBoundingRect(table);
    const bool cut = pageAt(doc, rect.top() + 1.0) != pageAt(doc, rect.bottom() - 1.0);
    if (!cut || rect.height() > kShortTableShare * doc.pageSize().height()) return false;
    const QTextBlock lead = table->firstCursorPosition().block().previous();
    if (lead.isValid() && leadsIn(lead)) {
        breakBefore(lead);
    } else {
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
    }
    return true;
}

// One pass in reading order suffices: a page break only moves what comes after it.
void keepTogether(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = tableStartingAt(doc, block)) {
            if (keepTableWhole(doc, table)) continue;
        }
        const QTextBlock next = block.next();
        if (!next.isValid() || !leadsIn(block)) continue;
        if (pageOf(doc, next) != pageOf(doc, block)) breakBefore(block);
    }
}

QList<Heading> chapterHeadings(const QTextDocument& doc) {
    QList<Heading> headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            headings.append({level, block.text().simplified(), pageOf(doc, block)});
    }
    return headings;
}

QString contentsTable(const QList<Heading>& headings) {
    QString html;
    QTextStream out(&html);
    out << R"(<table width="100%" cellspacing="0" cellpadding="0" style="margin-top: 4px">)";
    for (const Heading& heading : headings) {
        const bool chapter = heading.level == 1;
        const char* font =
            chapter ? "font-size: 9.5pt; font-weight: bold; padding-top: 3px" : "font-size: 9pt";
        out << R"(<tr><td style=")" << font << (chapter ? "" : "; padding-left: 22px") << R"(">)"
            << heading.text.toHtmlEscaped() << R"(</td><td align="right" width="8%" style=")"
            << font << R"(">)" << heading.page << "</td></tr>";
    }
    out << "</table>";
    return html;
}

void layOut(QTextDocument& doc, const QString& html, QPaintDevice* device, QSizeF pageBody) {
    doc.setHtml(html);
    doc.setDocumentMargin(0);
    doc.documentLayout()->setPaintDevice(device);
    doc.setPageSize(pageBody);
    keepTogether(doc);
}

// Lays the book out until the page numbers in its contents agree with the pages they name.
void layOutBook(QTextDocument& doc, const QString& html, QPaintDevice* device, QSizeF pageBody) {
    const QString marker = QString::fromLatin1(kContentsMarker);
    QList<Heading> listed;
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        QString withContents = html;
        withContents.replace(marker, contentsTable(listed));
        layOut(doc, withContents, device, pageBody);
        const QList<Heading> found = chapterHeadings(doc);
        if (found == listed || !html.contains(marker)) return;
        listed = found;
    }
    throw std::runtime_error("the page numbers of the contents do not settle");
}

void drawFooter(QPainter& painter, QSizeF pageBody, double footerHeight, const QString& title,
                int page) {
    painter.save();
    painter.setFont(footerFont());
    painter.setPen(QPen(QColor(110, 110, 110), mmToPixels(0.15)));
    const double top = pageBody.height() + footerHeight * 0.35;
    painter.drawLine(QPointF(0, top), QPointF(pageBody.width(), top));
    const QRectF band(0, top, pageBody.width(), footerHeight * 0.65);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QString::number(page));
    painter.restore();
}

// The title page carries no footer.
void printPages(QTextDocument& doc, QPdfWriter& writer, QPainter& painter, double footerHeight,
                const QString& footerTitle) {
    const QSizeF body = doc.pageSize();
    const int pages = doc.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0) writer.newPage();
        const QRectF view(0, index * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        if (index > 0) drawFooter(painter, body, footerHeight, footerTitle, index + 1);
    }
}

std::runtime_error fileError(const QString& path, const QString& why) {
    return std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, why).toStdString());
}

}  // namespace

// The PDF is made in memory, its outline added, and then written.
int writeBook(const BookText& text, const QString& pdfPath) {
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) throw fileError(pdfPath, file.errorString());

    QBuffer made;
    made.open(QIODevice::WriteOnly);
    QPdfWriter writer(&made);
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm,
                                     QPageLayout::Millimeter));
    writer.setTitle(text.footerTitle);
    writer.setCreator(text.footerTitle);

    const double footerHeight = mmToPixels(kFooterMm);
    const QSizeF pageBody(writer.width(), writer.height() - footerHeight);

    QTextDocument doc;
    doc.setDefaultFont(bodyFont());
    layOutBook(doc, text.html, &writer, pageBody);

    QPainter painter;
    if (!painter.begin(&writer)) throw fileError(pdfPath, QStringLiteral("no PDF painter"));
    printPages(doc, writer, painter, footerHeight, text.footerTitle);
    painter.end();
    QByteArray pdf = made.data();
    QList<OutlineEntry> outline;
    for (const Heading& heading : chapterHeadings(doc))
        outline.append({heading.level, heading.text, heading.page});
    AppendOutline(pdf, outline);
    if (file.write(pdf) != pdf.size() || !file.commit())
        throw fileError(pdfPath, file.errorString());
    return doc.pageCount();
}

}  // namespace vertan::manual
