// What the window shows right after start-up: the New project, unmodified, calculated once.
#include <algorithm>
#include <cctype>

#include "session_fixture.h"

namespace vertan::testing {
namespace {

using StartUp = SessionTest;

// Digits, the decimal comma, exactly three decimals: the "0.000" pattern.
bool ThreeDecimals(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0 || text.size() - comma != 4) return false;
    std::string digits = text;
    digits.erase(comma, 1);
    return std::all_of(digits.begin(), digits.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

TEST_F(StartUp, ShowsTheNewProjectUnmodifiedWithSaveDisabled) {
    const DocumentState& doc = session.document();
    EXPECT_EQ(doc.title, kNewTitle);
    EXPECT_FALSE(doc.modified);
    EXPECT_FALSE(doc.saveEnabled);
    EXPECT_EQ(doc.fileName, "");

    EXPECT_EQ(session.text(TextBox::ED_H), "700,0");
    EXPECT_EQ(session.listPosition(ListBox::CB_dvutavr_K), 75);
    EXPECT_EQ(session.text(TextBox::ED_bst), "370,0 ");
    EXPECT_EQ(session.text(TextBox::ED_tst), "40,0 ");
    EXPECT_EQ(session.listItems(ListBox::CB_n_row),
              (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(session.listPosition(ListBox::CB_n_row), 1);
    EXPECT_EQ(session.listPosition(ListBox::CB_n_col), 1);
    EXPECT_FALSE(session.matrixVisible());
    EXPECT_EQ(session.overrides()[Override::Rb].text, "15,2");
    EXPECT_EQ(session.overrides()[Override::epsilon_b2].text, "0,0048");
    EXPECT_TRUE(session.project().status.calculateEnabled);
}

// These facts need the real calculation engine; with a placeholder run the report is empty.
TEST_F(StartUp, HasCalculatedTheDefaultProject) {
    const ResultsDisplay& results = session.results();
    EXPECT_TRUE(session.lastRunCompleted());
    EXPECT_TRUE(results.reportCommandsEnabled);
    EXPECT_TRUE(ThreeDecimals(results.kmaxText)) << results.kmaxText;
    ASSERT_FALSE(session.report().empty()) << "needs the real calculation engine";
    EXPECT_EQ(session.report().back().rfind("ВЫВОД: ", 0), 0u) << session.report().back();
    for (const std::string& box : results.boxes) EXPECT_NE(box, "");
}

TEST_F(StartUp, TheFirstInputChangeMarksTheResultsOutOfDate) {
    Type(TextBox::ED_Nx, "7");
    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_FALSE(session.results().reportCommandsEnabled);
    EXPECT_TRUE(session.document().modified);
    // The result boxes keep the values of the last run.
    for (const std::string& box : session.results().boxes) EXPECT_NE(box, "");
}

}  // namespace
}  // namespace vertan::testing
