// The sheet frame and its two title blocks, measured in millimetres against the standard's
// figures: the frame 20 mm from the left edge and 5 mm from the others; the first sheet's
// block 185 × 40 mm in eight rows of 5 mm, its left part in columns of 7, 10, 23, 15 and 10 mm,
// the code over the right part's top 15 mm, the name cell 70 mm wide, «Стадия», «Лист» and
// «Листов» 15, 15 and 20 mm wide; the following sheets' block 185 × 15 mm with the sheet number
// in a column of 10 mm.
#include "printing/sheet_frame.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <optional>

#include "printing/report_document.h"
#include "session/one_file_prompts.h"
#include "session/session.h"

namespace vertan::printing {
namespace {

double ToMm(double dots) {
    return dots * 25.4 / kDotsPerInch;
}

bool HasRule(const Page& page, double x1, double y1, double x2, double y2, double width) {
    for (const PlacedRule& r : page.rules) {
        const QLineF l = r.line;
        const bool same = std::abs(ToMm(l.x1()) - x1) < 1e-6 &&
                          std::abs(ToMm(l.y1()) - y1) < 1e-6 &&
                          std::abs(ToMm(l.x2()) - x2) < 1e-6 && std::abs(ToMm(l.y2()) - y2) < 1e-6;
        if (same && std::abs(ToMm(r.width) - width) < 1e-6) return true;
    }
    return false;
}

struct TextBox {
    double left, right, capTop, baseline;  // mm
    TextStyle style;
};

std::vector<TextBox> FindAll(const Page& page, const QString& text) {
    std::vector<TextBox> found;
    for (const PlacedText& t : page.texts) {
        if (t.text != text) continue;
        const QFontMetricsF m(FontOf(t.style));
        found.push_back({ToMm(t.baseline.x()), ToMm(t.baseline.x() + m.horizontalAdvance(t.text)),
                         ToMm(t.baseline.y() - m.capHeight()), ToMm(t.baseline.y()), t.style});
    }
    return found;
}

std::optional<TextBox> Find(const Page& page, const QString& text) {
    const std::vector<TextBox> found = FindAll(page, text);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// The text lies inside the cell x1..x2 × y1..y2 in the style given.
void ExpectIn(const Page& page, const QString& text, double x1, double y1, double x2, double y2,
              TextStyle style) {
    for (const TextBox& b : FindAll(page, text))
        if (b.style == style && b.left >= x1 && b.right <= x2 && b.capTop >= y1 && b.baseline <= y2)
            return;
    ADD_FAILURE() << "«" << text.toStdString() << "» is not inside " << x1 << ".." << x2 << " × "
                  << y1 << ".." << y2;
}

double CapitalMm(TextStyle style) {
    return ToMm(QFontMetricsF(FontOf(style)).capHeight());
}

TitleBlock Fields() {
    TitleBlock t;
    t.organisation = "ООО «Проект»";
    t.code = "2027-01-КЖ.РР";
    t.object = "Жилой дом";
    t.documentName = "Расчёт колонны";
    t.stage = "Р";
    t.signatures[0] = {"Иванов", "01.27"};
    t.signatures[1] = {"Петров", "01.27"};
    t.signatures[2] = {"Сидоров", "02.27"};
    t.signatures[3] = {"Кузнецов", "02.27"};
    return t;
}

TEST(SheetFrame, TypeHeights) {
    EXPECT_NEAR(CapitalMm(TextStyle::Frame5), 5, 0.1);
    EXPECT_NEAR(CapitalMm(TextStyle::Frame35), 3.5, 0.1);
    EXPECT_NEAR(CapitalMm(TextStyle::Frame25), 2.5, 0.1);
}

TEST(SheetFrame, FirstSheetTitleBlock) {
    PagedDocument doc;
    doc.pages.resize(3);
    AddSheetFrames(doc, Fields());
    const Page& p = doc.pages[0];
    // The frame.
    EXPECT_TRUE(HasRule(p, 20, 5, 205, 5, 0.7));
    EXPECT_TRUE(HasRule(p, 205, 5, 205, 292, 0.7));
    EXPECT_TRUE(HasRule(p, 205, 292, 20, 292, 0.7));
    EXPECT_TRUE(HasRule(p, 20, 292, 20, 5, 0.7));
    // The block's top, 40 mm above the frame's bottom, and the left part's columns.
    EXPECT_TRUE(HasRule(p, 20, 252, 205, 252, 0.7));
    EXPECT_TRUE(HasRule(p, 27, 252, 27, 267, 0.7));  // «Изм.» stops above «Разраб.»
    for (double x : {37.0, 60.0, 75.0, 85.0}) EXPECT_TRUE(HasRule(p, x, 252, x, 292, 0.7)) << x;
    EXPECT_TRUE(HasRule(p, 20, 257, 85, 257, 0.25));
    EXPECT_TRUE(HasRule(p, 20, 262, 85, 262, 0.7));
    EXPECT_TRUE(HasRule(p, 20, 267, 85, 267, 0.7));
    for (double y : {272.0, 277.0, 282.0, 287.0}) EXPECT_TRUE(HasRule(p, 20, y, 85, y, 0.25)) << y;
    // The right part: code 15 mm high, name 70 mm wide, the three small columns, organisation.
    EXPECT_TRUE(HasRule(p, 85, 267, 205, 267, 0.7));
    EXPECT_TRUE(HasRule(p, 155, 267, 155, 292, 0.7));
    EXPECT_TRUE(HasRule(p, 170, 267, 170, 277, 0.7));
    EXPECT_TRUE(HasRule(p, 185, 267, 185, 277, 0.7));
    EXPECT_TRUE(HasRule(p, 155, 272, 205, 272, 0.25));
    EXPECT_TRUE(HasRule(p, 155, 277, 205, 277, 0.7));

    ExpectIn(p, "Изм.", 20, 262, 27, 267, TextStyle::Frame25);
    ExpectIn(p, "Лист", 27, 262, 37, 267, TextStyle::Frame25);
    ExpectIn(p, "№ докум.", 37, 262, 60, 267, TextStyle::Frame25);
    ExpectIn(p, "Подп.", 60, 262, 75, 267, TextStyle::Frame25);
    ExpectIn(p, "Дата", 75, 262, 85, 267, TextStyle::Frame25);
    ExpectIn(p, "Разраб.", 20, 267, 37, 272, TextStyle::Frame25);
    ExpectIn(p, "Иванов", 37, 267, 60, 272, TextStyle::Frame35);
    ExpectIn(p, "Пров.", 20, 272, 37, 277, TextStyle::Frame25);
    ExpectIn(p, "Петров", 37, 272, 60, 277, TextStyle::Frame35);
    ExpectIn(p, "Н. контр.", 20, 282, 37, 287, TextStyle::Frame25);
    ExpectIn(p, "Сидоров", 37, 282, 60, 287, TextStyle::Frame35);
    ExpectIn(p, "Утв.", 20, 287, 37, 292, TextStyle::Frame25);
    ExpectIn(p, "Кузнецов", 37, 287, 60, 292, TextStyle::Frame35);
    // Five characters are too wide for the 10 mm column in 3.5 mm type: they take 2.5 mm.
    ExpectIn(p, "02.27", 75, 282, 85, 287, TextStyle::Frame25);
    ExpectIn(p, "2027-01-КЖ.РР", 85, 252, 205, 267, TextStyle::Frame5);
    ExpectIn(p, "Жилой дом", 85, 267, 155, 292, TextStyle::Frame35);
    ExpectIn(p, "Расчёт колонны", 85, 267, 155, 292, TextStyle::Frame35);
    ExpectIn(p, "Стадия", 155, 267, 170, 272, TextStyle::Frame25);
    ExpectIn(p, "Лист", 170, 267, 185, 272, TextStyle::Frame25);
    ExpectIn(p, "Листов", 185, 267, 205, 272, TextStyle::Frame25);
    ExpectIn(p, "Р", 155, 272, 170, 277, TextStyle::Frame35);
    ExpectIn(p, "1", 170, 272, 185, 277, TextStyle::Frame35);
    ExpectIn(p, "3", 185, 272, 205, 277, TextStyle::Frame35);
    ExpectIn(p, "ООО «Проект»", 155, 277, 205, 292, TextStyle::Frame35);
    // The code is centred over the right part.
    const TextBox code = *Find(p, "2027-01-КЖ.РР");
    EXPECT_NEAR((code.left + code.right) / 2, 145, 1e-6);
    EXPECT_NEAR((code.capTop + code.baseline) / 2, 259.5, 0.2);
}

TEST(SheetFrame, FollowingSheetsTitleBlock) {
    PagedDocument doc;
    doc.pages.resize(3);
    AddSheetFrames(doc, Fields());
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const Page& p = doc.pages[static_cast<size_t>(i)];
        EXPECT_TRUE(HasRule(p, 20, 5, 205, 5, 0.7));
        EXPECT_TRUE(HasRule(p, 20, 277, 205, 277, 0.7));  // 15 mm above the frame's bottom
        for (double x : {27.0, 37.0, 60.0, 75.0, 85.0, 195.0})
            EXPECT_TRUE(HasRule(p, x, 277, x, 292, 0.7)) << x;
        EXPECT_TRUE(HasRule(p, 195, 284, 205, 284, 0.7));
        ExpectIn(p, "Изм.", 20, 287, 27, 292, TextStyle::Frame25);
        ExpectIn(p, "Дата", 75, 287, 85, 292, TextStyle::Frame25);
        ExpectIn(p, "2027-01-КЖ.РР", 85, 277, 195, 292, TextStyle::Frame5);
        ExpectIn(p, "Лист", 195, 277, 205, 284, TextStyle::Frame25);
        ExpectIn(p, QString::number(i + 1), 195, 284, 205, 292, TextStyle::Frame35);
        EXPECT_FALSE(Find(p, "Иванов"));
        EXPECT_FALSE(Find(p, "Листов"));
    }
}

// With empty fields the blocks keep their lines and printed heads and the sheet numbers.
TEST(SheetFrame, EmptyFieldsKeepTheGridAndTheNumbers) {
    PagedDocument doc;
    doc.pages.resize(2);
    AddSheetFrames(doc, TitleBlock{});
    EXPECT_TRUE(Find(doc.pages[0], "Разраб."));
    EXPECT_TRUE(Find(doc.pages[0], "2"));  // Листов
    EXPECT_TRUE(Find(doc.pages[1], "2"));  // Лист
}

// The framed report: the body inside the frame above each block, no «Стр. N из M», the
// sheet count the document's page count.
TEST(SheetFrame, FramedReportKeepsItsContentInsideTheFrame) {
    OneFilePrompts prompts(VERTAN_SOURCE_DIR "/examples/large-section-12-rows.Vertan");
    Session session(prompts, nullptr, ',');
    session.Startup();
    session.NOpenClick();
    session.Button_CalculateClick();
    session.TitleBlockEdited(Fields());
    ReportSnapshot snapshot = session.reportSnapshot();
    snapshot.framed = true;
    const PagedDocument doc = ReportDocument(snapshot).LayOut();
    ASSERT_GT(doc.pages.size(), 2u);
    const PageArea a = FramedArea();
    EXPECT_NEAR(ToMm(a.left), 25, 1e-9);
    EXPECT_NEAR(ToMm(a.left + a.width), 200, 1e-9);
    EXPECT_NEAR(ToMm(a.top), 10, 1e-9);
    EXPECT_NEAR(ToMm(a.bottomFirst), 247, 1e-9);
    EXPECT_NEAR(ToMm(a.bottomOthers), 272, 1e-9);
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        SCOPED_TRACE(i);
        const Page& p = doc.pages[i];
        const double bottom = i == 0 ? 252 : 277;
        for (const PlacedText& t : p.texts) {
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("Стр. ")));
            if (t.style == TextStyle::Frame5 || t.style == TextStyle::Frame35 ||
                t.style == TextStyle::Frame25)
                continue;
            EXPECT_GE(ToMm(t.baseline.x()), 25 - 1e-9) << t.text.toStdString();
            EXPECT_LE(ToMm(t.baseline.y()), bottom) << t.text.toStdString();
        }
        for (const PlacedPicture& pic : p.pictures) EXPECT_LE(ToMm(pic.box.bottom()), bottom);
    }
    EXPECT_TRUE(Find(doc.pages[0], QString::number(doc.pages.size())));
    EXPECT_TRUE(Find(doc.pages.back(), QString::number(doc.pages.size())));
    // The plain layout is as before: page numbers at the foot, no frame.
    snapshot.framed = false;
    const PagedDocument plain = ReportDocument(snapshot).LayOut();
    EXPECT_TRUE(Find(plain.pages[0], QStringLiteral("Стр. 1 из %1").arg(plain.pages.size())));
    EXPECT_FALSE(Find(plain.pages[0], QStringLiteral("Разраб.")));
}

}  // namespace
}  // namespace vertan::printing
