// Where the file dialogs start: in the folder last used, kept between runs by the window, with
// the project's own name proposed when saving.
#include <filesystem>

#include "session_fixture.h"
#include "util/utf8_path.h"

namespace vertan::testing {
namespace {

class DialogStartTest : public SessionTest {
  protected:
    std::string Subfolder(const std::string& name) {
        std::filesystem::create_directory(PathFromUtf8(folder.File(name)));
        return folder.File(name);
    }
    void SaveReport() {
        prompts.AnswerReportDialog(std::nullopt);
        session.SaveReportClick();
    }
};

TEST_F(DialogStartTest, ANewProjectProposesItsTitlesNameWhereTheLastRunLeftOff) {
    session.SetLastFolder("");
    prompts.AnswerSaveDialog(std::nullopt);
    session.NSaveAsClick();
    SaveReport();
    EXPECT_EQ(prompts.TakeDialogStarts(), (std::vector<FileDialogStart>{{"", "Новый проект.Vertan"},
                                                                        {"", "Новый проект.txt"}}));

    const std::string earlier = Subfolder("Проекты");
    session.SetLastFolder(earlier);
    prompts.AnswerOpenDialog(std::nullopt);
    session.NOpenClick();
    EXPECT_EQ(prompts.TakeDialogStarts(), (std::vector<FileDialogStart>{{earlier, ""}}));
}

TEST_F(DialogStartTest, TheFolderFollowsTheFileLastChosenAndTheNameTheProjectsFile) {
    const std::string saved = Subfolder("Колонны");
    SaveAs(saved + "/Колонна К-1.Vertan");
    prompts.TakeDialogStarts();

    prompts.AnswerSaveDialog(std::nullopt);  // cancelled: nothing moves
    session.NSaveAsClick();
    SaveReport();
    prompts.AnswerOpenDialog(std::nullopt);
    session.NOpenClick();
    EXPECT_EQ(prompts.TakeDialogStarts(), (std::vector<FileDialogStart>{
                                              {saved, "Колонна К-1.Vertan"},
                                              {saved, "Колонна К-1.txt"},
                                              {saved, ""},
                                          }));

    // Opening from another folder, through the dialog or the recent list, moves there.
    const std::string other = Subfolder("Другие");
    SaveAs(other + "/К-2.Vertan");
    Open(saved + "/Колонна К-1.Vertan");
    prompts.TakeDialogStarts();
    EXPECT_EQ(session.lastFolder(), saved);
    session.OpenRecentClick(other + "/К-2.Vertan");
    EXPECT_EQ(session.lastFolder(), other);
    SaveReport();
    EXPECT_EQ(prompts.TakeDialogStarts(), (std::vector<FileDialogStart>{{other, "К-2.txt"}}));
}

// The picture is asked for like the report: the project's name, the folder last used, and the
// question before an existing file is replaced; the name's extension chooses the format.
TEST_F(DialogStartTest, ThePictureGoesWhereTheUserSaysAfterTheReplaceQuestion) {
    const std::string saved = Subfolder("Колонны");
    SaveAs(saved + "/К-3.Vertan");
    prompts.TakeDialogStarts();
    const std::string taken = saved + "/К-3.png";
    WriteBytes(taken, "old");
    std::vector<PictureFormat> asked;
    const PictureEncoder encode = [&asked](PictureFormat f) {
        asked.push_back(f);
        return std::string(f == PictureFormat::Svg ? "<svg/>" : "png");
    };

    prompts.AnswerPictureDialog(taken);
    prompts.AnswerReplaceQuestion(false);
    prompts.AnswerPictureDialog(std::nullopt);
    session.SavePictureClick(encode);
    EXPECT_EQ(prompts.TakeReplaceQuestions(), std::vector<std::string>{taken});
    EXPECT_EQ(Bytes(taken), "old");

    prompts.AnswerPictureDialog(taken);
    prompts.AnswerReplaceQuestion(true);
    session.SavePictureClick(encode);
    EXPECT_EQ(prompts.TakeReplaceQuestions(), std::vector<std::string>{taken});
    EXPECT_EQ(Bytes(taken), "png");
    EXPECT_EQ(prompts.TakeDialogStarts(),
              (std::vector<FileDialogStart>(3, FileDialogStart{saved, "К-3.png"})));

    prompts.AnswerPictureDialog(saved + "/К-3.SVG");
    session.SavePictureClick(encode);
    EXPECT_EQ(Bytes(saved + "/К-3.SVG"), "<svg/>");
    EXPECT_EQ(asked, (std::vector<PictureFormat>{PictureFormat::Png, PictureFormat::Svg}));

    // A folder of the chosen name cannot be written: the message names it, nothing is lost.
    const std::string folder = Subfolder("Колонны/рисунок.png");
    prompts.AnswerPictureDialog(folder);
    session.SavePictureClick(encode);
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("рисунок.png"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace vertan::testing
