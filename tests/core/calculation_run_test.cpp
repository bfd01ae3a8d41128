// Whole calculation runs: the default report, the run's checks, faults and the verdict.
#include <gtest/gtest.h>

#include "calc/biaxial_check.h"
#include "project_fixture.h"
#include "session/calculate_command.h"
#include "util/errors.h"

namespace vertan {
namespace {

using testing::Contains;
using testing::DefaultProject;
using testing::RunProject;

// The report is compared with a text file in the source tree, found through VERTAN_SOURCE_DIR, so
// a change to the wording, spacing or order of the report lines has to be made in that file too.
TEST(CalculationRun, DefaultProjectReportsAllEightSectionsLineForLine) {
    ProjectState p = DefaultProject();
    const testing::RunOutcome o = RunProject(p);
    ASSERT_EQ(o.error, "");
    EXPECT_TRUE(o.messages.empty());
    const std::vector<std::string> expected =
        testing::ReadUtf8Lines(VERTAN_SOURCE_DIR "/tests/fixtures/default-report.txt");
    // A different line count ends the test here, because the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(o.report.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(o.report[i], expected[i]) << "line " << i + 1;
    EXPECT_TRUE(o.display.lastRunValid);
    EXPECT_TRUE(o.display.reportCommandsEnabled);
    EXPECT_EQ(o.display.kmaxText, "1,065");
    // The boxes are compared as formatted text, decimal comma included, so a change of rounding
    // fails here even when the number behind it is the same.
    const std::array<std::string, 10> boxes = {"365",   "315",     "354",     "4409,8",  "389,6",
                                               "100,5", "14601,6", "5785051", "3900835", "10,0"};
    EXPECT_EQ(o.display.boxes, boxes);
}

// The first report is copied before the same project gets its negative inputs, and the two reports
// must then match in full. A sign that reached any printed line would show up as a difference.
// ED_Mz is typed with a point and ED_My with a comma, so both must be accepted as decimal
// separators.
TEST(CalculationRun, NegativeLoadsAndLengthGiveTheSameReport) {
    ProjectState p = DefaultProject();
    const ReportText positive = RunProject(p).report;
    p.input.ED_Nx = "-7700,0";
    p.input.ED_My = "-490,5";
    p.input.ED_Mz = "-196.2";
    p.input.ED_L = "-3000";
    EXPECT_EQ(RunProject(p).report, positive);
}

// One row of the checks table: the inputs as the user types them and the messages expected, in
// order. An empty message list stands for a valid run.
struct CheckCase {
    const char* name;
    const char* gammaBi;
    const char* cover;  // entered to the bar face
    const char* gammaC;
    std::vector<std::string> messages;
};

// Each case starts from a fresh default project, so no input carries over. The message lists are
// compared whole, which fixes their order as well: gamma_bi first, then the two covers, and
// gamma_c after gamma_bi. The display flags are all derived from whether messages are expected.
TEST(CalculationRun, ChecksPauseWithTheirMessagesAndMarkTheRunInvalid) {
    const std::string cover1 =
        "1 Толщина защитного слоя бетона менее 15 мм, требуется увеличить параметр a1.";
    const std::string cover2 =
        "2 Толщина защитного слоя бетона менее 15 мм, требуется увеличить параметр a2.";
    const std::string gamma =
        "Коэффициент условия работы бетона gamma_bi должен соответствовать требованию \n"
        "0 < gamma_bi <= 1";
    const std::string steel =
        "Коэффициент условия работы γc должен соответствовать требованию \n0 < γc <= 1,2";
    // The rows sit on both sides of each limit: 15 mm passes and 14.9 does not, gamma_bi passes at
    // 1 but not at 0 or 1.1, and gamma_c passes at 1.2 but not at 0 or 1.21.
    const CheckCase cases[] = {
        {"cover of exactly 15 mm passes", "0,9", "15", "1,0", {}},
        {"cover of 14.9 mm", "0,9", "14,9", "1,0", {cover1, cover2}},
        {"gamma_bi of 1 passes", "1", "15", "1,0", {}},
        {"gamma_bi of 0 comes first", "0", "14,9", "1,0", {gamma, cover1, cover2}},
        {"gamma_c of 1.2 passes", "0,9", "15", "1,2", {}},
        {"gamma_c above 1.2", "0,9", "15", "1,21", {steel}},
        {"gamma_c of 0 after gamma_bi", "1,1", "15", "0", {gamma, steel}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectState p = DefaultProject();
        p.input.ED_gamma_bi = c.gammaBi;
        p.input.ED_gamma_c = c.gammaC;
        p.input.RG_armatura = 1;
        p.input.ED_a1 = c.cover;
        p.input.ED_a2 = c.cover;
        const testing::RunOutcome o = RunProject(p);
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(o.messages, c.messages);
        EXPECT_EQ(o.display.lastRunValid, c.messages.empty());
        // Comparing the two conditions tests both directions: the asterisks must appear when a
        // check fails and must not appear when all pass.
        EXPECT_EQ(o.display.kmaxText == "***", !c.messages.empty());
        EXPECT_EQ(o.display.reportCommandsEnabled, c.messages.empty());
        ASSERT_FALSE(o.report.empty());
        EXPECT_EQ(o.report.back().rfind("ВЫВОД: ", 0), 0u);  // the report is always complete
        // The result boxes are filled even for an invalid run; only kmax is masked.
        EXPECT_FALSE(o.display.boxes[0].empty());
    }
}

// PressCalculate is called directly here because the test needs a display that already holds an
// earlier result, and has to catch the exception itself. The report is filled line by line, so
// what was written before the throw can still be examined.
TEST(CalculationRun, ZeroAxialForceStopsAfterTheRadiusOfInertiaLines) {
    ProjectState p = DefaultProject();
    ResultsDisplay display;
    display.kmaxText = "0,500";
    display.reportCommandsEnabled = true;
    ReportText report;
    testing::RecordedMessages m;
    p.input.ED_Nx = "0";
    EXPECT_THROW(PressCalculate(p, report, display, m, nullptr), ArithmeticError);
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[report.size() - 2], "- относительно оси Z: i_z,red = 163,45 мм;");
    EXPECT_EQ(report.back(), " ");
    EXPECT_EQ(display.kmaxText, "0,500");  // the previous run's state stays
    EXPECT_TRUE(display.reportCommandsEnabled);
}

// The space inside the number makes the text unreadable, and the error has to quote it so that the
// user can find the field. The lines on the section properties are already in the report by then
// and stay there.
TEST(CalculationRun, BadLoadTextLeavesTheReportBeforeTheLoadsHeading) {
    ProjectState p = DefaultProject();
    p.input.ED_My = "4 90";
    const testing::RunOutcome o = RunProject(p);
    EXPECT_NE(o.error.find("4 90"), std::string::npos);
    ASSERT_FALSE(o.report.empty());
    EXPECT_EQ(o.report.back(), " ");
    EXPECT_EQ(o.report[o.report.size() - 2],
              "Момент инерции стержня:             Is  = 12,57 см4;");
}

// An override needs both its set flag and its text. The five values chosen here replace ones that
// otherwise come from the concrete class, the steel grade or the humidity, so the lines naming
// those sources must disappear.
TEST(CalculationRun, OverriddenMaterialsAreMarkedAndTheirSourceLinesLeftOut) {
    ProjectState p = DefaultProject();
    for (Override o :
         {Override::Rb, Override::epsilon_b2, Override::Eb, Override::Eb1, Override::Ry})
        p.overrides[o].set = true;
    p.overrides[Override::Rb].text = "17";
    p.overrides[Override::epsilon_b2].text = "0,0035";
    p.overrides[Override::Eb].text = "30000";
    p.overrides[Override::Eb1].text = "10000";
    p.overrides[Override::Ry].text = "300";
    const ReportText r = RunProject(p).report;
    EXPECT_TRUE(
        Contains(r, "Расчётное сопротивление стали:       Ry  = 300,0 МПа; (задано вручную)"));
    EXPECT_TRUE(
        Contains(r, "Коэффициент условия работы бетона: Rb  = 17,000 МПа; (задано вручную)"));
    EXPECT_TRUE(
        Contains(r, "Относительная деформация бетона:   epsilon_b2 = 0,0035; (задано вручную)"));
    EXPECT_TRUE(
        Contains(r, "Модуль упругости при сжатии:       Eb  = 30000,0 МПа; (задано вручную)"));
    EXPECT_TRUE(
        Contains(r, "Модуль деформации:                 Eb1 = 10000,000 МПа; (задано вручную)"));
    for (const char* absent :
         {"Класс бетона:                      B30", "Сталь двутавра:                      С345",
          "Нормативное сопротивление сжатию:  Rbn = 22,0 МПа;",
          "Относительная влажность воздуха:   40-75%"})
        EXPECT_FALSE(Contains(r, absent)) << absent;
    // The steel modulus is not among the overrides, so its ordinary line must still be printed.
    EXPECT_TRUE(Contains(r, "Модуль упругости стали:              Est = 206000,0 МПа;"));
}

// The expected values show linear interpolation between tabulated points: for long-term load, 12
// lies two fifths of the way from 10 (0.90) to 15 (0.80), giving 0.90 - 0.4 * 0.10 = 0.86. Beyond
// 20 the long-term value stays at 0.60, as the row for 40 shows, and 5.9 gives the same 0.92 as 6.
TEST(BucklingCoefficient, EachBoundaryBelongsToTheIntervalItStarts) {
    const struct {
        double lambda;
        bool longTerm;
        double fi;
    } cases[] = {{5.9, true, 0.92}, {6, true, 0.92},   {10, true, 0.90}, {15, true, 0.80},
                 {20, true, 0.60},  {40, true, 0.60},  {12, true, 0.86}, {6, false, 0.92},
                 {0, false, 0.95},  {30, false, 0.80}, {10, false, 0.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lambda << (c.longTerm ? " long" : " short"));
        EXPECT_NEAR(BucklingCoefficient(c.lambda, c.longTerm), c.fi, 1e-12);
    }
}

// With the factor 2,0 the length of 12000 becomes an effective length of 24000 about both axes,
// which brings the critical force below the applied one. Unlike the input checks above, this
// failure changes the verdict but leaves the run valid.
TEST(CalculationRun, AxialForceAboveTheCriticalForceIsNeverEnsured) {
    ProjectState p = DefaultProject();
    p.input.ED_L = "12000";
    p.input.CB_L0_Y = 7;  // 2,0L
    p.input.CB_L0_Z = 7;
    p.input.ED_Nx = "30000";
    const testing::RunOutcome o = RunProject(p);
    const std::string lostY =
        "Продольная сила превышает критическую силу Ncry: устойчивость колонны относительно оси Y "
        "не обеспечена.";
    ASSERT_EQ(o.error, "");
    ASSERT_FALSE(o.messages.empty());
    // Only the first message is fixed, so others may follow it, but the one about axis Y has to
    // lead.
    EXPECT_EQ(o.messages.front(), lostY);
    EXPECT_TRUE(Contains(o.report, lostY));
    EXPECT_EQ(o.report.back(), "ВЫВОД: прочность поперечного сечения колонны НЕ обеспечена.");
    EXPECT_TRUE(o.display.lastRunValid);  // the stability message does not invalidate the run
}

}  // namespace
}  // namespace vertan
