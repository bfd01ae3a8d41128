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

namespace vertan {
namespace {

struct RangeCase {
    Override which;
    const char* justInside[2];   // at each end of the range
    const char* justOutside[2];  // below and above it
    const char* refusedAbove;    // the message for justOutside[1]
};

const RangeCase kRanges[] = {
    {Override::Ry,
     {"100", "1000"},
     {"99,9", "1000,1"},
     "Значение Ry = 1000,1 вне допустимого диапазона 100…1000 МПа."},
    {Override::Est,
     {"150000", "250000"},
     {"149999", "250001"},
     "Значение Est = 250001 вне допустимого диапазона 150 000…250 000 МПа."},
    {Override::Rb,
     {"1", "100"},
     {"0,99", "100,5"},
     "Значение Rb = 100,5 вне допустимого диапазона 1…100 МПа."},
    {Override::epsilon_b2,
     {"0,001", "0,01"},
     {"0,00099", "3,5"},
     "Значение εb2 = 3,5 вне допустимого диапазона 0,001…0,01."},
    {Override::Eb,
     {"5000", "60000"},
     {"4999", "60001"},
     "Значение Eb = 60001 вне допустимого диапазона 5 000…60 000 МПа."},
    {Override::Eb1,
     {"1000", "60000"},
     {"999", "60000,5"},
     "Значение Eb1 = 60000,5 вне допустимого диапазона 1 000…60 000 МПа."},
    {Override::Rs,
     {"100", "1000"},
     {"-435", "1001"},
     "Значение Rs = 1001 вне допустимого диапазона 100…1000 МПа."},
    {Override::Rsc,
     {"100", "1000"},
     {"0", "1e4"},
     "Значение Rsc = 1e4 вне допустимого диапазона 100…1000 МПа."},
    {Override::Es,
     {"150000", "250000"},
     {"2e3", "2,6e5"},
     "Значение Es = 2,6e5 вне допустимого диапазона 150 000…250 000 МПа."},
};

// A value just inside its range is taken; one just outside stops the recomputation at its step
// with the message the dialog, the command line and the project file give.
TEST(RecomputeMaterials, AHandSetValueOutsideItsRangeIsRefused) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(static_cast<int>(c.which));
        for (const char* text : c.justInside) {
            Materials mat;
            mat.o[c.which] = {true, text};
            EXPECT_NO_THROW(mat.Recompute()) << text;
            EXPECT_EQ(OverrideRangeProblem(c.which, text, ','), "") << text;
        }
        for (const char* text : c.justOutside) {
            Materials mat;
            mat.o[c.which] = {true, text};
            EXPECT_THROW(mat.Recompute(), RangeError) << text;
            EXPECT_NE(OverrideRangeProblem(c.which, text, ','), "") << text;
        }
        Materials mat;
        mat.o[c.which] = {true, c.justOutside[1]};
        try {
            mat.Recompute();
            ADD_FAILURE() << "not refused";
        } catch (const RangeError& e) {
            EXPECT_EQ(e.what(), std::string(c.refusedAbove));
        }
    }
    EXPECT_EQ(OverrideRangeProblem(Override::epsilon_b2, "3.5", '.'),
              "Значение εb2 = 3.5 вне допустимого диапазона 0.001…0.01.");
    // A text that is not a number is the conversion's to name.
    EXPECT_EQ(OverrideRangeProblem(Override::Rb, "18 МПа", ','), "");
}

}  // namespace
}  // namespace vertan
