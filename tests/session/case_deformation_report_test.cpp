// The load-case section by the deformation model: with the project's box ticked it lists each
// case's kНДМ and verdict and names the governing case by the model, which need not be the
// limit-force one; unticked, the section is as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "session/case_summary.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

class CaseDeformationReportTest : public SessionTest {
  protected:
    bool Has(const std::string& line) const {
        const ReportText& r = session.report();
        return std::find(r.begin(), r.end(), line) != r.end();
    }
};

TEST_F(CaseDeformationReportTest, TheTickedBoxAddsTheModelsVerdictOverTheCases) {
    // Case 1 governs by both methods: kmax 1,065 (not ensured), kНДМ 0,450 (ensured).
    session.ReplaceCaseTable(
        {CaseSigns::Magnitudes,
         {{"Изгиб", "7700,0", "490,5", "196,2", 0}, {"Сжатие", "3000", "100", "50", 0}}});
    session.WaitForCaseChecks();
    const CaseCheckState& checks = session.caseChecks();
    ASSERT_TRUE(checks.complete);
    ASSERT_TRUE(checks.governing && checks.governingDeformation);
    EXPECT_EQ(*checks.governing, 0u);
    EXPECT_EQ(*checks.governingDeformation, 0u);
    EXPECT_EQ(checks.notEnsuredDeformation, 0u);
    ASSERT_TRUE(checks.results[1]->deformation);
    EXPECT_EQ(checks.results[1]->deformation->kText, "0,156");

    const ReportText plain = session.report();
    EXPECT_FALSE(Has("Проверка сочетаний по нелинейной деформационной модели:"));
    session.CheckClicked(CheckBox::CheckBox_ndm, true);
    EXPECT_TRUE(Has("10 ПРОВЕРКА ПО СОЧЕТАНИЯМ НАГРУЗОК."));
    EXPECT_TRUE(Has("Проверка сочетаний по нелинейной деформационной модели:"));
    EXPECT_TRUE(Has("2  0,156  обеспечена"));
    EXPECT_TRUE(Has("Определяющее сочетание по деформационной модели: № 1 «Изгиб», kНДМ = 0,450."));
    EXPECT_EQ(session.report().back(),
              "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ ПО ДЕФОРМАЦИОННОЙ МОДЕЛИ: "
              "прочность поперечного сечения колонны обеспечена.");
    session.CheckClicked(CheckBox::CheckBox_ndm, false);
    EXPECT_EQ(session.report(), plain);
}

// A case the model does not ensure governs by the model even where another case has the larger
// kmax.
TEST_F(CaseDeformationReportTest, TheModelsGoverningCaseIsItsOwn) {
    session.ReplaceCaseTable(
        {CaseSigns::Magnitudes,
         {{"Изгиб", "7700,0", "490,5", "196,2", 0}, {"Сжатие", "30000", "0", "0", 0}}});
    session.WaitForCaseChecks();
    const CaseCheckState& checks = session.caseChecks();
    ASSERT_TRUE(checks.complete && checks.governingDeformation);
    EXPECT_EQ(*checks.governingDeformation, 1u);
    EXPECT_EQ(checks.notEnsuredDeformation, 1u);
    const CaseSummary summary = SummarizeCases(session.cases(), checks, session.caseProgress());
    EXPECT_NE(summary.tip.find("По деформационной модели: определяющее сочетание № 2 «Сжатие»"),
              std::string::npos)
        << summary.tip;
    session.CheckClicked(CheckBox::CheckBox_ndm, true);
    EXPECT_EQ(session.report().back(),
              "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ ПО ДЕФОРМАЦИОННОЙ МОДЕЛИ: "
              "прочность поперечного сечения колонны НЕ обеспечена.");
}

}  // namespace
}  // namespace vertan::testing
