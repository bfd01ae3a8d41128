// Absurd but typeable inputs: every one ends in a complete report or in an error of a known
// kind with the report cut where the run stopped, never in a crash, a hang or INF and NAN
// shown to the user, and within a second.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "model/catalogue.h"
#include "project_fixture.h"
#include "recording_canvas.h"
#include "session/calculate_command.h"
#include "session/deformation_display.h"
#include "session/section_picture.h"
#include "util/errors.h"

namespace vertan {
namespace {

using testing::DefaultProject;

enum class Outcome { kReport, kArithmetic, kScan, kConversion, kRange, kReportOrKnownError };

const char* Name(Outcome o) {
    switch (o) {
        case Outcome::kReport:
            return "a complete report";
        case Outcome::kArithmetic:
            return "ArithmeticError";
        case Outcome::kScan:
            return "ScanError";
        case Outcome::kConversion:
            return "ConversionError";
        case Outcome::kRange:
            return "RangeError";
        case Outcome::kReportOrKnownError:
            return "a report or a known error";
    }
    return "?";
}

struct AbsurdCase {
    const char* name;
    void (*apply)(ProjectState&);
    Outcome expected;
};

void SetOverride(ProjectState& p, Override which, const char* text) {
    p.overrides[which].set = true;
    p.overrides[which].text = text;
}

// 30 bars a row and 30 rows, all over the section, once the lists offer 30.
void ThirtyByThirty(ProjectState& p) {
    p.input.CB_n_row.remembered = p.input.CB_n_col.remembered = 28;
    p.input.CheckBox_ext = false;
}

void LargestProfile(ProjectState& p, int series) {
    p.input.ComboBox_type_dvutavr = series;
    p.input.series[series].position = static_cast<int>(SeriesNames(series).size()) - 1;
}

// Outcomes worked out by hand: a zero side or bar diameter divides by zero in the drawing
// scale and the count-list bound; a zero axial force divides the moments; an overflowing
// product (1e300 squared, a bar area of 1e600, a length beyond float) stops as an overflow;
// an axial force no compressed zone within 10 m can balance stops the scan.
const AbsurdCase kCases[] = {
    {"HeightZero", [](ProjectState& p) { p.input.ED_H = "0"; }, Outcome::kArithmetic},
    {"WidthZero", [](ProjectState& p) { p.input.ED_B = "0"; }, Outcome::kArithmetic},
    {"HeightNegative", [](ProjectState& p) { p.input.ED_H = "-700"; },
     Outcome::kReportOrKnownError},
    {"WidthNegative", [](ProjectState& p) { p.input.ED_B = "-700"; }, Outcome::kReportOrKnownError},
    {"HeightEnormous", [](ProjectState& p) { p.input.ED_H = "1e300"; }, Outcome::kArithmetic},
    {"WidthEnormous", [](ProjectState& p) { p.input.ED_B = "1e300"; }, Outcome::kArithmetic},
    {"BothSidesEnormous", [](ProjectState& p) { p.input.ED_H = p.input.ED_B = "1e300"; },
     Outcome::kArithmetic},
    {"SidesOfOneMillimetre", [](ProjectState& p) { p.input.ED_H = p.input.ED_B = "1"; },
     Outcome::kReportOrKnownError},
    {"BarDiameterZero", [](ProjectState& p) { p.input.ED_da = "0"; }, Outcome::kArithmetic},
    {"BarDiameterNegative", [](ProjectState& p) { p.input.ED_da = "-40"; },
     Outcome::kReportOrKnownError},
    {"BarDiameterLargerThanTheSection", [](ProjectState& p) { p.input.ED_da = "800"; },
     Outcome::kReportOrKnownError},
    {"BarDiameterEnormous", [](ProjectState& p) { p.input.ED_da = "1e300"; }, Outcome::kArithmetic},
    {"CornerOffsetsZero", [](ProjectState& p) { p.input.ED_a1 = p.input.ED_a2 = "0"; },
     Outcome::kReport},
    {"CornerOffsetsEnormous", [](ProjectState& p) { p.input.ED_a1 = p.input.ED_a2 = "1e300"; },
     Outcome::kArithmetic},
    {"EveryOverrideZero",
     [](ProjectState& p) {
         for (OverrideRow& row : p.overrides.rows) row = {true, "0"};
     },
     Outcome::kRange},
    {"RbZero", [](ProjectState& p) { SetOverride(p, Override::Rb, "0"); }, Outcome::kRange},
    {"RyZero", [](ProjectState& p) { SetOverride(p, Override::Ry, "0"); }, Outcome::kRange},
    {"RsAndRscZero",
     [](ProjectState& p) {
         SetOverride(p, Override::Rs, "0");
         SetOverride(p, Override::Rsc, "0");
     },
     Outcome::kRange},
    {"EbZero", [](ProjectState& p) { SetOverride(p, Override::Eb, "0"); }, Outcome::kRange},
    {"Eb1Zero", [](ProjectState& p) { SetOverride(p, Override::Eb1, "0"); }, Outcome::kRange},
    {"EstZero", [](ProjectState& p) { SetOverride(p, Override::Est, "0"); }, Outcome::kRange},
    {"EsZero", [](ProjectState& p) { SetOverride(p, Override::Es, "0"); }, Outcome::kRange},
    {"EpsilonB2Zero", [](ProjectState& p) { SetOverride(p, Override::epsilon_b2, "0"); },
     Outcome::kRange},
    {"RbEnormous", [](ProjectState& p) { SetOverride(p, Override::Rb, "1e300"); }, Outcome::kRange},
    {"GammaBiZero", [](ProjectState& p) { p.input.ED_gamma_bi = "0"; },
     Outcome::kReportOrKnownError},
    {"GammaCZero", [](ProjectState& p) { p.input.ED_gamma_c = "0"; }, Outcome::kReportOrKnownError},
    {"AxialForceZero", [](ProjectState& p) { p.input.ED_Nx = "0"; }, Outcome::kArithmetic},
    {"AllLoadsZero", [](ProjectState& p) { p.input.ED_Nx = p.input.ED_My = p.input.ED_Mz = "0"; },
     Outcome::kArithmetic},
    {"AxialForceEnormous", [](ProjectState& p) { p.input.ED_Nx = "1e300"; }, Outcome::kScan},
    {"AxialForceEnormousNegative", [](ProjectState& p) { p.input.ED_Nx = "-1e300"; },
     Outcome::kScan},
    // Rb·B ≈ 15.2 MPa · 700 mm ≈ 10.7 kN per mm of zone once the steel (some 14 000 kN) is all
    // compressed: 100 000 kN needs a zone some 8 m deep, a long scan that still ends in a
    // report; 1 000 000 kN would need more than 10 m.
    {"AxialForceWithAZoneEightMetresDeep", [](ProjectState& p) { p.input.ED_Nx = "100000"; },
     Outcome::kReport},
    {"AxialForceBeyondTenMetresOfZone", [](ProjectState& p) { p.input.ED_Nx = "1000000"; },
     Outcome::kScan},
    {"MomentsEnormous", [](ProjectState& p) { p.input.ED_My = p.input.ED_Mz = "1e300"; },
     Outcome::kReport},
    {"AllLoadsEnormous",
     [](ProjectState& p) { p.input.ED_Nx = p.input.ED_My = p.input.ED_Mz = "1e300"; },
     Outcome::kScan},
    {"LengthZero", [](ProjectState& p) { p.input.ED_L = "0"; }, Outcome::kReport},
    {"LengthEnormous", [](ProjectState& p) { p.input.ED_L = "1e300"; }, Outcome::kArithmetic},
    {"ThirtyByThirtyBarsInATinySection",
     [](ProjectState& p) {
         ThirtyByThirty(p);
         p.input.ED_H = p.input.ED_B = "150";
         p.input.ED_da = "1";
         p.input.ED_a1 = p.input.ED_a2 = "1";
     },
     Outcome::kReportOrKnownError},
    {"NineHundredBarsInALargeSection",
     [](ProjectState& p) {
         ThirtyByThirty(p);
         p.input.ED_H = p.input.ED_B = "1500";
         p.input.ED_da = "12";
     },
     Outcome::kReportOrKnownError},
    {"LargestWideFlangeProfileInASmallSection",
     [](ProjectState& p) {
         LargestProfile(p, kSeriesSH);
         p.input.ED_H = p.input.ED_B = "300";
     },
     Outcome::kReportOrKnownError},
    {"LargestColumnProfileInATinySection",
     [](ProjectState& p) {
         LargestProfile(p, kSeriesK);
         p.input.ED_H = p.input.ED_B = "50";
     },
     Outcome::kReportOrKnownError},
    {"HeightNotANumber", [](ProjectState& p) { p.input.ED_H = "семьсот"; }, Outcome::kConversion},
    {"AxialForceEmpty", [](ProjectState& p) { p.input.ED_Nx = ""; }, Outcome::kConversion},
};

// Debug builds under the sanitizers run the scans about ten times slower.
#ifdef NDEBUG
constexpr double kSecondsAllowed = 1.0;
#else
constexpr double kSecondsAllowed = 10.0;
#endif

bool ShowsNonFinite(const std::string& text) {
    return text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos;
}

bool IsVerdict(const std::string& line) {
    return line == "ВЫВОД: прочность поперечного сечения колонны обеспечена." ||
           line == "ВЫВОД: прочность поперечного сечения колонны НЕ обеспечена.";
}

struct RunResult {
    Outcome outcome = Outcome::kReport;
    std::string error;
    ReportText report;
    ResultsDisplay display;
};

RunResult Calculate(ProjectState& p) {
    RunResult r;
    testing::RecordedMessages messages;
    RecordingCanvas canvas;
    try {
        PressCalculate(p, r.report, r.display, messages, &canvas);
    } catch (const ArithmeticError& e) {
        r.outcome = Outcome::kArithmetic;
        r.error = e.what();
    } catch (const ScanError& e) {
        r.outcome = Outcome::kScan;
        r.error = e.what();
    } catch (const ConversionError& e) {
        r.outcome = Outcome::kConversion;
        r.error = e.what();
    } catch (const RangeError& e) {
        r.outcome = Outcome::kRange;
        r.error = e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "an error of no known kind: " << e.what();
        r.outcome = Outcome::kReportOrKnownError;
        r.error = e.what();
    }
    return r;
}

class AbsurdInput : public ::testing::TestWithParam<AbsurdCase> {};

TEST_P(AbsurdInput, EndsInAReportOrAKnownErrorWithinASecond) {
    const AbsurdCase& c = GetParam();
    ProjectState p = DefaultProject();
    c.apply(p);

    const auto start = std::chrono::steady_clock::now();
    // The section update the change runs first: it may stop with an error but never crash.
    RecordingCanvas canvas;
    try {
        p.Recompute();
        UpdateSectionAndPicture(p, &canvas);
    } catch (const ArithmeticError&) {
    } catch (const ConversionError&) {
    } catch (const RangeError&) {
    }
    const RunResult run = Calculate(p);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_LT(seconds, kSecondsAllowed);
    if (c.expected == Outcome::kReportOrKnownError)
        SUCCEED() << "ended in " << Name(run.outcome) << " " << run.error;
    else
        EXPECT_EQ(Name(run.outcome), std::string(Name(c.expected))) << run.error;

    for (const std::string& line : run.report) EXPECT_FALSE(ShowsNonFinite(line)) << line;
    if (run.outcome == Outcome::kReport) {
        ASSERT_FALSE(run.report.empty());
        EXPECT_TRUE(IsVerdict(run.report.back())) << run.report.back();
        EXPECT_FALSE(ShowsNonFinite(run.display.kmaxText)) << run.display.kmaxText;
        for (const std::string& box : run.display.boxes) EXPECT_FALSE(ShowsNonFinite(box)) << box;
    } else {
        EXPECT_FALSE(run.error.empty());
        // The run stopped: no verdict, and the results display keeps the previous state.
        for (const std::string& line : run.report) EXPECT_FALSE(IsVerdict(line));
        EXPECT_EQ(run.display.kmaxText, "***");
        EXPECT_FALSE(run.display.reportCommandsEnabled);
    }
}

// The box «k (НДМ)» over the same inputs: a value, "—" or "***" with its reason, never INF or
// NAN, and within a second.
TEST_P(AbsurdInput, TheDeformationBoxShowsAValueOrItsReasonWithinASecond) {
    ProjectState p = DefaultProject();
    GetParam().apply(p);
    const auto start = std::chrono::steady_clock::now();
    try {
        p.Recompute();
        UpdateSectionAndPicture(p, nullptr);
    } catch (const ArithmeticError&) {
    } catch (const ConversionError&) {
    } catch (const RangeError&) {  // an override outside its range is refused where it is typed
    }
    const DeformationDisplay d = DeformationDisplayOf(p);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              kSecondsAllowed);
    EXPECT_FALSE(ShowsNonFinite(d.text)) << d.text;
    EXPECT_FALSE(ShowsNonFinite(d.tip)) << d.tip;
    if (d.text == "***") {
        EXPECT_FALSE(d.tip.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AbsurdInput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AbsurdCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vertan
