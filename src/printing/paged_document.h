// A document laid out once into A4 pages of placed texts, rules and pictures, ready to be
// rendered to any paged device: the PDF writer, a printer, the print preview. Positions are in
// dots of 1/1200 inch from the paper's top-left corner.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

namespace vertan::printing {

inline constexpr double kDotsPerInch = 1200.0;
constexpr double Mm(double mm) {
    return mm * kDotsPerInch / 25.4;
}

// A4 portrait with the margins of design documents: 20 mm at the binding edge, 10 mm elsewhere.
inline constexpr double kPaperWidth = Mm(210), kPaperHeight = Mm(297);
inline constexpr double kMarginLeft = Mm(20), kMarginTop = Mm(10), kMarginRight = Mm(10),
                        kMarginBottom = Mm(10);
inline constexpr double kBodyWidth = kPaperWidth - kMarginLeft - kMarginRight;
// The page number sits on the bottom margin's edge; the body ends above its band.
inline constexpr double kFooterBand = Mm(7);
inline constexpr double kBodyTop = kMarginTop;
inline constexpr double kBodyBottom = kPaperHeight - kMarginBottom - kFooterBand;

// The frame's styles are the drawing type of title blocks, slanted, sized by the height of a
// capital: 5 mm, 3.5 mm and 2.5 mm (the last for a field too long for its cell).
enum class TextStyle { Report, Heading, Body, Label, Footer, Frame5, Frame35, Frame25 };

// The face and size of a style, sized in dots so that it measures and draws the same on
// every device.
QFont FontOf(TextStyle style);

struct PlacedText {
    QPointF baseline;  // left end of the baseline
    TextStyle style;
    QString text;
};

struct PlacedRule {
    QLineF line;
    double width = Mm(0.25);
};

using PaintPicture = std::function<void(QPainter& painter, const QRectF& box)>;

struct PlacedPicture {
    QRectF box;
    PaintPicture paint;
};

struct Page {
    std::vector<PlacedText> texts;
    std::vector<PlacedRule> rules;
    std::vector<PlacedPicture> pictures;
};

struct PagedDocument {
    std::vector<Page> pages;
    QString title;    // the PDF's title
    QString creator;  // the program that made it
};

}  // namespace vertan::printing
