// Laying the document out: long lines wrap without losing a character, pages never overflow,
// tables repeat their header, every page is numbered.
#include "printing/page_flow.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>

namespace vertan::printing {
namespace {

// The advance width in the report font, the same measure by which the tests judge whether a piece
// fits.
double Width(const QString& text) {
    return QFontMetricsF(FontOf(TextStyle::Report)).horizontalAdvance(text);
}

TEST(WrapLine, KeepsEveryCharacterAndBreaksAfterSpaces) {
    const double indent = ContinuationIndent();
    // Widths are given in characters of the report font, so the cases do not depend on its size in
    // units. The continuation indent takes up to four characters: at width 10 the long word gives
    // a first piece of 10 letters, then pieces of 6, 6 and the remaining 3. Likewise "15,231 МПа;"
    // with 11 characters does not fit the 8 left at width 12 and breaks once more.
    const struct {
        const char* name;
        QString line;
        double widthInChars;
        QStringList pieces;
    } cases[] = {
        {"a line that fits stays whole",
         QStringLiteral("Сечение:         40К6"),
         40,
         {QStringLiteral("Сечение:         40К6")}},
        {"breaks after the last space that fits",
         QStringLiteral("Условие жёсткости колонны выполнено"),
         24,
         {QStringLiteral("Условие жёсткости "), QStringLiteral("колонны выполнено")}},
        {"a word longer than the line breaks inside it",
         QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩ"),
         10,
         {QStringLiteral("АБВГДЕЖЗИК"), QStringLiteral("ЛМНОПР"), QStringLiteral("СТУФХЦ"),
          QStringLiteral("ЧШЩ")}},
        {"leading spaces are not a place to break",
         QStringLiteral("      Rb  = 15,231 МПа;"),
         12,
         {QStringLiteral("      Rb  = "), QStringLiteral("15,231 "), QStringLiteral("МПа;")}},
        {"a blank line stays one line", QStringLiteral(" "), 10, {QStringLiteral(" ")}},
        {"an empty line stays one line", QString(), 10, {QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double width =
            Width(QString(static_cast<qsizetype>(c.widthInChars), QLatin1Char('x')));
        const QStringList pieces = WrapLine(c.line, TextStyle::Report, width, indent);
        EXPECT_EQ(pieces, c.pieces);
        // The space at a break stays at the end of its piece, so joining the pieces must restore
        // the line exactly.
        EXPECT_EQ(pieces.join(QString()), c.line);
        // Pieces after the first are drawn indented and have that much less room. The small
        // tolerance absorbs rounding in the sums of widths.
        for (qsizetype i = 0; i < pieces.size(); ++i)
            EXPECT_LE(Width(pieces[i]), width - (i > 0 ? indent : 0) + 1e-6)
                << pieces[i].toStdString();
    }
}

// The pointers lead into page.texts and hold only while the page lives unchanged. The order of the
// page is kept, which the tests use to find the last text.
std::vector<const PlacedText*> TextsOf(const Page& page, TextStyle style) {
    std::vector<const PlacedText*> out;
    for (const PlacedText& t : page.texts)
        if (t.style == style) out.push_back(&t);
    return out;
}

TEST(PageFlow, LinesFillPagesInOrderWithinTheMarginsAndEveryPageIsNumbered) {
    PageFlow flow;
    QStringList lines;
    for (int i = 0; i < 400; ++i) lines << QStringLiteral("Строка %1").arg(i);
    // Too wide for one row, so it wraps and ends the document with continuation pieces.
    lines << QString(300, QLatin1Char('W'));
    flow.AddMonospacedLines(lines);
    const PagedDocument doc = flow.Finish(QStringLiteral("t"), QStringLiteral("c"));

    const double lineHeight = QFontMetricsF(FontOf(TextStyle::Report)).lineSpacing();
    // Rounded down, since a row that fits only in part moves to the next page.
    const int perPage = static_cast<int>((kBodyBottom - kBodyTop) / lineHeight);
    const auto wrappedPieces = static_cast<int>(
        WrapLine(lines.back(), TextStyle::Report, kBodyWidth, ContinuationIndent()).size());
    // Makes sure the last piece is a continuation, as the check of its indent at the end requires.
    ASSERT_GT(wrappedPieces, 2);
    // Division rounded up. With 50 rows a page and 3 pieces, for example, (400 + 3 + 49) / 50
    // gives 9 pages, the last one partly filled.
    const int expectedPages = (400 + wrappedPieces + perPage - 1) / perPage;
    ASSERT_GT(expectedPages, 2);
    ASSERT_EQ(static_cast<int>(doc.pages.size()), expectedPages);

    // Counts on across the pages, so a line lost, doubled or out of order at a page break shows up
    // as a mismatch. After 400 the remaining texts are pieces of the long line, and only their
    // position is checked.
    int next = 0;
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        const auto texts = TextsOf(doc.pages[p], TextStyle::Report);
        for (const PlacedText* t : texts) {
            EXPECT_GE(t->baseline.x(), kMarginLeft);
            EXPECT_LE(t->baseline.x() + Width(t->text), kPaperWidth - kMarginRight + 1e-6);
            EXPECT_LE(t->baseline.y(), kBodyBottom);
            if (next < 400) {
                EXPECT_EQ(t->text, QStringLiteral("Строка %1").arg(next++));
            }
        }
        const auto footer = TextsOf(doc.pages[p], TextStyle::Footer);
        // Stops the test here if the footer is missing, because its first element is read next.
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_EQ(footer[0]->text, QStringLiteral("Стр. %1 из %2").arg(p + 1).arg(expectedPages));
    }
    EXPECT_EQ(next, 400);
    // The continuation of the long line is indented.
    const auto last = TextsOf(doc.pages.back(), TextStyle::Report);
    EXPECT_DOUBLE_EQ(last.back()->baseline.x(), kMarginLeft + ContinuationIndent());
}

TEST(PageFlow, ATableRunningOntoTheNextPageRepeatsItsHeader) {
    PageFlow flow;
    TableContent table{QStringLiteral("Сочетания"),
                       {QStringLiteral("№"), QStringLiteral("kmax")},
                       {},
                       {QStringLiteral("Определяющее сочетание: 7")}};
    // 120 rows are meant to overrun one page; the assertion on the page count below confirms it,
    // as a single page would prove nothing about repeating.
    for (int i = 0; i < 120; ++i) table.rows.push_back({QString::number(i), QStringLiteral("0,5")});
    flow.AddTable(table);
    const PagedDocument doc = flow.Finish({}, {});
    ASSERT_GE(doc.pages.size(), 2u);
    for (const Page& page : doc.pages) {
        // Column headings are placed in the Label style, so finding "kmax" among those texts shows
        // that the header is on this page.
        const auto labels = TextsOf(page, TextStyle::Label);
        const bool hasHeader = std::any_of(labels.begin(), labels.end(), [](const PlacedText* t) {
            return t->text == QStringLiteral("kmax");
        });
        EXPECT_TRUE(hasHeader);
    }
    const auto body = TextsOf(doc.pages.back(), TextStyle::Body);
    // The note must follow the last row, as the final body text of the last page.
    EXPECT_EQ(body.back()->text, QStringLiteral("Определяющее сочетание: 7"));
}

}  // namespace
}  // namespace vertan::printing
