// Bar placement around the I-beam, the count lists and the constructive checks.
#include "calc/section_layout.h"

#include <gtest/gtest.h>

#include "calc/constructive_checks.h"
#include "project_fixture.h"
#include "session/section_picture.h"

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
         "Горизонтальная привязка задана больше четверти высоты сечения"},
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
