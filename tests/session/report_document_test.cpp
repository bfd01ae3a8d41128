// «PDF...» of the report window: the file dialog, what the document is made of (the latest
// run's report and project, named by the project's file), and a write that fails.
#include <chrono>

#include "session_fixture.h"
#include "util/errors.h"

namespace vertan::testing {
namespace {

struct WrittenDocument {
    ReportSnapshot snapshot;
    std::string path;
};

class ReportDocumentTest : public SessionTest {
  protected:
    ReportDocumentWriter Recorder() {
        return [this](const ReportSnapshot& s, const std::string& path) {
            written.push_back({s, path});
        };
    }
    std::vector<WrittenDocument> written;
};

TEST_F(ReportDocumentTest, CancellingTheDialogWritesNothing) {
    prompts.AnswerPdfDialog(std::nullopt);
    session.SaveReportPdfClick(Recorder());
    EXPECT_TRUE(written.empty());
}

TEST_F(ReportDocumentTest, TheDocumentHoldsTheLatestRunOfANewProject) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    prompts.AnswerPdfDialog(folder.File("отчёт.pdf"));
    session.SaveReportPdfClick(Recorder());
    ASSERT_EQ(written.size(), 1u);
    const ReportSnapshot& s = written[0].snapshot;
    EXPECT_EQ(written[0].path, folder.File("отчёт.pdf"));
    EXPECT_EQ(s.report, session.report());
    EXPECT_EQ(s.projectName, "Новый проект");
    EXPECT_NEAR(static_cast<double>(s.calculatedAt), static_cast<double>(now), 60.0);
    EXPECT_EQ(s.project.input.ED_H, session.input().ED_H);
}

// The document always belongs to its report: an edit after the run changes neither the
// drawing's inputs nor the name, while saving a project whose results still hold names it.
TEST_F(ReportDocumentTest, EditsAfterTheRunDoNotReachTheDocumentButASaveNamesIt) {
    const std::string file = folder.File("колонна.Vertan");
    prompts.AnswerSaveDialog(file);
    session.NSaveAsClick();
    EXPECT_EQ(session.reportSnapshot().projectName, file);

    const std::string heightOfTheRun = session.input().ED_H;
    TypeAndEnter(TextBox::ED_H, "800");
    prompts.AnswerSaveDialog(folder.File("другая.Vertan"));
    session.NSaveAsClick();
    const ReportSnapshot s = session.reportSnapshot();
    EXPECT_EQ(s.project.input.ED_H, heightOfTheRun);
    EXPECT_EQ(s.projectName, file);
}

TEST_F(ReportDocumentTest, AWriteThatFailsIsShownAndTheReportStays) {
    const std::string target = folder.File("нет папки/отчёт.pdf");
    prompts.AnswerPdfDialog(target);
    session.SaveReportPdfClick([](const ReportSnapshot&, const std::string& path) {
        throw FileError("Не удалось сохранить файл «" + path + "»: папка не существует");
    });
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(target), std::string::npos) << errors[0];
    EXPECT_FALSE(session.report().empty());
}

}  // namespace
}  // namespace vertan::testing
