// Inputs that once crashed, hung or lost a project, kept so they never do again. Every file of
// tests/fixtures/regressions (and every example project) is opened and calculated through the
// session, as the window does it, and must end in a report or a message within a second; the
// project as it stands afterwards must save to a file that opens again. The inputs that are not
// files (grid cells, texts in the boxes) are the cases below it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "model/number_text.h"
#include "model/row_spacing.h"
#include "project/project_file.h"
#include "project/text_file.h"
#include "project_fixture.h"
#include "recording_canvas.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "util/errors.h"
#include "util/round_decimals.h"
#include "util/utf8_path.h"

namespace vertan {
namespace {

namespace fs = std::filesystem;
using testing::DefaultProject;

#ifdef NDEBUG
constexpr double kSecondsAllowed = 1.0;
#else
constexpr double kSecondsAllowed = 10.0;  // Debug builds under the sanitizers
#endif

// A started session drawing on a recording canvas; nothing it draws may read INF or NAN.
class WindowSession {
  public:
    WindowSession() { session.Startup(); }
    ~WindowSession() {
        for (const std::string& call : canvas.log)
            EXPECT_TRUE(call.find("INF") == std::string::npos &&
                        call.find("NAN") == std::string::npos)
                << call;
    }

    // «Открыть» with the dialog answered by `file`. A damaged line leaves the project of the
    // start; a section update that stops keeps what was read. Either shows its message.
    void Open(const fs::path& file) {
        prompts.AnswerOpenDialog(PathToUtf8(file));
        session.NOpenClick();
        prompts.TakeErrors();
    }
    // «Рассчитать»: the report, the run messages and the error that ended the run, if any.
    testing::RunOutcome Calculate() {
        session.Button_CalculateClick();
        testing::RunOutcome o;
        o.report = session.report();
        o.display = session.results();
        o.messages = prompts.TakeRunMessages();
        for (const std::string& error : prompts.TakeErrors()) o.error += error;
        return o;
    }

    RecordingCanvas canvas;
    testing::ScriptedPrompts prompts;
    Session session{prompts, &canvas, ','};
};

std::vector<fs::path> ProjectFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {"tests/fixtures/regressions", "examples"})
        for (const auto& entry : fs::directory_iterator(fs::path(VERTAN_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".Vertan") files.push_back(entry.path());
    return files;
}

TEST(RegressionFiles, EachGetsAResultOrAMessageInTimeAndSavesToAFileThatOpensAgain) {
    const std::vector<fs::path> files = ProjectFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto start = std::chrono::steady_clock::now();
        WindowSession window;
        window.Open(file);
        const testing::RunOutcome run = window.Calculate();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, kSecondsAllowed);
        if (run.error.empty() && !run.report.empty()) {
            EXPECT_NE(run.report.back().find("ВЫВОД"), std::string::npos) << run.report.back();
        }
        EXPECT_FALSE(run.error.empty() && run.report.empty());

        const testing::TempFolder folder;
        const fs::path saved = folder.path() / "saved.Vertan";
        WriteTextFileLines(saved, WriteProjectLines(window.session.project()));
        ProjectState q = DefaultProject();
        EXPECT_NO_THROW(ReadProjectLines(q, ReadTextFileLines(saved), "saved"));
    }
}

// A project whose section update stopped at an unreadable height still holds the counts the
// file gave (3 bars a row, 12 rows) while the layout keeps those of the New project; the file
// written from it has as many spacing lines as its count lines say: 2 along y, 11 along z.
TEST(RegressionFiles, SavingAfterAFailedSectionUpdateWritesTheGapsTheCountLinesAnnounce) {
    const fs::path file = fs::path(VERTAN_SOURCE_DIR) /
                          "tests/fixtures/regressions/height-not-a-number-with-12-rows.Vertan";
    WindowSession window;
    window.Open(file);
    const std::vector<std::string> lines = WriteProjectLines(window.session.project());
    ASSERT_EQ(lines.size(), 58u + 2 + 11);
    EXPECT_EQ(lines[45], "10");
    EXPECT_EQ(lines.back(), "50");
}

// Gaps near the largest double: their sum overflows, and an infinite middle gap would be
// saved as a text no project file can be opened with.
TEST(Regressions, GapsWhoseSumOverflowsStopReadMatrixWithAnArithmeticError) {
    struct Case {
        int n;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {4, {"1e308"}}, {5, {"1e308"}}, {6, {"8e307", "8e307"}}, {6, {"1e308", "-1e308"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells[0] + " with " + std::to_string(c.n) + " bars");
        ColumnInput in;  // B = H = 1000, a1 = a2 = 60: a span of 880
        GridState gridY, gridZ;
        for (size_t i = 0; i < c.cells.size(); ++i)
            gridY.SetCell(static_cast<int>(i) + 1, 1, c.cells[i]);
        RowSpacing spacing;
        EXPECT_THROW(ReadMatrix(spacing, c.n, 3, in, gridY, gridZ), ArithmeticError);
        EXPECT_FALSE(spacing.customY);
    }
    // Large but finite gaps are the user's to choose: 1e307 twice leaves 880 − 2e307.
    ColumnInput in;
    GridState gridY, gridZ;
    gridY.SetCell(1, 1, "1e307");
    RowSpacing spacing;
    ReadMatrix(spacing, 4, 3, in, gridY, gridZ);
    EXPECT_EQ(spacing.gapY[1], 880 - 2e307);
}

// Beyond the range of a double, the exponent's sign was taken for the side: 320 digits with
// "e-2" read as zero instead of failing, 400 zeros after the separator with "e5" failed instead
// of reading as zero.
TEST(Regressions, AMagnitudeBeyondADoubleIsJudgedByTheWholeNumber) {
    const std::string huge = std::string(320, '4') + "e-2";
    const std::string tiny = "0," + std::string(400, '0') + "1e5";
    EXPECT_THROW(NumberFromText(huge), ConversionError);
    EXPECT_THROW(NumberFromText("-" + huge), ConversionError);
    EXPECT_THROW(LocaleNumberFromText(huge, ','), ConversionError);
    EXPECT_EQ(NumberFromText(tiny), 0.0);
    EXPECT_EQ(LocaleNumberFromText(tiny, ','), 0.0);
}

// Scaling a value near the largest double by 10 overflowed: the dimension chains rounded bar
// positions of 1e308 to infinity.
TEST(Regressions, RoundingAValueNearTheLargestDoubleKeepsIt) {
    EXPECT_EQ(RoundDecimals(1e308, 1), 1e308);
    EXPECT_EQ(RoundDecimals(-1.7e308, 1), -1.7e308);
}

// A text pasted with a line break, or holding a NUL, would shift every later line of the file
// or make it unreadable: the project is not written.
TEST(Regressions, ATextThatNoLineCanHoldIsNotSaved) {
    const std::string texts[] = {"700\n5", "700\r",
                                 std::string("7\0"
                                             "00",
                                             4)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        ProjectState p = DefaultProject();
        p.input.ED_H = text;
        EXPECT_THROW(WriteProjectLines(p), FileError);
    }
}

}  // namespace
}  // namespace vertan
