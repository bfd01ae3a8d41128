// The verdict beside ED_kmax: the report's conclusion in words after a valid run, nothing while
// the results are out of date or the run was not valid.
#include <functional>

#include "session_fixture.h"

namespace vertan::testing {
namespace {

// Applies a table of input changes to a started session, calculates, and compares the verdict with
// the expected kind and words. The messages of each run are taken and counted before the verdict
// is read, since the fixture's TearDown reports those left over. A separate test follows the
// verdict through an edit and the next run.
struct VerdictCase {
    const char* name;
    std::function<void(Session&)> inputs;
    int runMessages;  // messages the run shows (and the test expects)
    VerdictKind kind;
    const char* text;
};

// The table's functions receive only a Session, so they cannot use the fixture's protected
// TypeAndEnter.
void Set(Session& s, TextBox box, const std::string& text) {
    s.TextEdited(box, text);
    s.TextEnterPressed(box);
}

const VerdictCase kVerdictCases[] = {
    {"DefaultProjectIsOverloaded", [](Session&) {}, 0, VerdictKind::NotEnsured, "НЕ обеспечена"},
    {"SmallForceIsEnsured", [](Session& s) { Set(s, TextBox::ED_Nx, "2000"); }, 0,
     VerdictKind::Ensured, "обеспечена"},
    {"LostStabilityIsNeverEnsured",
     [](Session& s) {
         // This run shows two messages and still gives a verdict, while the row below shows one
         // and gives none: messages alone do not make a run invalid.
         Set(s, TextBox::ED_L, "12000");
         s.ListPicked(ListBox::CB_L0_Y, 7);
         s.ListPicked(ListBox::CB_L0_Z, 7);
         Set(s, TextBox::ED_Nx, "30000");
     },
     2, VerdictKind::NotEnsured, "НЕ обеспечена"},
    {"InvalidRunShowsNone", [](Session& s) { Set(s, TextBox::ED_gamma_bi, "1,5"); }, 1,
     VerdictKind::None, ""},
};

// SessionTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class VerdictTest : public SessionTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(VerdictTest, FollowsTheReportsConclusion) {
    const VerdictCase& c = GetParam();
    c.inputs(session);
    session.Button_CalculateClick();
    EXPECT_EQ(prompts.TakeRunMessages().size(), static_cast<size_t>(c.runMessages));

    const Verdict verdict = session.verdict();
    EXPECT_EQ(verdict.kind, c.kind);
    EXPECT_EQ(verdict.text, c.text);
    if (c.kind != VerdictKind::None) {
        EXPECT_EQ(verdict.tip, session.report().back());
    }
}

// GoogleTest needs these names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Runs, VerdictTest, ::testing::ValuesIn(kVerdictCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, TheVerdictIsNeutralFromTheFirstChangeAfterARun) {
    ASSERT_NE(session.verdict().kind, VerdictKind::None);
    // A keystroke without Enter is enough to withdraw the verdict.
    session.TextEdited(TextBox::ED_Nx, "7");
    EXPECT_EQ(session.verdict().kind, VerdictKind::None);
    EXPECT_EQ(session.verdict().text, "");
    session.Button_CalculateClick();
    EXPECT_NE(session.verdict().kind, VerdictKind::None);
}

}  // namespace
}  // namespace vertan::testing
