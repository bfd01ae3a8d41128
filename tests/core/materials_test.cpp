// Material values from the code tables, the override order and the partial-failure rule.
#include "model/materials.h"

#include <gtest/gtest.h>

#include "model/catalogue.h"
#include "util/errors.h"

namespace vertan {
namespace {

struct Materials {
    ColumnInput input;
    SteelSection steel;
    MaterialSet m;
    MaterialOverrides o;
    Materials() { ApplyNewDefaults(input); }
    void Recompute() { RecomputeMaterials(input, steel, m, o, ','); }
};

TEST(RecomputeMaterials, DefaultConcreteLongAndShortTermLoads) {
    Materials t;
    t.Recompute();
    EXPECT_NEAR(t.m.Rb, 22.0 * 0.9 / 1.3, 1e-12);
    EXPECT_EQ(t.o[Override::Rb].text, "15,2");
    EXPECT_NEAR(t.m.Eb1, 32500 / 3.3, 1e-9);
    EXPECT_EQ(t.m.epsilon_b2, 0.0048);
    EXPECT_EQ(t.o[Override::epsilon_b2].text, "0,0048");
    EXPECT_NEAR(t.m.Rsc, 500 / 1.15, 1e-12);  // long-term: min(434.78…, 500)
    EXPECT_EQ(t.steel.hst, 438);

    t.input.RG_time_nagruzki = 1;
    t.Recompute();
    EXPECT_EQ(t.m.Eb1, 27625);
    EXPECT_EQ(t.m.epsilon_b2, 0.0035);
    EXPECT_EQ(t.m.Rsc, 400);
}

TEST(SteelYieldStrength, GoverningThicknessMustStrictlyExceedAThreshold) {
    const struct {
        int standard, grade;
        double thickness, ryn;
    } cases[] = {
        {2, 2, 40, 305},                      // 40К6 with С345: 40 > 20
        {0, 2, 40, 305},                      // С345Б: 40 is not over 40
        {0, 2, 35.5, 305},                    // 40К5
        {0, 2, 20, 325},                      // exactly 20 keeps the value below
        {2, 2, 20, 325},   {1, 6, 5, 370},    // standard 1 gives С390Б a base of 370
        {1, 0, 45, 235},                      // С255Б: 235 over 20 and over 40
        {1, 7, 35, 420},   {2, 3, 200, 345},  // С345К has no steps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.standard << "/" << c.grade << "/" << c.thickness);
        double ryn = -1;
        ASSERT_TRUE(SteelYieldStrength(c.standard, c.grade, c.thickness, ryn));
        EXPECT_EQ(ryn, c.ryn);
    }
    double ryn = 7;
    EXPECT_FALSE(SteelYieldStrength(2, 7, 10, ryn));
    EXPECT_FALSE(SteelYieldStrength(3, 0, 10, ryn));
    EXPECT_EQ(ryn, 7);
}

TEST(RecomputeMaterials, ManualEbFeedsComputedEb1UnlessEb1IsOverriddenToo) {
    Materials t;
    t.o[Override::Eb] = {true, "30000"};
    t.Recompute();
    EXPECT_NEAR(t.m.Eb1, 30000 / 3.3, 1e-9);
    EXPECT_EQ(t.o[Override::Eb1].text, "9090,9");

    t.o[Override::Eb1] = {true, "5000"};
    t.Recompute();
    EXPECT_EQ(t.m.Eb1, 5000);

    t.o[Override::Rs] = {true, "300"};
    t.Recompute();
    EXPECT_EQ(t.m.Rsc, 300);  // a manual Rs flows into the computed Rsc
}

TEST(RecomputeMaterials, ClearingAnOverridePutsTheComputedValueBack) {
    Materials t;
    t.o[Override::Ry] = {true, "250"};
    t.Recompute();
    EXPECT_EQ(t.m.Ry, 250);
    t.o[Override::Ry].set = false;
    t.Recompute();
    EXPECT_EQ(t.o[Override::Ry].text, "297,6");
}

TEST(RecomputeMaterials, AFailingStepKeepsWhatEarlierStepsSet) {
    Materials t;
    t.Recompute();
    const MaterialSet before = t.m;
    t.input.CB_steel_norm = 0;    // changes Ryn (step 3)
    t.input.CB_steel_SP = 7;      // С440Б
    t.input.CB_class_betona = 0;  // would change Rbn (step 7)
    t.input.ED_gamma_bi = "";
    EXPECT_THROW(t.Recompute(), ConversionError);
    EXPECT_EQ(t.m.Ryn, 425);         // С440Б, 40 mm is over 20: set before the failure
    EXPECT_EQ(t.m.Rbn, before.Rbn);  // step 7 never ran
    EXPECT_EQ(t.m.Rb, before.Rb);
}

TEST(RecomputeMaterials, BarClassNameGivesRsn) {
    Materials t;
    const double expected[] = {240, 400, 500, 600, 800, 1000};
    for (int i = 0; i < 6; ++i) {
        t.input.CB_class_armatura = i;
        t.Recompute();
        EXPECT_EQ(t.m.Rsn, expected[i]);
    }
}

}  // namespace
}  // namespace vertan
