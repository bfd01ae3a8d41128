/*
 * Builds pages by moving one vertical position, y_, down the last page. The adding methods wrap
 * text to the width they have, secure room through Reserve or their own check against Bottom(),
 * and then append texts, rules or pictures at y_. Widths are measured with the fonts of FontOf in
 * dots, so line and page breaks are settled before any device is involved. Finish comes last,
 * because the page total in the footers is known only then.
 */
#include "printing/page_flow.h"

#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

#include "qtcanvas/program_fonts.h"

namespace vertan::printing {

namespace {

// Sizes in dots: 9 pt = 150, 12 pt = 200, 7.5 pt = 125.
constexpr int kReportSize = 150, kHeadingSize = 200, kBodySize = 150, kFooterSize = 125;
constexpr double kCellPadding = Mm(1.5);
constexpr double kFigureGap = Mm(4);

// The document's own text is set in a metric twin of Arial; the drawing keeps the window's
// face.
QFont SansFont(int size, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // Pixels here are dots: a point size would be converted with some device's resolution, and the
    // measured widths would no longer match.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

double LineHeight(TextStyle style) {
    return QFontMetricsF(FontOf(style)).lineSpacing();
}

double Ascent(TextStyle style) {
    return QFontMetricsF(FontOf(style)).ascent();
}

double Advance(TextStyle style, const QString& text) {
    return QFontMetricsF(FontOf(style)).horizontalAdvance(text);
}

// The longest prefix of `text` no wider than `width`: at least one character, so that
// every piece makes progress.
qsizetype FittingLength(const QString& text, TextStyle style, double width) {
    // The middle is rounded up so that lo = mid moves: with lo 1 and hi 2, rounding down would
    // give 1 again and never end.
    qsizetype lo = 1, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (Advance(style, text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// A capital of Liberation Sans is 0.688 of its size; narrowed to the drawing type's letters,
// about six tenths of their height wide.
QFont FrameFont(double capitalMm) {
    // For 5 mm type: 5 / 0.688 = 7.27 mm, or 343 dots.
    QFont font = SansFont(qRound(Mm(capitalMm / 0.688)), false);
    font.setItalic(true);
    font.setStretch(80);
    return font;
}

}  // namespace

QFont FontOf(TextStyle style) {
    switch (style) {
        case TextStyle::Report: {
            QFont font = ReportFontFace();
            font.setPixelSize(kReportSize);
            return font;
        }
        case TextStyle::Heading:
            return SansFont(kHeadingSize, true);
        case TextStyle::Body:
            return SansFont(kBodySize, false);
        case TextStyle::Label:
            return SansFont(kBodySize, true);
        case TextStyle::Footer:
            return SansFont(kFooterSize, false);
        case TextStyle::Frame5:
            return FrameFont(5);
        case TextStyle::Frame35:
            return FrameFont(3.5);
        case TextStyle::Frame25:
            return FrameFont(2.5);
    }
    return SansFont(kBodySize, false);
}

double ContinuationIndent() {
    return Advance(TextStyle::Report, QStringLiteral("    "));
}

// An empty line gives one empty piece, so a blank report line still takes its height. Each pass
// cuts off at least one character, and a last single character is accepted at any width, so the
// loop ends.
QStringList WrapLine(const QString& line, TextStyle style, double width, double indent) {
    QStringList pieces;
    QString rest = line;
    double room = width;
    while (rest.size() > 1 && Advance(style, rest) > room) {
        const qsizetype fit = FittingLength(rest, style, room);
        // Break after a space, so the continuation starts with a word; a word longer than the
        // line breaks where the line ends.
        const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), fit - 1);
        // Leading blanks are no place to break, as the piece would hold only spaces. With "ab cd
        // ef" and seven fitting characters, the last space is at 5 and the cut at 6 gives "ab cd "
        // and "ef".
        const bool wordBreak = space > 0 && !rest.left(space).trimmed().isEmpty();
        const qsizetype cut = wordBreak ? space + 1 : fit;
        pieces << rest.left(cut);
        rest = rest.mid(cut);
        // Later pieces lose the indent they are drawn with, but keep at least half the width, so a
        // deep indent cannot use up a narrow column.
        room = std::max(width - indent, width / 2);
    }
    pieces << rest;
    return pieces;
}

PageFlow::PageFlow(PageArea area) : area_(area) {
    NewPage();
}

// Appending may move the pages in memory, so a reference from page() must not be kept across this
// call. From the second page on, Bottom() uses the limit of the other pages.
void PageFlow::NewPage() {
    pages_.emplace_back();
    y_ = area_.top;
}

// At the top of a page turning it gains nothing, so a piece taller than the page stays there and
// no empty page precedes it.
void PageFlow::Reserve(double height) {
    if (y_ + height > Bottom() && y_ > area_.top) NewPage();
}

// y_ is the top of the line but the stored point lies on the baseline, hence the ascent. A line
// height of 0 leaves y_ in place, so a label and its value can share a line.
void PageFlow::PlaceText(double x, TextStyle style, const QString& text, double lineHeight) {
    page().texts.push_back({QPointF(x, y_ + Ascent(style)), style, text});
    y_ += lineHeight;
}

// The gap is cut at the bottom and opens no page; the next piece that reserves room does.
void PageFlow::AddSpace(double height) {
    y_ = std::min(y_ + height, Bottom());
}

void PageFlow::AddHeading(const QString& text) {
    const double h = LineHeight(TextStyle::Heading);
    for (const QString& piece : WrapLine(text, TextStyle::Heading, area_.width, 0)) {
        Reserve(h);
        PlaceText(area_.left, TextStyle::Heading, piece, h);
    }
}

void PageFlow::AddMonospacedLines(const QStringList& lines) {
    const double h = LineHeight(TextStyle::Report);
    const double indent = ContinuationIndent();
    for (const QString& line : lines) {
        const QStringList pieces = WrapLine(line, TextStyle::Report, area_.width, indent);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            Reserve(h);
            PlaceText(area_.left + (i > 0 ? indent : 0), TextStyle::Report, pieces[i], h);
        }
    }
}

void PageFlow::AddFramedRows(const std::vector<std::pair<QString, QString>>& rows) {
    double labelWidth = 0;
    for (const auto& row : rows)
        labelWidth = std::max(labelWidth, Advance(TextStyle::Label, row.first));
    // The columns add up to the full width. With a widest label of 1000 dots and a body of 8504
    // they are about 1142 and 7362, and values wrap at 7220.
    const std::vector<double> columns{labelWidth + 2 * kCellPadding,
                                      area_.width - labelWidth - 2 * kCellPadding};
    const double top = y_;
    for (const auto& [label, value] : rows) {
        Reserve(LineHeight(TextStyle::Body) + 2 * kCellPadding);
        const double valueWidth = columns[1] - 2 * kCellPadding;
        y_ += kCellPadding;
        PlaceText(area_.left + kCellPadding, TextStyle::Label, label, 0);
        for (const QString& piece : WrapLine(value, TextStyle::Body, valueWidth, 0))
            PlaceText(area_.left + columns[0] + kCellPadding, TextStyle::Body, piece,
                      LineHeight(TextStyle::Body));
        y_ += kCellPadding;
    }
    // The frame: a box round the rows and the rule between labels and values.
    const double left = area_.left, right = area_.left + area_.width, mid = left + columns[0];
    auto& rules = page().rules;
    const double frameTop = std::max(top, area_.top);
    rules.push_back({QLineF(left, frameTop, right, frameTop)});
    rules.push_back({QLineF(left, y_, right, y_)});
    rules.push_back({QLineF(left, frameTop, left, y_)});
    rules.push_back({QLineF(right, frameTop, right, y_)});
    rules.push_back({QLineF(mid, frameTop, mid, y_)});
}

void PageFlow::AddFigure(const FigureContent& figure) {
    const double captionHeight = LineHeight(TextStyle::Body) + Mm(1);
    double width = std::min(figure.width, area_.width);
    double height = width / figure.aspect;
    // What a whole page leaves for the picture after the gap and caption. A taller picture gets
    // this height, and its width follows from the aspect, so the proportions hold.
    const double room = Bottom() - area_.top - captionHeight - kFigureGap;
    if (height > room) {
        height = room;
        width = height * figure.aspect;
    }
    Reserve(kFigureGap + height + captionHeight);
    y_ += kFigureGap;
    const double left = area_.left + (area_.width - width) / 2;
    // Only the paint function is stored; it runs when the page is rendered, so whatever it uses
    // must live until then.
    page().pictures.push_back({QRectF(left, y_, width, height), figure.paint});
    y_ += height + Mm(1);
    const double captionLeft =
        area_.left + std::max(0.0, (area_.width - Advance(TextStyle::Body, figure.caption)) / 2);
    PlaceText(captionLeft, TextStyle::Body, figure.caption, LineHeight(TextStyle::Body));
}

// Columns share the body width in proportion to their widest text.
static std::vector<double> ColumnWidths(const TableContent& table, double bodyWidth) {
    // The header fixes the number of columns: cells beyond it are ignored, and a shorter row is
    // allowed.
    std::vector<double> widths(static_cast<size_t>(table.header.size()), 0.0);
    auto widen = [&](const QStringList& cells, TextStyle style) {
        for (qsizetype i = 0; i < cells.size() && i < table.header.size(); ++i)
            widths[static_cast<size_t>(i)] = std::max(widths[static_cast<size_t>(i)],
                                                      Advance(style, cells[i]) + 2 * kCellPadding);
    };
    widen(table.header, TextStyle::Label);
    for (const QStringList& row : table.rows) widen(row, TextStyle::Body);
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Widths only shrink; a narrower table is not stretched. Columns of 10000 and 7008 dots on a
    // body of 8504 are halved to 5000 and 3504.
    if (total > bodyWidth)
        for (double& w : widths) w *= bodyWidth / total;
    return widths;
}

// Each cell's text wrapped into its column.
static std::vector<QStringList> WrapCells(const QStringList& cells,
                                          const std::vector<double>& columns, TextStyle style) {
    std::vector<QStringList> wrapped;
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        const QString cell = at < cells.size() ? cells[at] : QString();
        wrapped.push_back(WrapLine(cell, style, columns[i] - 2 * kCellPadding, 0));
    }
    return wrapped;
}

// The cell with the most lines decides: cells of 1, 3 and 2 lines make three line heights plus the
// padding above and below.
static double RowHeight(const std::vector<QStringList>& wrapped, TextStyle style) {
    qsizetype lines = 1;
    for (const QStringList& cell : wrapped) lines = std::max(lines, cell.size());
    return static_cast<double>(lines) * LineHeight(style) + 2 * kCellPadding;
}

// Uses the same wrapping and height rule as AddTableRow, so the room checked is the room taken;
// change both together.
double PageFlow::TableRowHeight(const QStringList& cells, const std::vector<double>& columns,
                                TextStyle style) {
    return RowHeight(WrapCells(cells, columns, style), style);
}

// Does not check for room; AddTable does that first. The rules reference stays valid through the
// loop because PlaceText does not open a page.
void PageFlow::AddTableRow(const QStringList& cells, const std::vector<double>& columns,
                           TextStyle style) {
    const std::vector<QStringList> wrapped = WrapCells(cells, columns, style);
    const double h = LineHeight(style);
    const double rowTop = y_;
    const double rowHeight = RowHeight(wrapped, style);
    double x = area_.left;
    auto& rules = page().rules;
    for (size_t i = 0; i < columns.size(); ++i) {
        // PlaceText has moved y_ down the previous cell, so each cell starts again from the row's
        // top.
        y_ = rowTop + kCellPadding;
        for (const QString& piece : wrapped[i]) PlaceText(x + kCellPadding, style, piece, h);
        rules.push_back({QLineF(x, rowTop, x, rowTop + rowHeight)});
        x += columns[i];
    }
    rules.push_back({QLineF(x, rowTop, x, rowTop + rowHeight)});
    rules.push_back({QLineF(area_.left, rowTop, x, rowTop)});
    rules.push_back({QLineF(area_.left, rowTop + rowHeight, x, rowTop + rowHeight)});
    y_ = rowTop + rowHeight;
}

void PageFlow::AddTableHeader(const TableContent& table, const std::vector<double>& columns) {
    AddTableRow(table.header, columns, TextStyle::Label);
}

void PageFlow::AddTable(const TableContent& table) {
    if (table.header.isEmpty()) return;
    const std::vector<double> columns = ColumnWidths(table, area_.width);
    const double headerHeight = TableRowHeight(table.header, columns, TextStyle::Label);
    const double firstRow =
        table.rows.empty() ? 0 : TableRowHeight(table.rows.front(), columns, TextStyle::Body);
    // The sum of what the steps below take up to the first row, so that the caption and header are
    // not left alone at the foot of a page.
    Reserve(Mm(2) + LineHeight(TextStyle::Label) + Mm(1) + headerHeight + firstRow);
    y_ += Mm(2);
    PlaceText(area_.left, TextStyle::Label, table.caption, LineHeight(TextStyle::Label) + Mm(1));
    AddTableHeader(table, columns);
    for (const QStringList& row : table.rows) {
        // Reserve would turn the page without repeating the header, so the check is made here with
        // the row's wrapped height.
        if (y_ + TableRowHeight(row, columns, TextStyle::Body) > Bottom()) {
            NewPage();
            AddTableHeader(table, columns);
        }
        AddTableRow(row, columns, TextStyle::Body);
    }
    y_ += Mm(1);
    for (const QString& note : table.notes) {
        for (const QString& piece : WrapLine(note, TextStyle::Body, area_.width, 0)) {
            Reserve(LineHeight(TextStyle::Body));
            PlaceText(area_.left, TextStyle::Body, piece, LineHeight(TextStyle::Body));
        }
    }
}

PagedDocument PageFlow::Finish(const QString& title, const QString& creator) {
    // The footers go into a copy; the flow's own pages stay without them.
    PagedDocument doc{pages_, title, creator};
    const int count = static_cast<int>(doc.pages.size());
    for (int i = 0; i < count && area_.pageNumbers; ++i) {
        const QString number = QStringLiteral("Стр. %1 из %2").arg(i + 1).arg(count);
        const double x = kPaperWidth - kMarginRight - Advance(TextStyle::Footer, number);
        doc.pages[static_cast<size_t>(i)].texts.push_back(
            {QPointF(x, kPaperHeight - kMarginBottom), TextStyle::Footer, number});
    }
    return doc;
}

}  // namespace vertan::printing
