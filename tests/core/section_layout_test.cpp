// Bar placement around the I-beam, the count lists and the constructive checks.
#include "calc/section_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calc/constructive_checks.h"
#include "model/number_text.h"
#include "model/row_spacing.h"
#include "project_fixture.h"
#include "session/section_picture.h"
#include "util/errors.h"

namespace vertan {
namespace {

// The 700 × 700 section with a 300 × 300 steel section (t = 20, s = 12) and 3 × 3 bars.
BarLayout PlaceExample(bool edgesOnly) {
    BarLayout L;
    L.n_row = L.n_col = 3;
    L.step1 = L.step2 = 290;
    RowSpacing sp;
    sp.gapY[0] = sp.gapY[1] = sp.gapZ[0] = sp.gapZ[1] = 290;
    SteelSection st;
    st.bst = 300;
    st.tst = 20;
    st.hwst = 260;
    st.sst = 12;
    st.hst = 300;
    PlaceBars(L, sp, edgesOnly, 700, 700, 40, {60, 60}, st);
    return L;
}

TEST(PlaceBars, SevenHundredSquareExampleGivesEightBarsInRowOrder) {
    const BarCentre expected[] = {{60, 60},   {350, 60}, {640, 60},  {60, 350},
                                  {640, 350}, {60, 640}, {350, 640}, {640, 640}};
    for (bool edgesOnly : {true, false}) {
        SCOPED_TRACE(edgesOnly);
        const BarLayout L = PlaceExample(edgesOnly);
        ASSERT_EQ(L.ns, 8);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(L.bars[k].y, expected[k].y) << k;
            EXPECT_EQ(L.bars[k].z, expected[k].z) << k;
        }
    }
}

// One layout of the table below: 40 mm bars around a steel section with 300 × 20 flanges and
// a 12 mm web, centred in the concrete; only its height changes.
struct LayoutCase {
    const char* name;
    double H, B;
    const char* a1;  // the offsets as entered
    const char* a2;
    bool toFace;  // the offsets are bound to the bar's face rather than its centre
    int nRow, nCol;
    bool edgesOnly;
    double hst;
    std::vector<double> gapsY, gapsZ;  // the user's distances; empty: uniform
    // The placed bars, row by row: the row's z and the y of each bar kept in it.
    std::vector<std::pair<double, std::vector<double>>> rows;
};

BarLayout PlaceCase(const LayoutCase& c) {
    const double da = 40;
    ColumnInput in;
    in.ED_a1 = c.a1;
    in.ED_a2 = c.a2;
    in.RG_armatura = c.toFace ? 1 : 0;
    const CornerOffsets offsets = CornerOffsetsFrom(in, da);
    RowSpacing sp;
    for (int j = 0; j + 1 < c.nCol; ++j)
        sp.gapY[j] = c.gapsY.empty() ? (c.B - 2 * offsets.a1) / (c.nCol - 1) : c.gapsY[j];
    for (int i = 0; i + 1 < c.nRow; ++i)
        sp.gapZ[i] = c.gapsZ.empty() ? (c.H - 2 * offsets.a2) / (c.nRow - 1) : c.gapsZ[i];
    SteelSection st;
    st.bst = 300;
    st.tst = 20;
    st.sst = 12;
    st.hst = c.hst;
    st.hwst = c.hst - 2 * st.tst;
    BarLayout L;
    L.n_row = c.nRow;
    L.n_col = c.nCol;
    PlaceBars(L, sp, c.edgesOnly, c.H, c.B, da, offsets, st);
    return L;
}

TEST(PlaceBars, KeepsTheBarsClearOfTheSteelSection) {
    const std::vector<double> all5{60, 310, 500, 690, 940};
    const std::vector<double> ends5{60, 940};
    // clang-format off
    const LayoutCase cases[] = {
        // The centre bar of a 3 × 3 layout would sit on the web.
        {"3 x 3, centre on the web", 700, 700, "60", "60", false, 3, 3, false, 300, {}, {},
         {{60, {60, 350, 640}}, {350, {60, 640}}, {640, {60, 350, 640}}}},
        {"3 x 3 edges only", 700, 700, "60", "60", false, 3, 3, true, 300, {}, {},
         {{60, {60, 350, 640}}, {350, {60, 640}}, {640, {60, 350, 640}}}},
        // Bound to the face, 40 mm entered lies where 60 mm to the centre does.
        {"3 x 3 bound to the face", 700, 700, "40", "40", true, 3, 3, false, 300, {}, {},
         {{60, {60, 350, 640}}, {350, {60, 640}}, {640, {60, 350, 640}}}},
        // 5 × 5: the rows 280 and 720 clear the flanges; the middle row lies beside the web and
        // loses only the bar on it.
        {"5 x 5, middle row by the web", 1000, 1000, "60", "60", false, 5, 5, false, 300, {}, {},
         {{60,  {60, 280, 500, 720, 940}},
          {280, {60, 280, 500, 720, 940}},
          {500, {60, 280,      720, 940}},
          {720, {60, 280, 500, 720, 940}},
          {940, {60, 280, 500, 720, 940}}}},
        {"5 x 5 edges only", 1000, 1000, "60", "60", false, 5, 5, true, 300, {}, {},
         {{60,  {60, 280, 500, 720, 940}},
          {280, {60,                940}},
          {500, {60,                940}},
          {720, {60,                940}},
          {940, {60, 280, 500, 720, 940}}}},
        // 4 × 4: the two middle rows cross the flanges; bars within the flange band (± da) go.
        {"4 x 4, rows crossing the flanges", 700, 700, "50", "50", false, 4, 4, false, 300, {}, {},
         {{50, {50, 250, 450, 650}}, {250, {50, 650}}, {450, {50, 650}},
          {650, {50, 250, 450, 650}}}},
        {"4 x 4 edges only", 700, 700, "50", "50", false, 4, 4, true, 300, {}, {},
         {{50, {50, 250, 450, 650}}, {250, {50, 650}}, {450, {50, 650}},
          {650, {50, 250, 450, 650}}}},
        // A tall steel section: the first and last rows lie beside the web.
        {"3 x 5, edge rows beside the web", 700, 700, "60", "150", false, 3, 5, false, 600, {}, {},
         {{150, {60, 205, 495, 640}}, {350, {60, 205, 495, 640}}, {550, {60, 205, 495, 640}}}},
        // Edges only: the first row keeps its inner bars only above the flange, the last row
        // keeps those clear of the web.
        {"3 x 5 edges only, by the web", 700, 700, "60", "150", false, 3, 5, true, 600, {}, {},
         {{150, {60, 640}}, {350, {60, 640}}, {550, {60, 205, 495, 640}}}},
        {"2 x 3, both rows clear", 800, 500, "50", "50", false, 2, 3, false, 300, {}, {},
         {{50, {50, 250, 450}}, {750, {50, 250, 450}}}},
        {"2 x 3 edges only", 800, 500, "50", "50", false, 2, 3, true, 300, {}, {},
         {{50, {50, 250, 450}}, {750, {50, 250, 450}}}},
        // The user's distances put the rows 310 and 690 and the bars 310 and 690 exactly on the
        // edge of the clearances: on the edge counts as not clear of the flange, and as outside
        // the flange band.
        {"5 x 5 custom, on the clearance edges", 1000, 1000, "60", "60", false, 5, 5, false, 300,
         {250, 190, 190, 250}, {250, 190, 190, 250},
         {{60,  all5},
          {310, {60, 310, 690, 940}},
          {500, {60, 310, 690, 940}},
          {690, {60, 310, 690, 940}},
          {940, all5}}},
        {"5 x 5 custom edges only", 1000, 1000, "60", "60", false, 5, 5, true, 300,
         {250, 190, 190, 250}, {250, 190, 190, 250},
         {{60, all5}, {310, ends5}, {500, ends5}, {690, ends5}, {940, all5}}},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BarLayout L = PlaceCase(c);
        std::vector<BarCentre> expected;
        for (const auto& [z, ys] : c.rows)
            for (double y : ys) expected.push_back({y, z});
        ASSERT_EQ(L.ns, static_cast<int>(expected.size()));
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(L.bars[k].y, expected[k].y) << k;
            EXPECT_EQ(L.bars[k].z, expected[k].z) << k;
        }
    }
}

// The offsets the layout, its checks, the picture and the spacing grids all take. ED_da is read
// only for face binding and after a1 and a2, so the first unreadable text is the one named.
TEST(CornerOffsetsFrom, ReadsTheBarDiameterOnlyForFaceBinding) {
    struct Case {
        const char* name;
        const char* a1;
        const char* da;
        int binding;
        double a1Centre;
        const char* unreadable;  // the text the fault names, or null
    };
    const Case cases[] = {
        {"centre binding ignores da", "60,0", "x", 0, 60, nullptr},
        {"face binding adds da / 2", "40", "40,0", 1, 60, nullptr},
        {"face binding reads da", "40", "x", 1, 0, "x"},
        {"a1 is read first", "y", "x", 1, 0, "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnInput in;
        in.ED_a1 = c.a1;
        in.ED_da = c.da;
        in.RG_armatura = c.binding;
        if (c.unreadable) {
            try {
                CornerOffsetsFrom(in);
                ADD_FAILURE() << "no fault";
            } catch (const ConversionError& e) {
                EXPECT_EQ(e.text(), c.unreadable);
            }
            continue;
        }
        EXPECT_EQ(CornerOffsetsFrom(in).a1, c.a1Centre);
        EXPECT_EQ(SpansFromInput(in).alongY, NumberFromText(in.ED_B) - 2 * c.a1Centre);
    }
}

TEST(CountListBound, FollowsTheSideAndTheBarDiameter) {
    const struct {
        double S, r;
        int bound;
    } cases[] = {{700, 20, 9}, {100, 20, 2}, {2000, 6, 30}, {1000, 20, 13}, {50, 6, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.S);
        EXPECT_EQ(CountListBound(c.S, c.r), c.bound);
    }
}

TEST(UpdateSection, RememberedCountIsCappedAndComesBackWhenTheSectionGrows) {
    ProjectState p = testing::DefaultProject();
    p.input.CB_n_row.remembered = 10;  // 12 rows
    p.input.ED_B = "1500,0";
    p.input.ED_H = "1500,0";
    UpdateSectionAndPicture(p, nullptr);
    EXPECT_EQ(p.input.CB_n_row.ItemText(), "12");
    p.input.ED_B = "700,0";
    UpdateSectionAndPicture(p, nullptr);
    EXPECT_EQ(p.input.CB_n_row.ItemText(), "9");  // the last of "2" … "9"
    EXPECT_EQ(p.input.CB_n_row.remembered, 10);
    p.input.ED_B = "1500,0";
    UpdateSectionAndPicture(p, nullptr);
    EXPECT_EQ(p.input.CB_n_row.ItemText(), "12");
}

struct CheckCase {
    const char* name;
    const char* da;
    const char* a1;
    int binding;
    int code;
    const char* message;
};

TEST(LimitChecking, FirstFailingCheckGivesItsCodeAndMessage) {
    const CheckCase cases[] = {
        {"default passes", "40,0", "60,0", 0, 0, " "},
        {"12 mm bars pass", "12", "60,0", 0, 0, " "},
        {"11.9 mm bars fail", "11,9", "60,0", 0, 1, "Диаметр арматуры менее 12 мм"},
        {"cover equal to da passes", "40", "60", 0, 0, " "},
        {"face binding short cover", "40", "30", 1, 2,
         "Ограничение на толщину защитного слоя бетона нарушено на 10 мм"},
        {"cover above a quarter", "40", "200", 0, 8,
         "Горизонтальная привязка задана больше четверти ширины сечения"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectState p = testing::DefaultProject();
        p.input.ED_da = c.da;
        p.input.ED_a1 = c.a1;
        p.input.ED_a2 = c.a1;
        p.input.RG_armatura = c.binding;
        p.Recompute();
        UpdateSectionAndPicture(p, nullptr);
        EXPECT_EQ(static_cast<int>(p.status.failed), c.code);
        EXPECT_EQ(p.status.message, c.message);
        EXPECT_EQ(p.status.calculateEnabled, c.code == 0);
    }
}

// The vertical offset is limited by a quarter of the height: a wide section whose vertical
// cover exceeds H/4 (but not B/4) says so.
TEST(LimitChecking, TheVerticalOffsetsMessageNamesTheHeightThatLimitsIt) {
    ProjectState p = testing::DefaultProject();
    p.input.ED_B = "1400,0";
    p.input.ED_a2 = "200";  // c2 = 180 > 700 / 4, while 180 < 1400 / 4
    p.Recompute();
    UpdateSectionAndPicture(p, nullptr);
    EXPECT_EQ(static_cast<int>(p.status.failed), 9);
    EXPECT_EQ(p.status.message, "Вертикальная привязка задана больше четверти высоты сечения");
}

std::string CheckMessage(int code, double value, char separator) {
    return ConstructiveMessage({static_cast<ConstructiveCheck>(code), value}, separator);
}

TEST(CheckMessage, FormatsValuesInTheirPatterns) {
    EXPECT_EQ(CheckMessage(7, 80.06, ','),
              "Гибкость в направлении оси Y 80,1 превышает допустимое значение 80,0 "
              "(п. 8.3.2.3 СП 266.1325800)");
    EXPECT_EQ(CheckMessage(6, 91.24, ','),
              "Гибкость в направлении оси Z 91,2 превышает допустимое значение 80,0 "
              "(п. 8.3.2.3 СП 266.1325800)");
    EXPECT_EQ(CheckMessage(5, 16.26, ','),
              "Процент армирования жесткой и гибкой арматурой равен 16,3%, что превышает "
              "допустимое значение 15% (п. 8.3.5.1 СП 266.1325800)");
    EXPECT_EQ(CheckMessage(3, 2.5, ','),
              "Расстояние по оси Z от полки двутавра до стержня менее 2,5 мм");
    EXPECT_EQ(CheckMessage(4, 40, ','),
              "Расстояние по оси Y от полки двутавра до стержня менее 40 мм");
}

TEST(LimitChecking, SlenderColumnFailsTheZCheckFirst) {
    ProjectState p = testing::DefaultProject();
    p.input.ED_L = "20000";
    UpdateSectionAndPicture(p, nullptr);
    EXPECT_EQ(static_cast<int>(p.status.failed), 6);  // both exceed 80; only the Z message is shown
    EXPECT_FALSE(p.status.calculateEnabled);
    p.input.ED_L = "3000";
    UpdateSectionAndPicture(p, nullptr);
    EXPECT_EQ(p.status.message, " ");  // a cleared problem clears its message
}

TEST(UpdateSection, UniformStepsOverwriteGapsOnlyWhileTheFlagIsClear) {
    ProjectState p = testing::DefaultProject();
    EXPECT_EQ(p.spacing.gapY[0], 290);
    EXPECT_EQ(p.spacing.gapZ[1], 290);
    p.spacing.customY = true;
    p.spacing.gapY[0] = 100;
    p.spacing.gapY[1] = 480;
    UpdateSectionAndPicture(p, nullptr);
    EXPECT_EQ(p.spacing.gapY[0], 100);
    EXPECT_EQ(p.layout.bars[1].y, 160);
}

}  // namespace
}  // namespace vertan
