// Hostile input through the window's behaviour: absurd texts typed into the boxes end in
// messages or a report and leave the session usable, and a save that cannot be completed
// leaves the previous file byte for byte and the project unsaved but intact.
#include "session_fixture.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>

#include <csignal>
#endif

namespace vertan::testing {
namespace {

// The program's messages are Russian; an English what() would be a library exception that
// escaped the engine.
bool ProgramMessage(const std::string& text) {
    return text.find("\xD0") != std::string::npos || text.find("\xD1") != std::string::npos;
}

struct TypedCase {
    TextBox box;
    const char* text;
};

const TypedCase kTyped[] = {
    {TextBox::ED_H, "0"},      {TextBox::ED_B, "-700"},     {TextBox::ED_H, "1e300"},
    {TextBox::ED_da, "0"},     {TextBox::ED_da, "800"},     {TextBox::ED_a1, "1e300"},
    {TextBox::ED_Nx, "1e300"}, {TextBox::ED_Nx, "0"},       {TextBox::ED_My, "1e300"},
    {TextBox::ED_L, "0"},      {TextBox::ED_L, "1e300"},    {TextBox::ED_gamma_bi, "0"},
    {TextBox::ED_H, "7 700"},  {TextBox::ED_Nx, "1e99999"}, {TextBox::ED_gamma_c, "0"},
};

TEST_F(SessionTest, AbsurdTextsEndInMessagesOrAReportAndTheSessionRecovers) {
    for (const TypedCase& c : kTyped) {
        const std::string before = session.text(c.box);
        SCOPED_TRACE(std::string(c.text) + " replacing " + before);
        TypeAndEnter(c.box, c.text);
        if (session.project().status.calculateEnabled) session.Button_CalculateClick();
        for (const std::string& e : prompts.TakeErrors()) EXPECT_TRUE(ProgramMessage(e)) << e;
        prompts.TakeRunMessages();
        EXPECT_EQ(session.text(c.box), c.text);  // the box keeps what was typed

        TypeAndEnter(c.box, before);
        session.Button_CalculateClick();
        EXPECT_TRUE(prompts.TakeErrors().empty());
        EXPECT_TRUE(ResultsCurrent());
    }
}

TEST_F(SessionTest, EveryOverrideAtZeroIsReportedAndClearingThemRecovers) {
    for (int i = 0; i < kOverrideCount; ++i) {
        session.OverrideClicked(Override(i), true);
        session.OverrideTextEdited(Override(i), "0");
    }
    session.MaterialApplyClick();
    session.Button_CalculateClick();
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_FALSE(errors.empty());
    for (const std::string& e : errors) EXPECT_TRUE(ProgramMessage(e)) << e;
    EXPECT_FALSE(session.lastRunCompleted());
    prompts.TakeRunMessages();

    // While some are cleared the others still hold their zeros, which the refreshes report.
    for (int i = 0; i < kOverrideCount; ++i) session.OverrideClicked(Override(i), false);
    for (const std::string& e : prompts.TakeErrors()) EXPECT_TRUE(ProgramMessage(e)) << e;
    session.Button_CalculateClick();
    EXPECT_TRUE(prompts.TakeErrors().empty());
    EXPECT_TRUE(ResultsCurrent());
}

class FailedSaveTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        SaveAs(path);
        before = Bytes(path);
    }

    // The file as it was, the project as typed and still unsaved, the title unchanged.
    void ExpectNothingLost(const std::string& typedHeight) {
        const std::vector<std::string> errors = prompts.TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(ProgramMessage(errors[0])) << errors[0];
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(session.text(TextBox::ED_H), typedHeight);
        EXPECT_TRUE(session.document().modified);
        EXPECT_TRUE(session.document().saveEnabled);
        EXPECT_EQ(session.document().title, "Вертан v2.1 - [" + path + "]");
    }

    const std::string path = folder.File("column.Vertan");
    std::string before;
};

#ifndef _WIN32
// Runs `step` while no file may grow beyond 100 bytes, as on a disk that fills up.
template <typename Step>
void OnAFullDisk(Step&& step) {
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;  // the project is some 260 bytes
    ::setrlimit(RLIMIT_FSIZE, &small);
    step();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
}
#endif

TEST_F(FailedSaveTest, WhenTheDiskFillsUpHalfway) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no per-process file size limit to simulate a full disk with";
#else
    TypeAndEnter(TextBox::ED_H, "650,0");
    OnAFullDisk([&] { session.NSaveClick(); });
    ExpectNothingLost("650,0");
#endif
}

// «Да» to the save question of New, and the save fails: New does not go on.
TEST_F(FailedSaveTest, WhenTheSaveQuestionsSaveMeetsAFullDisk) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no per-process file size limit to simulate a full disk with";
#else
    TypeAndEnter(TextBox::ED_H, "650,0");
    prompts.AnswerSaveQuestion(true);
    OnAFullDisk([&] { session.NNewClick(); });
    ExpectNothingLost("650,0");
#endif
}

// A height pasted with a line break would shift every later line of the file.
TEST_F(FailedSaveTest, WhenABoxHoldsALineBreak) {
    TypeAndEnter(TextBox::ED_H, "650\n0");
    EXPECT_EQ(prompts.TakeErrors().size(), 1u);  // not a number
    session.NSaveClick();
    ExpectNothingLost("650\n0");
}

}  // namespace
}  // namespace vertan::testing
