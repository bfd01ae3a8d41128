// Two windows on one project: Save does not silently write over a change another window (or
// another program) made to the file since this one opened or last saved it.
#include "project/text_file.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

class ChangedFileTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        other.Startup();
        SaveAs(path);
    }
    void TearDown() override {
        SessionTest::TearDown();
        otherPrompts.ExpectSettled();
    }

    // The other window opens the project, changes its length and saves it.
    void OtherWindowSavesLength(const std::string& length) {
        otherPrompts.AnswerOpenDialog(path);
        other.NOpenClick();
        other.TextEdited(TextBox::ED_L, length);
        other.TextEnterPressed(TextBox::ED_L);
        other.NSaveClick();
    }
    std::string LengthInFile() const { return ReadTextFileLines(path)[42]; }

    std::string path = folder.File("shared.Vertan");
    ScriptedPrompts otherPrompts;
    Session other{otherPrompts, nullptr, ','};
};

TEST_F(ChangedFileTest, SaveAsksBeforeWritingOverAnotherWindowsChangeAndNoKeepsIt) {
    OtherWindowSavesLength("2500,0");
    TypeAndEnter(TextBox::ED_L, "2750,0");
    prompts.AnswerChangedFileQuestion(false);
    EXPECT_FALSE(session.NSaveClick());
    EXPECT_EQ(LengthInFile(), "2500,0");
    EXPECT_TRUE(session.document().modified);
}

TEST_F(ChangedFileTest, YesWritesOverItAndTheNextSaveAsksNoMore) {
    OtherWindowSavesLength("2500,0");
    TypeAndEnter(TextBox::ED_L, "2750,0");
    prompts.AnswerChangedFileQuestion(true);
    EXPECT_TRUE(session.NSaveClick());
    EXPECT_EQ(LengthInFile(), "2750,0");
    TypeAndEnter(TextBox::ED_L, "2800,0");
    EXPECT_TRUE(session.NSaveClick());  // an unscripted question would fail the test
    EXPECT_EQ(LengthInFile(), "2800,0");
}

TEST_F(ChangedFileTest, AFileUnchangedSinceItWasOpenedIsSavedWithoutAQuestion) {
    Open(path);
    TypeAndEnter(TextBox::ED_L, "2750,0");
    EXPECT_TRUE(session.NSaveClick());
    EXPECT_EQ(LengthInFile(), "2750,0");
}

// The save question's «Да» goes through Save, so the command that asked stops on «Нет».
TEST_F(ChangedFileTest, NoToTheQuestionStopsTheNewThatAskedToSave) {
    OtherWindowSavesLength("2500,0");
    TypeAndEnter(TextBox::ED_L, "2750,0");
    prompts.AnswerSaveQuestion(true);
    prompts.AnswerChangedFileQuestion(false);
    session.NNewClick();
    EXPECT_EQ(session.text(TextBox::ED_L), "2750,0");
    EXPECT_EQ(LengthInFile(), "2500,0");
}

}  // namespace
}  // namespace vertan::testing
