// New, Open, Save and Save As: the save question, the title, the file written, and what a file
// that cannot be read or written leaves behind.
#include <filesystem>

#include "project/text_file.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

// Drives a session through its menu commands with the dialog answers scripted beforehand, then
// reads back the document state, the text boxes and the files on disk. An answer has to be queued
// before the click that asks for it. The session keeps the file name, the Save permission and the
// unsaved-changes mark as separate state, and the tests follow how the commands move each of them.
// New, for one, resets the contents and disables Save but keeps the file name. The failure tests
// set up a known good state first and then check that a refused open or save has not disturbed it.
std::string TitleOf(const std::string& path) {
    return "Вертан v2.1 - [" + path + "]";
}

class DocumentTest : public SessionTest {
  protected:
    // A change the New values undo: the length (line 43 of the project file).
    void ChangeLength() { TypeAndEnter(TextBox::ED_L, "2500,0"); }
    std::string Length() const { return session.text(TextBox::ED_L); }
    std::string LengthLineOf(const std::string& path) const { return ReadTextFileLines(path)[42]; }
};

// ---- The save question ----

TEST_F(DocumentTest, NewAsksNothingWhenNothingChanged) {
    session.NNewClick();  // an unscripted question would fail the test
    EXPECT_EQ(prompts.saveQuestionsAsked(), 0);
}

TEST_F(DocumentTest, NoDiscardsTheChanges) {
    ChangeLength();
    // False stands for No: the command goes on and the typed 2500,0 gives way to New's 3000,0. No
    // save dialog is scripted, because this answer must not lead to one.
    prompts.AnswerSaveQuestion(false);
    session.NNewClick();
    EXPECT_EQ(prompts.saveQuestionsAsked(), 1);
    EXPECT_EQ(Length(), "3000,0");
    EXPECT_FALSE(session.document().modified);
    EXPECT_EQ(session.results().kmaxText, "***");  // New does not calculate
}

TEST_F(DocumentTest, YesBeforeAnySaveOpensSaveAsAndCancellingItStopsTheCommand) {
    ChangeLength();
    prompts.AnswerSaveQuestion(true);
    // With no file name yet, Yes needs a place to save, so a second answer is queued for the
    // dialog. Cancelling there has to stop New as well; if New went on, the user would lose
    // changes they had just asked to keep.
    prompts.AnswerSaveDialog(std::nullopt);
    session.NNewClick();
    EXPECT_EQ(Length(), "2500,0");
    EXPECT_EQ(session.document().title, kNewTitle);
    EXPECT_EQ(session.document().fileName, "");
    EXPECT_TRUE(session.document().modified);
}

TEST_F(DocumentTest, YesBeforeAnySaveSavesWhereTheUserChooses) {
    const std::string path = folder.File("before new.Vertan");
    ChangeLength();
    prompts.AnswerSaveQuestion(true);
    prompts.AnswerSaveDialog(path);
    session.NNewClick();
    // The two lengths prove the order of the steps: the file holds the typed 2500,0 while the
    // session already shows 3000,0. Had the reset come before the save, the file would hold New's
    // value.
    EXPECT_EQ(LengthLineOf(path), "2500,0");
    EXPECT_EQ(Length(), "3000,0");
    // New keeps the name but disables Save.
    EXPECT_EQ(session.document().fileName, path);
    EXPECT_FALSE(session.document().saveEnabled);
    EXPECT_EQ(session.document().title, kNewTitle);
}

TEST_F(DocumentTest, YesAfterOpenSavesToTheOpenedFile) {
    const std::string path = folder.File("opened.Vertan");
    SaveAs(path);
    Open(path);
    ChangeLength();
    prompts.AnswerSaveQuestion(true);
    // No save dialog is scripted, so Yes must write straight to the opened file. The Open dialog
    // is then cancelled, and the save still stands because the question is settled before a file
    // is chosen.
    prompts.AnswerOpenDialog(std::nullopt);
    session.NOpenClick();
    EXPECT_EQ(LengthLineOf(path), "2500,0");
}

TEST_F(DocumentTest, SavingClearsTheModifiedStateSoNewAsksNothing) {
    ChangeLength();
    SaveAs(folder.File("saved.Vertan"));
    EXPECT_FALSE(session.document().modified);
    session.NNewClick();  // an unscripted question would fail the test
    EXPECT_EQ(prompts.saveQuestionsAsked(), 0);

    // New has disabled Save, so the file is opened again to enable it before the second half,
    // which checks that plain Save clears the modified state just as Save As does.
    Open(folder.File("saved.Vertan"));
    TypeAndEnter(TextBox::ED_L, "2600,0");
    session.NSaveClick();
    EXPECT_FALSE(session.document().modified);
    EXPECT_EQ(LengthLineOf(folder.File("saved.Vertan")), "2600,0");
    session.NNewClick();
    EXPECT_EQ(prompts.saveQuestionsAsked(), 0);
}

TEST_F(DocumentTest, TheShownTitleIsMarkedWhileThereAreUnsavedChanges) {
    const std::string path = folder.File("marked.Vertan");
    EXPECT_EQ(session.document().shownTitle(), kNewTitle);
    ChangeLength();
    // The asterisk is part of the shown title alone. The stored title stays without it, which is
    // why other tests can compare it with TitleOf even while changes are pending.
    EXPECT_EQ(session.document().shownTitle(), kNewTitle + "*");
    SaveAs(path);
    EXPECT_EQ(session.document().shownTitle(), TitleOf(path));
    ChangeLength();
    EXPECT_EQ(session.document().shownTitle(), TitleOf(path) + "*");
    session.NSaveClick();
    EXPECT_EQ(session.document().shownTitle(), TitleOf(path));
}

TEST_F(DocumentTest, SaveIsDisabledAtStartAndDoesNothing) {
    session.NSaveClick();  // an unscripted dialog would fail the test
    EXPECT_EQ(session.document().title, kNewTitle);
    EXPECT_EQ(session.document().fileName, "");
}

// ---- Titles ----

TEST_F(DocumentTest, TheTitleNamesTheFileAfterSaveAsAndOpenAndNewProjectAfterNew) {
    const std::string path = folder.File("Колонна К-1.Vertan");
    SaveAs(path);
    EXPECT_EQ(session.document().title, TitleOf(path));
    EXPECT_TRUE(session.document().saveEnabled);

    session.NNewClick();
    EXPECT_EQ(session.document().title, kNewTitle);

    Open(path);
    EXPECT_EQ(session.document().title, TitleOf(path));
}

TEST_F(DocumentTest, CancellingSaveAsShowsTheCurrentFileNameIfThereIsOne) {
    prompts.AnswerSaveDialog(std::nullopt);
    session.NSaveAsClick();
    EXPECT_EQ(session.document().title, kNewTitle);

    const std::string path = folder.File("named.Vertan");
    SaveAs(path);
    // New leaves the earlier file name in place behind the new-project title. Cancelling Save As
    // then brings that name back into the title, yet Save stays disabled, so a title naming a file
    // does not mean that Save will write to it.
    session.NNewClick();
    prompts.AnswerSaveDialog(std::nullopt);
    session.NSaveAsClick();
    EXPECT_EQ(session.document().title, TitleOf(path));
    EXPECT_FALSE(session.document().saveEnabled);
}

// ---- Open ----

TEST_F(DocumentTest, OpenBringsBackWhatWasSavedUnmodifiedAndNotYetCalculated) {
    TypeAndEnter(TextBox::ED_H, "650,0");
    session.ListPicked(ListBox::CB_n_col, 4);
    session.ListPicked(ListBox::CB_class_betona, 3);
    const std::string path = folder.File("round trip.Vertan");
    SaveAs(path);
    // The count of spacing lines follows the bar counts. Picking position 4 gives six bars, which
    // have five gaps between them, and the other direction adds two: 58 + 5 + 2 = 65 lines.
    EXPECT_EQ(ReadTextFileLines(path).size(), 58u + 5 + 2);
    session.NNewClick();
    // Confirms that New really replaced the height. Without this, the checks after Open could pass
    // on values left over from before the save.
    ASSERT_EQ(session.text(TextBox::ED_H), "700,0");

    Open(path);
    EXPECT_EQ(session.text(TextBox::ED_H), "650,0");
    EXPECT_EQ(session.listPosition(ListBox::CB_n_col), 4);
    // The list starts at two bars, so position 4 means 4 + 2 = 6. The position and the count are
    // checked separately because the file has to restore both the list and the layout.
    EXPECT_EQ(session.project().layout.n_col, 6);
    EXPECT_EQ(session.listPosition(ListBox::CB_class_betona), 3);
    EXPECT_FALSE(session.document().modified);
    EXPECT_TRUE(session.document().saveEnabled);
    EXPECT_EQ(session.document().fileName, path);
    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_FALSE(session.results().reportCommandsEnabled);
}

TEST_F(DocumentTest, OpenRestoresCustomSpacingsAndShowsThemInTheGrid) {
    session.CheckClicked(CheckBox::CheckBox_step, false);
    TypeAndEnter(TextBox::ED_B, "1000");
    session.ListPicked(ListBox::CB_n_col, 2);
    // Position 2 gives four bars and so three gaps. The edited 200 is mirrored at the far end and
    // the middle gap takes what is left of the 880 between the outer bars: 880 − 2 · 200 = 480.
    session.GridCellEdited(GridAxis::Y, 1, "200");
    session.GridEnterPressed(GridAxis::Y);
    const std::string path = folder.File("spacings.Vertan");
    SaveAs(path);
    session.NNewClick();

    Open(path);
    EXPECT_TRUE(session.matrixVisible());
    EXPECT_TRUE(session.project().spacing.customY);
    const auto& gapY = session.project().spacing.gapY;
    EXPECT_EQ(std::vector<double>(gapY.begin(), gapY.begin() + 3),
              (std::vector<double>{200, 480, 200}));
    EXPECT_EQ(session.grid(GridAxis::Y).Cell(1, 1), "200,0");
}

TEST_F(DocumentTest, CancellingOpenLeavesTheProjectAsItWas) {
    const std::string path = folder.File("kept.Vertan");
    SaveAs(path);
    ChangeLength();
    // No only gives permission to drop the changes. They are still there until a file is actually
    // chosen and read, so cancelling the dialog must leave 2500,0 in the box and the project
    // modified.
    prompts.AnswerSaveQuestion(false);
    prompts.AnswerOpenDialog(std::nullopt);
    session.NOpenClick();
    EXPECT_EQ(Length(), "2500,0");
    EXPECT_TRUE(session.document().modified);
    EXPECT_TRUE(session.document().saveEnabled);
    EXPECT_EQ(session.document().title, TitleOf(path));
}

TEST_F(DocumentTest, AFileThatCannotBeReadIsReportedAndTheProjectStays) {
    const std::string missing = folder.File("missing.Vertan");
    ChangeLength();
    Open(missing);
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(missing), std::string::npos) << errors[0];
    EXPECT_EQ(Length(), "2500,0");
    EXPECT_TRUE(session.document().modified);
    EXPECT_EQ(session.document().title, kNewTitle);
    EXPECT_FALSE(session.document().saveEnabled);
}

// The whole file is checked before anything is reset: a damaged line, however late, leaves
// the project, its name, title and modified state exactly as they were.
TEST_F(DocumentTest, ADamagedFileLeavesTheProjectAsItWas) {
    TypeAndEnter(TextBox::ED_H, "650,0");  // line 5
    ChangeLength();                        // line 43
    const std::string path = folder.File("damaged.Vertan");
    SaveAs(path);
    const std::vector<std::string> sound = ReadTextFileLines(path);
    // A second save makes other.Vertan the current file, so the name and title checked below
    // differ from those of the damaged file. If the failed open had taken over its path, the test
    // would notice.
    const std::string other = folder.File("other.Vertan");
    SaveAs(other);
    // This width is typed after both saves and is in neither file. It marks the project modified,
    // and finding 800,0 later shows that nothing was loaded. The height and length differ from
    // New's 700,0 and 3000,0, so a reset would show too.
    TypeAndEnter(TextBox::ED_B, "800,0");
    const struct {
        const char* name;
        size_t keep;         // lines kept of the sound file
        const char* append;  // a line after them, if any
        int line;            // the line the message names
    } cases[] = {
        {"ends at line 40", 40, nullptr, 41},
        {"a flag that is not an integer", 56, "да", 57},
        {"the last spacing missing", sound.size() - 1, nullptr, 62},
        {"a damaged block", sound.size(), "[Характеристики материалов]", 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines(sound.begin(), sound.begin() + c.keep);
        if (c.append) lines.push_back(c.append);
        WriteTextFileLines(path, lines);
        Open(path);
        const std::vector<std::string> errors = prompts.TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file and the line. The text after the colon is left free.
        EXPECT_EQ(errors[0].rfind("Файл «" + path + "»: строка " + std::to_string(c.line) + ":", 0),
                  0u)
            << errors[0];
        EXPECT_EQ(session.text(TextBox::ED_H), "650,0");
        EXPECT_EQ(session.text(TextBox::ED_B), "800,0");
        EXPECT_EQ(Length(), "2500,0");
        EXPECT_EQ(session.document().title, TitleOf(other));
        EXPECT_EQ(session.document().fileName, other);
        EXPECT_TRUE(session.document().saveEnabled);
        EXPECT_TRUE(session.document().modified);
    }
}

// ---- Failed saves ----

TEST_F(DocumentTest, AFailedSaveAsKeepsThePreviousFileItsNameAndTheTitle) {
    const std::string previous = folder.File("previous.Vertan");
    SaveAs(previous);
    const std::string before = Bytes(previous);
    ChangeLength();

    // The two targets fail in different ways: the first name is taken by a folder, the second lies
    // in a folder that does not exist. Neither may make the session forget the previous file or
    // touch its bytes.
    std::filesystem::create_directory(folder.File("a folder.Vertan"));
    for (const std::string& target :
         {folder.File("a folder.Vertan"), folder.File("no such folder/p.Vertan")}) {
        SCOPED_TRACE(target);
        SaveAs(target);
        const std::vector<std::string> errors = prompts.TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(target), std::string::npos) << errors[0];
        EXPECT_EQ(session.document().fileName, previous);
        EXPECT_EQ(session.document().title, TitleOf(previous));
        EXPECT_TRUE(session.document().saveEnabled);
        EXPECT_EQ(Bytes(previous), before);
    }
}

TEST_F(DocumentTest, AFailedSaveIsReportedAndChangesNothing) {
    std::filesystem::create_directory(folder.File("gone"));
    const std::string path = folder.File("gone/p.Vertan");
    SaveAs(path);
    // The folder is removed after a successful save, so the session still has a name and an
    // enabled Save but the write must fail. The project has to stay modified, otherwise a later
    // New would discard the change without asking.
    std::filesystem::remove_all(folder.File("gone"));
    ChangeLength();
    session.NSaveClick();
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_EQ(session.document().title, TitleOf(path));
    EXPECT_TRUE(session.document().saveEnabled);
    EXPECT_TRUE(session.document().modified);
}

// A table at the row limit with long Cyrillic names (2,4 MB in Windows-1251) opens again; one
// whose file would be larger than the program opens is not saved at all.
TEST_F(DocumentTest, EveryProjectThatIsSavedOpensAgain) {
    std::string name;
    for (int i = 0; i < 120; ++i) name += "Сочетание";  // 1080 letters
    // The string is UTF-8 and a Cyrillic letter takes two bytes there, so the cut is at 440 bytes,
    // an even number that does not split a letter. In Windows-1251 the same name takes 220 bytes.
    name.resize(220 * 2);                               // 220 letters, two bytes each
    std::vector<LoadCase> rows(kMaxLoadCases, {name, "7700,0", "490,5", "196,2", 0});
    session.ReplaceCaseTable({CaseSigns::Magnitudes, rows});
    const std::string path = folder.File("many.Vertan");
    SaveAs(path);
    EXPECT_TRUE(prompts.TakeErrors().empty());
    EXPECT_GT(std::filesystem::file_size(path), 2'000'000u);
    session.NNewClick();
    Open(path);
    EXPECT_TRUE(prompts.TakeErrors().empty());
    EXPECT_EQ(session.cases().rows, rows);

    // Eight copies make names of 8 · 220 = 1760 letters, enough to push the file past the limit.
    // The refusal has to come before a file is created, and the title goes on naming the last
    // project that was saved.
    for (LoadCase& row : rows) row.name = name + name + name + name + name + name + name + name;
    session.ReplaceCaseTable({CaseSigns::Magnitudes, rows});
    const std::string tooLarge = folder.File("too-large.Vertan");
    SaveAs(tooLarge);
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("файл был бы больше 16 МиБ"), std::string::npos) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(tooLarge));
    EXPECT_EQ(session.document().title, TitleOf(path));
}

// An editor may save a project again as UTF-8: its blocks (Cyrillic names) are still read.
TEST_F(DocumentTest, AProjectSavedAgainAsUtf8KeepsItsBlocks) {
    session.OverrideClicked(Override::Rb, true);
    session.OverrideTextEdited(Override::Rb, "18");
    // Typed material values take effect through Apply. If it refused them, the saved file would
    // not hold the override and the checks after opening would fail for the wrong reason.
    ASSERT_TRUE(session.MaterialApplyClick());
    const std::vector<LoadCase> rows = {{"Снег «А»", "7700,0", "490,5", "196,2", 1}};
    session.ReplaceCaseTable({CaseSigns::CompressionPositive, rows});
    const std::string path = folder.File("p.Vertan");
    SaveAs(path);
    std::string utf8;
    for (const std::string& line : ReadTextFileLines(path)) utf8 += line + "\r\n";
    // Both forms of UTF-8 are tried: without a mark the encoding has to be recognised from the
    // bytes themselves. The guillemets and Cyrillic letters in the case name would come back
    // garbled if the bytes were taken for Windows-1251.
    for (const char* bom : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(*bom ? "with a byte-order mark" : "without one");
        WriteFileBytes(std::filesystem::path(folder.File("utf8.Vertan")), bom + utf8);
        Open(folder.File("utf8.Vertan"));  // New first, which clears the blocks' contents
        EXPECT_TRUE(prompts.TakeErrors().empty());
        EXPECT_EQ(session.cases().rows, rows);
        EXPECT_EQ(session.cases().signs, CaseSigns::CompressionPositive);
        EXPECT_TRUE(session.overrides().IsSet(Override::Rb));
        EXPECT_EQ(session.overrides()[Override::Rb].text, "18");
    }
}

// A read-only project file is not replaced by Save, on any system.
TEST_F(DocumentTest, SaveDoesNotReplaceAReadOnlyFile) {
    const std::string path = folder.File("read-only.Vertan");
    SaveAs(path);
    const std::vector<std::string> before = ReadTextFileLines(path);
    namespace fs = std::filesystem;
    // Write permission is removed for owner, group and others. Replacing a file by renaming
    // another over it needs rights to the folder and not to the file on POSIX systems, so the save
    // has to look at the file's own permission.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ChangeLength();
    session.NSaveClick();
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("нет доступа: файл только для чтения"), std::string::npos)
        << errors[0];
    EXPECT_EQ(ReadTextFileLines(path), before);
    EXPECT_TRUE(session.document().modified);
    // Windows refuses to delete a read-only file, so the permission is given back before the test
    // ends.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

// ---- The report ----

TEST_F(DocumentTest, TheReportIsSavedLineForLineAndReplacesAnExistingFile) {
    const std::string path = folder.File("отчёт.txt");
    WriteBytes(path, "old text that is longer than nothing\r\n");
    prompts.AnswerReportDialog(path);
    prompts.AnswerReplaceQuestion(true);
    session.SaveReportClick();
    EXPECT_EQ(prompts.TakeReplaceQuestions(), std::vector<std::string>{path});
    // The whole file is compared with the report, so a remainder of the old text would show up as
    // an extra or altered line.
    EXPECT_EQ(ReadTextFileLines(path), session.report());
}

TEST_F(DocumentTest, CancellingOrFailingToSaveTheReportWritesNothing) {
    prompts.AnswerReportDialog(std::nullopt);
    session.SaveReportClick();

    const std::string target = folder.File("missing/report.txt");
    prompts.AnswerReportDialog(target);
    // No replace question is scripted, since there is no file at this path to replace. The missing
    // folder makes the write itself fail, and the report stays in the session so that it can be
    // saved elsewhere.
    session.SaveReportClick();
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(target), std::string::npos) << errors[0];
    EXPECT_FALSE(session.report().empty());
}

}  // namespace
TEST_F(DocumentTest, OpenLaysTheSectionOutWithTheFilesOwnBarsAndProfile) {
    // Thin bars and a small profile: with New's 40 mm bars and 40К6 the reinforcement would
    // exceed 15 % and the bars would be placed round the wrong I-beam.
    session.TextEdited(TextBox::ED_da, "12");
    // Enter commits the diameter before the counts are raised, so the dense grid is judged with 12
    // mm bars and not with the earlier 40 mm ones.
    session.TextEnterPressed(TextBox::ED_da);
    session.ListPicked(ListBox::ComboBox_type_dvutavr, kSeriesB);
    session.ListPicked(ListBox::CB_dvutavr_B, 0);  // 10Б1
    session.CheckClicked(CheckBox::CheckBox_ext, false);
    session.ListPicked(ListBox::CB_n_row, 13);  // 15 × 15 positions
    session.ListPicked(ListBox::CB_n_col, 13);
    // The layout must be acceptable before saving; otherwise a disabled calculation after Open
    // would say nothing about how the file was read.
    ASSERT_TRUE(session.project().status.calculateEnabled) << session.project().status.message;
    const int placed = session.project().layout.ns;
    const std::string file = folder.File("тонкие стержни.Vertan");
    SaveAs(file);
    session.NNewClick();
    Open(file);
    EXPECT_TRUE(session.project().status.calculateEnabled) << session.project().status.message;
    // A single space is the message of a section with no complaint. The profile width and the
    // number of placed bars are checked as well, because a layout made with the wrong beam could
    // still be accepted.
    EXPECT_EQ(session.project().status.message, " ");
    EXPECT_EQ(session.project().steel.bst, 55.0);
    EXPECT_EQ(session.project().layout.ns, placed);
}

}  // namespace vertan::testing
