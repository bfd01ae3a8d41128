// The report document as a PDF, read back with poppler's tools as a reviewer's viewer would:
// it opens, carries its title, has the pages the layout made, holds every report line as real
// text in order, embeds every font; a failed save leaves the previous file as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "printing/pdf_output.h"
#include "printing/report_document.h"
#include "printing_support.h"
#include "session/one_file_prompts.h"
#include "session/session.h"
#include "studies/diagram_plots.h"
#include "support/temp_folder.h"
#include "util/errors.h"

namespace vertan::printing {
namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) {
    return CommandOutput(command + " 2>&1");
}

using testing::Bytes;

// Runs of spaces count as one: the PDF's text is read back by position, not by character.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

class ReportPdfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(Output("pdfinfo -v").find("pdfinfo version"), std::string::npos)
            << "poppler-utils is missing: run scripts/install-deps.sh";
    }

    // Writes the document and checks it the way the reader's tools see it.
    void ExpectReadableDocument(const ReportSnapshot& snapshot, const std::string& name) {
        const fs::path pdf = dir_ / name;
        const PagedDocument doc = ReportDocument(snapshot).LayOut();
        WritePdf(doc, pdf.string());

        const std::string info = Output("pdfinfo '" + pdf.string() + "'");
        EXPECT_NE(info.find("Pages:           " + std::to_string(doc.pages.size()) + "\n"),
                  std::string::npos)
            << info;
        EXPECT_NE(info.find("Title:           Отчёт о расчёте сталежелезобетонной колонны"),
                  std::string::npos)
            << info;
        EXPECT_NE(info.find("Creator:         Вертан v2.1"), std::string::npos) << info;
        EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;

        const std::string fonts = Output("pdffonts '" + pdf.string() + "'");
        std::istringstream rows(fonts);
        std::string row;
        int listed = 0;
        while (std::getline(rows, row)) {
            if (row.rfind("name", 0) == 0 || row.rfind("----", 0) == 0) continue;
            ++listed;
            EXPECT_NE(row.find(" yes "), std::string::npos) << "not embedded: " << row;
        }
        EXPECT_GE(listed, 2) << fonts;

        const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
        std::vector<std::string> pageLines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) pageLines.push_back(Squeezed(line));
        size_t at = 0;
        for (const std::string& wanted : snapshot.report) {
            const std::string w = Squeezed(wanted);
            if (w.empty()) continue;
            while (at < pageLines.size() && pageLines[at].find(w) == std::string::npos) ++at;
            ASSERT_LT(at, pageLines.size()) << "not found in order: «" << wanted << "»";
        }
        // After the report, the three interaction diagrams of the run's project.
        for (const DiagramPlot& plot :
             DiagramPlots(ProjectDiagrams(snapshot.project), snapshot.project)) {
            while (at < pageLines.size() && pageLines[at].find(plot.title) == std::string::npos)
                ++at;
            ASSERT_LT(at, pageLines.size()) << "diagram not found after the report: " << plot.title;
        }
        for (size_t page = 1; page <= doc.pages.size(); ++page)
            EXPECT_NE(text.find("Стр. " + std::to_string(page) + " из " +
                                std::to_string(doc.pages.size())),
                      std::string::npos);
    }

    testing::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(ReportPdfTest, DefaultProject) {
    const ReportSnapshot snapshot = RunProject("");
    ASSERT_FALSE(snapshot.report.empty());
    EXPECT_EQ(snapshot.projectName, "Новый проект");
    ExpectReadableDocument(snapshot, "Отчёт по умолчанию.pdf");
}

// The load cases are checked with the run: the report's last section, their table with kmax,
// verdict and the governing case, is in the document like every other report line.
TEST_F(ReportPdfTest, ProjectWithLoadCases) {
    OneFilePrompts prompts("");
    Session session(prompts, nullptr, ',');
    session.Startup();
    session.ReplaceCaseTable({CaseSigns::Magnitudes,
                              {{"С 1", "7700,0", "490,5", "196,2", 0},
                               {"С 2", "3000,0", "100,0", "50,0", 1},
                               {"С 3", "20000,0", "900,0", "400,0", 0}}});
    session.Button_CalculateClick();
    session.WaitForCaseChecks();
    for (const std::string& error : prompts.errors) ADD_FAILURE() << error;
    const ReportSnapshot snapshot = session.reportSnapshot();
    const auto section = std::find(snapshot.report.begin(), snapshot.report.end(),
                                   "9 ПРОВЕРКА ПО СОЧЕТАНИЯМ НАГРУЗОК.");
    ASSERT_NE(section, snapshot.report.end());
    EXPECT_GE(snapshot.report.end() - section, 6);
    ExpectReadableDocument(snapshot, "сочетания.pdf");
}

// Where the report has the deformation model's section, the printed diagrams draw its boundary
// beside the limit-force one, the legend naming each; without it they have one boundary.
TEST_F(ReportPdfTest, TheDeformationBoundaryIsPrintedWhereTheReportHasItsSection) {
    const auto legendOf = [this](bool deformation, const std::string& name) {
        OneFilePrompts prompts("");
        Session session(prompts, nullptr, ',');
        session.Startup();
        if (deformation) session.CheckClicked(CheckBox::CheckBox_ndm, true);
        session.Button_CalculateClick();
        const fs::path pdf = dir_ / name;
        WritePdf(ReportDocument(session.reportSnapshot()).LayOut(), pdf.string());
        return Output("pdftotext -layout '" + pdf.string() + "' -");
    };
    const std::string with = legendOf(true, "с НДМ.pdf"), without = legendOf(false, "без.pdf");
    const size_t figures = with.find("N–My при Mz");
    ASSERT_NE(figures, std::string::npos);
    for (const char* legend : {"Предельные усилия", "НДМ", "k (НДМ) = 0,450"})
        EXPECT_NE(with.find(legend, figures), std::string::npos) << legend;
    EXPECT_EQ(without.find("Предельные усилия"), std::string::npos);
    EXPECT_NE(without.find("Граница прочности"), std::string::npos);
}

// Twelve rows of bars, and the report three times over with a line too long for the page, as
// a long report with load cases would be.
TEST_F(ReportPdfTest, ManyBarsAndALongReport) {
    ReportSnapshot snapshot =
        RunProject(VERTAN_SOURCE_DIR "/examples/large-section-12-rows.Vertan");
    ASSERT_FALSE(snapshot.report.empty());
    const ReportText once = snapshot.report;
    for (int i = 0; i < 2; ++i)
        snapshot.report.insert(snapshot.report.end(), once.begin(), once.end());
    const PagedDocument doc = ReportDocument(snapshot).LayOut();
    EXPECT_GE(doc.pages.size(), 9u);
    ExpectReadableDocument(snapshot, "long.pdf");
}

TEST_F(ReportPdfTest, AFailedSaveLeavesThePreviousFileByteForByte) {
    const fs::path target = dir_ / "report.pdf";
    const std::string old = "%PDF-1.4 an older report\n";
    std::ofstream(target, std::ios::binary) << old;
    const ReportSnapshot snapshot = RunProject("");

    // A disk that fills up: the write stops after a few kilobytes, whoever the user is.
    struct rlimit before {};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    try {
        WriteReportPdf(snapshot, target.string());
    } catch (const FileError& e) {
        error = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(Bytes(target), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vertan::printing
