// The save question before a command replaces the project or ends the program: «Отмена», or a
// «Да» that does not end in a saved file, stops the command with nothing changed; and the
// question before a save replaces an existing file.
#include <filesystem>

#include "project/text_file.h"
#include "session_fixture.h"
#include "util/utf8_path.h"

namespace vertan::testing {
namespace {

enum class Command { New, Open, Close };

class SaveQuestionTest : public SessionTest {
  public:
    using SessionTest::session;

  protected:
    // A change the New values undo: the length (line 43 of the project file).
    void ChangeLength() { TypeAndEnter(TextBox::ED_L, "2500,0"); }
    std::string Length() const { return session.text(TextBox::ED_L); }

    // Runs the command; for Close, returns whether the window may close. A command that went
    // on past the question would show the open dialog, which the script does not expect.
    bool Run(Command command) {
        switch (command) {
            case Command::New:
                session.NNewClick();
                return true;
            case Command::Open:
                session.NOpenClick();
                return true;
            case Command::Close:
                return session.CloseQuery();
        }
        return true;
    }
};

void ExpectSameDocument(const DocumentState& a, const DocumentState& b) {
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.fileName, b.fileName);
    EXPECT_EQ(a.saveEnabled, b.saveEnabled);
    EXPECT_EQ(a.modified, b.modified);
}

struct Refusal {
    const char* name;
    // Brings the project into shape and scripts the answers after the question's «Да».
    void (*prepare)(SaveQuestionTest& t, ScriptedPrompts& prompts, const TempFolder& folder);
    size_t errors;  // messages the failed save shows
};

const Refusal kRefusals[] = {
    {"«Отмена»",
     [](SaveQuestionTest&, ScriptedPrompts& prompts, const TempFolder&) {
         prompts.AnswerSaveQuestion(SaveAnswer::Cancel);
     },
     0},
    {"«Да», then the Save As dialog cancelled",
     [](SaveQuestionTest&, ScriptedPrompts& prompts, const TempFolder&) {
         prompts.AnswerSaveQuestion(true);
         prompts.AnswerSaveDialog(std::nullopt);
     },
     0},
    {"«Да», then Save As into a folder that does not exist",
     [](SaveQuestionTest&, ScriptedPrompts& prompts, const TempFolder& folder) {
         prompts.AnswerSaveQuestion(true);
         prompts.AnswerSaveDialog(folder.File("нет такой папки/p.Vertan"));
     },
     1},
    {"«Да», then Save As onto a folder",
     [](SaveQuestionTest&, ScriptedPrompts& prompts, const TempFolder& folder) {
         std::filesystem::create_directory(PathFromUtf8(folder.File("папка.Vertan")));
         prompts.AnswerSaveQuestion(true);
         prompts.AnswerSaveDialog(folder.File("папка.Vertan"));
     },
     1},
    {"«Да», with a line break in a box",
     [](SaveQuestionTest& t, ScriptedPrompts& prompts, const TempFolder&) {
         t.session.TextEdited(TextBox::ED_H, "650\n0");
         t.session.TextEnterPressed(TextBox::ED_H);
         prompts.TakeErrors();  // not a number
         prompts.AnswerSaveQuestion(true);
     },
     1},
    {"«Да», then Save into a folder that is gone",
     [](SaveQuestionTest& t, ScriptedPrompts& prompts, const TempFolder& folder) {
         std::filesystem::create_directory(folder.File("gone"));
         prompts.AnswerSaveDialog(folder.File("gone/p.Vertan"));
         t.session.NSaveAsClick();
         std::filesystem::remove_all(folder.File("gone"));
         t.session.TextEdited(TextBox::ED_B, "800,0");
         t.session.TextEnterPressed(TextBox::ED_B);
         prompts.AnswerSaveQuestion(true);
     },
     1},
};

TEST_F(SaveQuestionTest, ACommandStopsWithNothingChangedWhenTheProjectIsNotSaved) {
    for (const Command command : {Command::New, Command::Open, Command::Close}) {
        for (const Refusal& r : kRefusals) {
            SCOPED_TRACE(std::string(r.name) + ", command " + std::to_string(int(command)));
            ScriptedPrompts& p = prompts;
            ChangeLength();
            r.prepare(*this, p, folder);
            const DocumentState before = session.document();
            const std::string height = session.text(TextBox::ED_H);
            const bool goesOn = Run(command);
            EXPECT_TRUE(command != Command::Close || !goesOn);
            EXPECT_EQ(prompts.TakeErrors().size(), r.errors);
            ExpectSameDocument(session.document(), before);
            EXPECT_EQ(Length(), "2500,0");
            EXPECT_EQ(session.text(TextBox::ED_H), height);
            prompts.ExpectSettled();
            // Back to an unmodified new project for the next case.
            prompts.AnswerSaveQuestion(false);
            session.NNewClick();
        }
    }
}

TEST_F(SaveQuestionTest, ClosingAsksOnlyWhenModifiedAndGoesOnAfterNoOrASave) {
    EXPECT_TRUE(session.CloseQuery());  // an unscripted question would fail the test
    EXPECT_EQ(prompts.saveQuestionsAsked(), 0);

    ChangeLength();
    prompts.AnswerSaveQuestion(false);
    EXPECT_TRUE(session.CloseQuery());

    const std::string path = folder.File("при выходе.Vertan");
    prompts.AnswerSaveQuestion(true);
    prompts.AnswerSaveDialog(path);
    EXPECT_TRUE(session.CloseQuery());
    EXPECT_EQ(ReadTextFileLines(path)[42], "2500,0");
    EXPECT_EQ(prompts.saveQuestionsAsked(), 2);
}

// ---- Replacing an existing file ----

TEST_F(SaveQuestionTest, SaveAsReplacesAnExistingFileOnlyWhenTheUserSaysSo) {
    const std::string path = folder.File("есть.Vertan");
    WriteBytes(path, "old\r\n");

    // "Нет" brings the dialog back; cancelling it writes nothing.
    prompts.AnswerSaveDialog(path);
    prompts.AnswerReplaceQuestion(false);
    prompts.AnswerSaveDialog(std::nullopt);
    EXPECT_FALSE(session.NSaveAsClick());
    EXPECT_EQ(prompts.TakeReplaceQuestions(), std::vector<std::string>{path});
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_FALSE(session.document().saveEnabled);

    prompts.AnswerSaveDialog(path);
    prompts.AnswerReplaceQuestion(true);
    EXPECT_TRUE(session.NSaveAsClick());
    EXPECT_EQ(prompts.TakeReplaceQuestions(), std::vector<std::string>{path});
    EXPECT_EQ(ReadTextFileLines(path).size(), 62u);
    EXPECT_EQ(session.document().fileName, path);

    // Save writes to the project's own file without asking.
    EXPECT_TRUE(session.NSaveClick());
}

TEST_F(SaveQuestionTest, TheReportReplacesAnExistingFileOnlyWhenTheUserSaysSo) {
    const std::string taken = folder.File("отчёт.txt");
    const std::string other = folder.File("другой.txt");
    WriteBytes(taken, "old\r\n");
    prompts.AnswerReportDialog(taken);
    prompts.AnswerReplaceQuestion(false);
    prompts.AnswerReportDialog(other);
    session.SaveReportClick();
    EXPECT_EQ(prompts.TakeReplaceQuestions(), std::vector<std::string>{taken});
    EXPECT_EQ(Bytes(taken), "old\r\n");
    EXPECT_EQ(ReadTextFileLines(other), session.report());
}

}  // namespace
}  // namespace vertan::testing
