// «Последние проекты»: newest first, each file once, at most eight; filled by Open and Save As;
// an entry opens its file as Open does; a file that has gone leaves the list with a message.
#include "session/recent_projects.h"

#include <filesystem>

#include "project/text_file.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

using Paths = std::vector<std::string>;

// Numbered(2, 9) gives p9, p8 and so on down to p2, eight entries. The result is empty when last
// is less than first.
Paths Numbered(int first, int last) {  // "p<last>" … "p<first>", newest first
    Paths paths;
    for (int i = last; i >= first; --i) paths.push_back("p" + std::to_string(i));
    return paths;
}

struct ListCase {
    const char* name;
    // Goes to the constructor as it stands, so it may hold blanks, duplicates and too many
    // entries.
    Paths stored;
    Paths added;  // in the order the user opened or saved them
    Paths expected;
};

class RecentListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(RecentListTest, KeepsTheNewestFirstEachOnceAtMostEight) {
    RecentProjects recent(GetParam().stored);
    for (const std::string& path : GetParam().added) recent.Add(path);
    // Compares the whole list, so order, duplicates and length are all checked at once.
    EXPECT_EQ(recent.paths(), GetParam().expected);
}

// In NinthDropsTheOldest the list p8 to p1 is full, so adding p9 pushes out p1.
// StoredListIsCleanedAndCut adds nothing, so the constructor must do the work: of eleven entries
// the empty one and the second "x" go, nine remain, and the cut to eight drops p7.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentListTest,
    ::testing::Values(ListCase{"NewestFirst", {}, {"a", "b", "c"}, {"c", "b", "a"}},
                      ListCase{"AgainMovesToTheFront", {"c", "b", "a"}, {"a"}, {"a", "c", "b"}},
                      ListCase{"NinthDropsTheOldest", Numbered(1, 8), {"p9"}, Numbered(2, 9)},
                      ListCase{"StoredListIsCleanedAndCut",
                               {"x", "", "y", "x", "p1", "p2", "p3", "p4", "p5", "p6", "p7"},
                               {},
                               {"x", "y", "p1", "p2", "p3", "p4", "p5", "p6"}},
                      ListCase{"SameNameInAnotherFolderIsAnotherEntry",
                               {"/a/k.Vertan"},
                               {"/b/k.Vertan"},
                               {"/b/k.Vertan", "/a/k.Vertan"}}),
    [](const auto& info) { return std::string(info.param.name); });

class RecentSessionTest : public SessionTest {
  protected:
    const Paths& Recent() const { return session.recentProjects().paths(); }
    // Differs from the 3000,0 of a new project, so a test can tell from the length whether the
    // edit survived.
    void ChangeLength() { TypeAndEnter(TextBox::ED_L, "2500,0"); }
    std::string Length() const { return session.text(TextBox::ED_L); }
};

TEST_F(RecentSessionTest, OpenAndSaveAsPutTheFileFirstFailuresDoNot) {
    const std::string first = folder.File("первый.Vertan");
    const std::string second = folder.File("второй.Vertan");
    SaveAs(first);
    SaveAs(second);
    Open(first);
    // The two saves give {second, first}; opening the first file moves it to the front without a
    // second entry.
    EXPECT_EQ(Recent(), (Paths{first, second}));

    // Each failure must show exactly one message, and the list is compared again below to prove
    // that neither path got in.
    Open(folder.File("missing.Vertan"));
    EXPECT_EQ(prompts.TakeErrors().size(), 1u);
    SaveAs(folder.File("no such folder/p.Vertan"));
    EXPECT_EQ(prompts.TakeErrors().size(), 1u);
    session.NSaveClick();  // Save keeps the list as it is
    EXPECT_EQ(Recent(), (Paths{first, second}));
}

TEST_F(RecentSessionTest, AnEntryAsksTheSaveQuestionThenOpensItsFile) {
    const std::string path = folder.File("колонна.Vertan");
    SaveAs(path);
    ChangeLength();
    prompts.AnswerSaveQuestion(false);
    session.OpenRecentClick(path);
    EXPECT_EQ(prompts.saveQuestionsAsked(), 1);
    // The file was saved before the edit, so the old length shows that it was really read again
    // after the «Нет».
    EXPECT_EQ(Length(), "3000,0");
    EXPECT_EQ(session.document().fileName, path);
    EXPECT_TRUE(session.document().saveEnabled);
    EXPECT_FALSE(session.document().modified);
}

TEST_F(RecentSessionTest, YesSavesTheCurrentProjectBeforeTheEntryIsOpened) {
    const std::string current = folder.File("current.Vertan");
    const std::string other = folder.File("other.Vertan");
    SaveAs(other);
    SaveAs(current);
    ChangeLength();
    prompts.AnswerSaveQuestion(true);
    session.OpenRecentClick(other);
    // Index 42 is the 43rd line of the file, the length. The new value there shows that the «Да»
    // wrote to the current project's own file before the other one was opened.
    EXPECT_EQ(ReadTextFileLines(current)[42], "2500,0");
    EXPECT_EQ(session.document().fileName, other);
    // Before the click the list was {current, other}; opening the entry swaps them.
    EXPECT_EQ(Recent(), (Paths{other, current}));
}

TEST_F(RecentSessionTest, AnEntryWhoseFileHasGoneIsRemovedWithAMessage) {
    const std::string kept = folder.File("kept.Vertan");
    const std::string gone = folder.File("gone.Vertan");
    SaveAs(kept);
    SaveAs(gone);
    std::filesystem::remove(gone);
    // Makes the project modified, so the count of zero questions below means that the missing file
    // is noticed before the save question is reached.
    ChangeLength();
    session.OpenRecentClick(gone);  // the unchanged project needs no question
    const std::vector<std::string> errors = prompts.TakeErrors();
    // Stops the test here if there is no message, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(gone), std::string::npos) << errors[0];
    EXPECT_EQ(prompts.saveQuestionsAsked(), 0);
    EXPECT_EQ(Recent(), Paths{kept});
    EXPECT_EQ(Length(), "2500,0");
    EXPECT_TRUE(session.document().modified);
    EXPECT_EQ(session.document().fileName, gone);  // the title still names the file last saved
}

TEST_F(RecentSessionTest, AnEntryThatIsNotAProjectIsReportedAndKept) {
    const std::string path = folder.File("a folder.Vertan");
    // The path exists but is a folder, so opening fails without the file being gone. That
    // difference keeps the entry in the list.
    std::filesystem::create_directory(path);
    // The list is set directly, since a failed open or save would not put this path there.
    session.SetRecentProjects(RecentProjects({path}));
    session.OpenRecentClick(path);
    EXPECT_EQ(prompts.TakeErrors().size(), 1u);
    EXPECT_EQ(Recent(), Paths{path});
    EXPECT_EQ(session.document().title, kNewTitle);
}

TEST_F(RecentSessionTest, AFileGivenAtStartUpOpensWithoutQuestionOrDialog) {
    const std::string path = folder.File("аргумент.Vertan");
    ChangeLength();
    SaveAs(path);
    // The file holds 2500,0 and the box now 2000,0. Getting 2500,0 back with no question asked
    // shows that this way of opening drops unsaved edits.
    TypeAndEnter(TextBox::ED_L, "2000,0");
    session.OpenProjectFile(path);
    EXPECT_EQ(prompts.saveQuestionsAsked(), 0);
    EXPECT_EQ(Length(), "2500,0");
    EXPECT_EQ(session.document().title, "Вертан v2.1 - [" + path + "]");
    EXPECT_FALSE(session.document().modified);
}

TEST_F(RecentSessionTest, AnUnreadableFileGivenAtStartUpLeavesTheNewProject) {
    const std::string missing = folder.File("нет такого.Vertan");
    session.OpenProjectFile(missing);
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(missing), std::string::npos) << errors[0];
    EXPECT_EQ(session.document().title, kNewTitle);
    EXPECT_FALSE(session.document().saveEnabled);
    // A path that could not be opened is not remembered either.
    EXPECT_TRUE(Recent().empty());
}

}  // namespace
}  // namespace vertan::testing
