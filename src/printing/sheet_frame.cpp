// The title blocks are drawn from the standard's figures: eight rows of 5 mm on the first
// sheet (two for changes, the column heads, then «Разраб.», «Пров.», a free row, «Н. контр.»,
// «Утв.»), the code over the right part's top 15 mm, the object and document name, «Стадия»,
// «Лист», «Листов» and the organisation below it; three rows on the following sheets, the code
// and the sheet number.
#include "printing/sheet_frame.h"

#include <QFontMetricsF>
#include <numeric>

namespace vertan::printing {

namespace {

using namespace sheet_frame;

QString Text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The left part's column edges from the block's left edge: 0, 7, 17, 40, 55, 65.
double ColumnEdge(int i) {
    return std::accumulate(kColumns, kColumns + i, 0.0);
}

class SheetPainter {
  public:
    explicit SheetPainter(Page& page) : page_(page) {}

    void Line(double x1, double y1, double x2, double y2, double width) {
        page_.rules.push_back({QLineF(Mm(x1), Mm(y1), Mm(x2), Mm(y2)), Mm(width)});
    }
    void Box(double x1, double y1, double x2, double y2, double width) {
        Line(x1, y1, x2, y1, width);
        Line(x2, y1, x2, y2, width);
        Line(x2, y2, x1, y2, width);
        Line(x1, y2, x1, y1, width);
    }

    // Lines of text in a cell, each a row of its own, the block of them centred in the cell's
    // height; centred across it or from its left edge. A line too wide for the cell takes the
    // smaller type, then loses its end.
    void Cell(double x1, double y1, double x2, double y2, const QStringList& lines, TextStyle style,
              bool centred) {
        const double room = Mm(x2 - x1 - 0.6);
        QStringList fitted;
        std::vector<TextStyle> styles;
        for (const QString& line : lines) {
            TextStyle s = style;
            if (Width(s, line) > room) s = TextStyle::Frame25;
            fitted << QFontMetricsF(FontOf(s)).elidedText(line, Qt::ElideRight, room);
            styles.push_back(s);
        }
        const double rowHeight = (style == TextStyle::Frame5 ? 7.0 : kRow);
        const double top = (y1 + y2) / 2 - rowHeight * static_cast<double>(fitted.size()) / 2;
        for (qsizetype i = 0; i < fitted.size(); ++i) {
            const TextStyle s = styles[static_cast<size_t>(i)];
            const QFontMetricsF m(FontOf(s));
            // The capital's middle on the row's middle.
            const double middle = Mm(top + rowHeight * (static_cast<double>(i) + 0.5));
            const double baseline = middle + m.capHeight() / 2;
            const double x = centred ? (Mm(x1) + Mm(x2) - Width(s, fitted[i])) / 2 : Mm(x1 + 0.5);
            page_.texts.push_back({QPointF(x, baseline), s, fitted[i]});
        }
    }
    void Cell(double x1, double y1, double x2, double y2, const QString& text, TextStyle style,
              bool centred = true) {
        if (!text.isEmpty()) Cell(x1, y1, x2, y2, QStringList{text}, style, centred);
    }

  private:
    static double Width(TextStyle s, const QString& t) {
        return QFontMetricsF(FontOf(s)).horizontalAdvance(t);
    }
    Page& page_;
};

// The column heads of the left part in the row from y to y + 5.
void ColumnHeads(SheetPainter& p, double y) {
    const QString heads[] = {QStringLiteral("Изм."), QStringLiteral("Лист"),
                             QStringLiteral("№ докум."), QStringLiteral("Подп."),
                             QStringLiteral("Дата")};
    for (int i = 0; i < 5; ++i)
        p.Cell(kLeft + ColumnEdge(i), y, kLeft + ColumnEdge(i + 1), y + kRow, heads[i],
               TextStyle::Frame25);
}

// The left part's grid over `rows` rows from y: the columns of the change rows and the heads
// (the first two stop there on the first sheet, where «Разраб.» and the others span them).
void LeftGrid(SheetPainter& p, double y, int rows, int headRow) {
    const double bottom = y + rows * kRow, headBottom = y + (headRow + 1) * kRow;
    for (int i = 1; i <= 5; ++i) {
        const double x = kLeft + ColumnEdge(i);
        p.Line(x, y, x, i == 1 ? headBottom : bottom, kThick);
    }
    for (int r = 1; r < rows; ++r)
        p.Line(kLeft, y + r * kRow, kLeft + ColumnEdge(5), y + r * kRow,
               r == headRow || r == headRow + 1 ? kThick : kThin);
}

void FirstSheetBlock(SheetPainter& p, const TitleBlock& f, int sheets) {
    const double y = kBottom - kFirstBlockHeight;
    const double mid = kLeft + ColumnEdge(5);  // 85: the right part's left edge
    p.Line(kLeft, y, kRight, y, kThick);
    LeftGrid(p, y, 8, 2);
    ColumnHeads(p, y + 2 * kRow);
    const int signatureRows[] = {3, 4, 6, 7};  // the fifth row from the top stays free
    for (size_t i = 0; i < kSignatureRoles.size(); ++i) {
        const double r = y + signatureRows[i] * kRow;
        p.Cell(kLeft, r, kLeft + ColumnEdge(2), r + kRow, QString::fromUtf8(kSignatureRoles[i]),
               TextStyle::Frame25, false);
        p.Cell(kLeft + ColumnEdge(2), r, kLeft + ColumnEdge(3), r + kRow,
               Text(f.signatures[i].surname), TextStyle::Frame35, false);
        p.Cell(kLeft + ColumnEdge(4), r, kLeft + ColumnEdge(5), r + kRow,
               Text(f.signatures[i].date), TextStyle::Frame35);
    }
    // The right part: the code over 15 mm, then the name (70 mm) beside the stage, sheet and
    // sheet-count columns (15, 15, 20 mm: heads and values, 5 mm each) and the organisation.
    const double codeBottom = y + 15, name = mid + 70, stage = name + 15, sheet = stage + 15;
    p.Line(mid, codeBottom, kRight, codeBottom, kThick);
    p.Line(name, codeBottom, name, kBottom, kThick);
    p.Line(stage, codeBottom, stage, codeBottom + 10, kThick);
    p.Line(sheet, codeBottom, sheet, codeBottom + 10, kThick);
    p.Line(name, codeBottom + 5, kRight, codeBottom + 5, kThin);
    p.Line(name, codeBottom + 10, kRight, codeBottom + 10, kThick);
    p.Cell(mid, y, kRight, codeBottom, Text(f.code), TextStyle::Frame5);
    QStringList nameLines;
    if (!f.object.empty()) nameLines << Text(f.object);
    if (!f.documentName.empty()) nameLines << Text(f.documentName);
    if (!nameLines.isEmpty())
        p.Cell(mid, codeBottom, name, kBottom, nameLines, TextStyle::Frame35, true);
    p.Cell(name, codeBottom, stage, codeBottom + 5, QStringLiteral("Стадия"), TextStyle::Frame25);
    p.Cell(stage, codeBottom, sheet, codeBottom + 5, QStringLiteral("Лист"), TextStyle::Frame25);
    p.Cell(sheet, codeBottom, kRight, codeBottom + 5, QStringLiteral("Листов"), TextStyle::Frame25);
    p.Cell(name, codeBottom + 5, stage, codeBottom + 10, Text(f.stage), TextStyle::Frame35);
    p.Cell(stage, codeBottom + 5, sheet, codeBottom + 10, QStringLiteral("1"), TextStyle::Frame35);
    p.Cell(sheet, codeBottom + 5, kRight, codeBottom + 10, QString::number(sheets),
           TextStyle::Frame35);
    p.Cell(name, codeBottom + 10, kRight, kBottom, Text(f.organisation), TextStyle::Frame35);
}

void NextSheetBlock(SheetPainter& p, const TitleBlock& f, int sheet) {
    const double y = kBottom - kNextBlockHeight;
    const double mid = kLeft + ColumnEdge(5), number = kRight - 10;
    p.Line(kLeft, y, kRight, y, kThick);
    LeftGrid(p, y, 3, 2);
    ColumnHeads(p, y + 2 * kRow);
    p.Line(number, y, number, kBottom, kThick);
    p.Line(number, y + 7, kRight, y + 7, kThick);
    p.Cell(mid, y, number, kBottom, Text(f.code), TextStyle::Frame5);
    p.Cell(number, y, kRight, y + 7, QStringLiteral("Лист"), TextStyle::Frame25);
    p.Cell(number, y + 7, kRight, kBottom, QString::number(sheet), TextStyle::Frame35);
}

}  // namespace

PageArea FramedArea() {
    PageArea a;
    a.left = Mm(kLeft + kInset);
    a.width = Mm(kRight - kLeft - 2 * kInset);
    a.top = Mm(kTop + kInset);
    a.bottomFirst = Mm(kBottom - kFirstBlockHeight - kInset);
    a.bottomOthers = Mm(kBottom - kNextBlockHeight - kInset);
    a.pageNumbers = false;
    return a;
}

void AddSheetFrames(PagedDocument& document, const TitleBlock& fields) {
    const int sheets = static_cast<int>(document.pages.size());
    for (int i = 0; i < sheets; ++i) {
        SheetPainter p(document.pages[static_cast<size_t>(i)]);
        p.Box(kLeft, kTop, kRight, kBottom, kThick);
        if (i == 0)
            FirstSheetBlock(p, fields, sheets);
        else
            NextSheetBlock(p, fields, i + 1);
    }
}

}  // namespace vertan::printing
