// The report section of the deformation model: its heading and number, the lines that say how
// the check ended, and the conclusion beside the limit-force verdict.
#include "calc/deformation_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "project_fixture.h"

namespace vertan {
namespace {

// Runs the default project, with its longitudinal force and column length set by each case,
// through the deformation check, writes the report section from the result and looks for the lines
// that tell the outcome. A case pairs the two inputs, kept as texts, with those lines and the
// closing conclusion. A separate test covers the text written when the check could not be run.
struct SectionCase {
    const char* name;
    const char* Nx;
    const char* L;
    std::vector<std::string> lines;  // each must be in the section
    const char* conclusion;
};

const SectionCase kSectionCases[] = {
    {"DefaultIsEnsuredWithItsStrains",
     "7700",
     "3000",
     {"Коэффициент использования:    kНДМ = 1 / lambda = 0,450;",
      "Деформации при расчётных усилиях:",
      "Выводы двух проверок различаются: почему и что делать, сказано в руководстве пользователя "
      "(глава «Проверка по деформационной модели»)."},
     kDeformationConclusionEnsured},
    {"OverloadedGivesTheLimitPlane",
     "40000",
     "3000",
     {"Расчётные усилия превышают несущую способность сечения; деформации"},
     kDeformationConclusionNotEnsured},
    {"LostStabilityIsNotEnsured",
     "7700",
     "40000",
     {"Продольная сила не меньше критической силы: устойчивость колонны не обеспечена,"},
     kDeformationConclusionNotEnsured},
};

class DeformationSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(DeformationSectionTest, SaysHowTheCheckEnded) {
    const SectionCase& c = GetParam();
    ProjectState p = testing::DefaultProject();
    p.input.ED_Nx = c.Nx;
    p.input.ED_L = c.L;
    UpdateSectionAndPicture(p, nullptr);
    ReportText text;
    ReportWriter w(text, ',');
    // Each case gets the same failed limit-force verdict, 1,065. Only the default case is ensured
    // by the deformation model, at 0,450, so it alone expects the line saying that the two
    // conclusions differ.
    WriteDeformationSection(w, 9, RunDeformationCheck(CheckInputsFrom(p)), {"1,065", false});
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text[0], " ");
    EXPECT_EQ(text[1], "9 ПРОВЕРКА ПО НЕЛИНЕЙНОЙ ДЕФОРМАЦИОННОЙ МОДЕЛИ.");
    // Whole lines are compared, so an expected text must end where the report wraps it, as the
    // overloaded case does after «деформации».
    for (const std::string& line : c.lines)
        EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << line;
    EXPECT_EQ(text.back(), c.conclusion);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeformationSectionTest, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeformationSection, AFaultIsSaidUnderItsHeading) {
    ReportText text;
    ReportWriter w(text, ',');
    WriteDeformationFault(w, 9, "причина");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[3], "Проверка по деформационной модели не выполнена: причина");
}

}  // namespace
}  // namespace vertan
