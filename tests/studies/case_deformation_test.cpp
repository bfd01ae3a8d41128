// The load cases by the deformation model: each case's check is the one the main window's box
// makes with the case's loads typed in, a paired case takes its worse part, and the governing
// case by the model is chosen as the limit-force one is.
#include "studies/case_deformation.h"

#include <gtest/gtest.h>

#include <limits>

#include "calc/deformation_check.h"
#include "session/deformation_display.h"
#include "session_fixture.h"
#include "studies/case_check.h"

namespace vertan::testing {
namespace {

class CaseDeformationTest : public SessionTest {
  protected:
    // Builds a new checker on each call, so the result reflects the session's project as it stands
    // at that moment. The model's check has to be switched on before Check, as a checker left as
    // constructed gives no deformation result.
    CaseResult Checked(const LoadCase& row, CaseSigns signs = CaseSigns::Magnitudes) {
        CaseChecker checker(session.project());
        checker.CheckDeformation(true);
        return checker.Check(row, signs);
    }
};

TEST_F(CaseDeformationTest, ACaseGivesWhatTheBoxGivesWithItsLoads) {
    const LoadCase rows[] = {{"a", "7700,0", "490,5", "196,2", 0},
                             {"b", "3000", "100", "50", 1},
                             {"c", "30000", "0", "0", 0}};
    for (const LoadCase& row : rows) {
        SCOPED_TRACE(row.name);
        const CaseResult r = Checked(row);
        const std::optional<DeformationCheck> box = CaseDeformationCheck(session.project(), row);
        // Both optionals are dereferenced below, so a missing one must end the test here.
        ASSERT_TRUE(box && r.deformation);
        // The comma matches the decimal separator the fixture gives the session.
        EXPECT_EQ(r.deformation->kText, DeformationFactorText(*box, ','));
        EXPECT_EQ(r.deformation->ensured, box->ensured());
        EXPECT_EQ(r.deformation->lambda, box->lambda);
    }
    // The limit-force result is the same with or without the model's check.
    CaseResult plain = CaseChecker(session.project()).Check(rows[0], CaseSigns::Magnitudes);
    EXPECT_FALSE(plain.deformation);
    CaseResult both = Checked(rows[0]);
    // Dropping the one intended difference lets the whole results be compared.
    both.deformation.reset();
    EXPECT_EQ(plain, both);
}

TEST_F(CaseDeformationTest, RowsNotCheckedHaveNoDeformationCheck) {
    // With compression positive, -100 is tension; in the next row 12x is not a number.
    EXPECT_FALSE(Checked({"t", "-100", "0", "0", 0}, CaseSigns::CompressionPositive).deformation);
    EXPECT_FALSE(Checked({"x", "12x", "0", "0", 0}).deformation);
}

TEST_F(CaseDeformationTest, APairedCaseTakesItsWorsePart) {
    LoadCase row{"p", "7700", "490,5", "196,2", 0};
    // The second set of loads is what splits the row into two parts.
    row.Nl = "5000";
    row.Myl = "300";
    row.Mzl = "120";
    const CaseResult r = Checked(row);
    ASSERT_EQ(r.parts.size(), 2u);
    ASSERT_TRUE(r.deformation && r.parts[0].deformation && r.parts[1].deformation);
    // Exact equality holds because the case takes over a part's factor instead of computing a
    // third one.
    const double worse = std::max(r.parts[0].deformation->k, r.parts[1].deformation->k);
    EXPECT_EQ(r.deformation->k, worse);
}

// The limit is inclusive, so k = 1 is still ensured. Model(0, true) is not ensured in spite of its
// zero factor, which lets a lost stability be told apart from a large k.
CaseDeformation Model(double k, bool lost = false) {
    CaseDeformation d;
    d.k = k;
    d.ensured = !lost && k <= 1;
    d.stabilityLost = lost;
    return d;
}

// Lost stability at index 2 outranks the larger factor 1.5 at index 3. Equal factors give the
// earlier row, infinity beats 2, and rows without a check are passed over, so a list with none
// checked has no governing case.
TEST(GoverningDeformationCase, FailuresFirstThenTheLargestFactor) {
    const std::optional<CaseDeformation> none;
    const struct {
        std::vector<std::optional<CaseDeformation>> rows;
        std::optional<std::size_t> governing;
    } cases[] = {
        {{Model(0.4), Model(0.8), none}, 1},
        {{Model(0.9), Model(1.2), Model(0, true), Model(1.5)}, 2},
        {{Model(0.9), Model(1.2), Model(1.5)}, 2},
        {{Model(0.5), Model(0.5)}, 0},
        {{Model(std::numeric_limits<double>::infinity()), Model(2)}, 0},
        {{none, none}, std::nullopt},
        {{}, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(GoverningDeformationCase(cases[i].rows), cases[i].governing) << i;
}

}  // namespace
}  // namespace vertan::testing
