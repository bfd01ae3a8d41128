// The report document as OpenDocument Text, read back as a word processor reads it: the
// content's XML holds every report line, character for character, one paragraph each, after
// the title rows and the section's picture at its printed size; a word processor, where one is
// installed, turns it into a PDF with those lines.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "printing/odt_output.h"
#include "printing_support.h"
#include "session/one_file_prompts.h"
#include "session/session.h"
#include "support/temp_folder.h"
#include "util/errors.h"

namespace vertan::printing {
namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) {
    return CommandOutput(command + " 2>/dev/null");
}

struct OdtContent {
    std::vector<std::string> paragraphs;  // the text of every paragraph, spaces expanded
    std::vector<std::pair<std::string, std::string>> frames;  // name, width
};

// Reads content.xml as ODF defines it: <text:s text:c="N"/> stands for N spaces.
OdtContent ReadContent(const std::string& xml) {
    OdtContent c;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    QString paragraph;
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.qualifiedName() == u"text:p") {
                if (depth++ == 0) paragraph.clear();
            } else if (r.qualifiedName() == u"text:s") {
                const QString n = r.attributes().value(QStringLiteral("text:c")).toString();
                paragraph += QString(n.isEmpty() ? 1 : n.toInt(), QLatin1Char(' '));
            } else if (r.qualifiedName() == u"text:tab") {
                paragraph += QLatin1Char('\t');
            } else if (r.qualifiedName() == u"draw:frame") {
                c.frames.emplace_back(
                    r.attributes().value(QStringLiteral("draw:name")).toString().toStdString(),
                    r.attributes().value(QStringLiteral("svg:width")).toString().toStdString());
            }
        } else if (r.isCharacters() && depth > 0) {
            paragraph += r.text();
        } else if (r.isEndElement() && r.qualifiedName() == u"text:p") {
            if (--depth == 0) c.paragraphs.push_back(paragraph.toStdString());
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return c;
}

class ReportOdtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(Output("unzip -v").find("UnZip"), std::string::npos)
            << "unzip is missing: run scripts/install-deps.sh";
    }
    OdtContent Written(const ReportSnapshot& snapshot, const fs::path& odt) {
        WriteReportOdt(snapshot, odt.string());
        EXPECT_EQ(Output("unzip -p '" + odt.string() + "' mimetype"),
                  "application/vnd.oasis.opendocument.text");
        return ReadContent(Output("unzip -p '" + odt.string() + "' content.xml"));
    }
    testing::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

// The report's lines follow one another as paragraphs, exactly as the .txt report has them.
void ExpectReportLines(const OdtContent& c, const ReportText& report) {
    ASSERT_FALSE(report.empty());
    const auto first = std::find(c.paragraphs.begin(), c.paragraphs.end(), report.front());
    ASSERT_NE(first, c.paragraphs.end()) << report.front();
    const auto at = static_cast<std::size_t>(first - c.paragraphs.begin());
    ASSERT_GE(c.paragraphs.size(), at + report.size());
    for (std::size_t i = 0; i < report.size(); ++i)
        EXPECT_EQ(c.paragraphs[at + i], report[i]) << "line " << i + 1;
}

TEST_F(ReportOdtTest, HoldsTheTitleTheSectionTheReportAndTheDiagrams) {
    const ReportSnapshot snapshot = RunProject(VERTAN_SOURCE_DIR "/examples/default.Vertan");
    const OdtContent c = Written(snapshot, dir_ / "отчёт.odt");
    ASSERT_FALSE(c.paragraphs.empty());
    EXPECT_EQ(c.paragraphs.front(), "Отчёт о расчёте сталежелезобетонной колонны");
    EXPECT_NE(std::find(c.paragraphs.begin(), c.paragraphs.end(), snapshot.projectName),
              c.paragraphs.end());
    ExpectReportLines(c, snapshot.report);
    // The section at its printed 150 mm, then the three diagrams at 110 mm.
    ASSERT_EQ(c.frames.size(), 4u);
    EXPECT_EQ(c.frames[0], std::make_pair(std::string("section.png"), std::string("425.197pt")));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(c.frames[i].second, "311.811pt");
}

// The title block's filled fields go into the title table under their cells' names.
TEST_F(ReportOdtTest, TheTitleBlocksFieldsAreInTheTitleTable) {
    OneFilePrompts prompts(VERTAN_SOURCE_DIR "/examples/default.Vertan");
    Session session(prompts, nullptr, ',');
    session.Startup();
    session.NOpenClick();
    session.Button_CalculateClick();
    TitleBlock t;
    t.code = "2027-01-КЖ.РР";
    t.signatures[0] = {"Иванов", "01.27"};
    session.TitleBlockEdited(t);
    const OdtContent c = Written(session.reportSnapshot(), dir_ / "с надписью.odt");
    const auto after = [&c](const std::string& label) {
        const auto at = std::find(c.paragraphs.begin(), c.paragraphs.end(), label);
        return at == c.paragraphs.end() || at + 1 == c.paragraphs.end() ? std::string("—")
                                                                        : *(at + 1);
    };
    EXPECT_EQ(after("Шифр"), "2027-01-КЖ.РР");
    EXPECT_EQ(after("Разраб."), "Иванов  01.27");
    EXPECT_EQ(std::count(c.paragraphs.begin(), c.paragraphs.end(), "Организация"), 0);
}

// Blank lines, runs of spaces and the cases' section come through unchanged in other projects.
TEST_F(ReportOdtTest, EveryExampleKeepsItsLines) {
    for (const char* name :
         {"custom-spacing.Vertan", "large-section-12-rows.Vertan", "b-series-short-term.Vertan"}) {
        SCOPED_TRACE(name);
        const ReportSnapshot snapshot =
            RunProject(std::string(VERTAN_SOURCE_DIR "/examples/") + name);
        ExpectReportLines(Written(snapshot, dir_ / "r.odt"), snapshot.report);
    }
}

TEST_F(ReportOdtTest, AFailedSaveNamesTheFile) {
    const ReportSnapshot snapshot = RunProject("");
    const std::string path = (dir_ / "нет" / "отчёт.odt").string();
    try {
        WriteReportOdt(snapshot, path);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

// A word processor opens the file: its PDF holds the report's lines (runs of spaces read back
// as one, the PDF's text being read by position).
TEST_F(ReportOdtTest, AWordProcessorConvertsItToPdf) {
    if (Output("command -v soffice").empty()) GTEST_SKIP() << "no word processor installed";
    const ReportSnapshot snapshot = RunProject(VERTAN_SOURCE_DIR "/examples/default.Vertan");
    const fs::path odt = dir_ / "report.odt";
    WriteReportOdt(snapshot, odt.string());
    Output("cd '" + dir_.string() + "' && HOME='" + dir_.string() +
           "' timeout 120 soffice --headless --convert-to pdf report.odt");
    const fs::path pdf = dir_ / "report.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    std::string text;
    for (char ch : Output("pdftotext -layout '" + pdf.string() + "' -"))
        if (ch != ' ' && ch != '\n') text += ch;
    for (const std::string& line : snapshot.report) {
        std::string squeezed;
        for (char ch : line)
            if (ch != ' ') squeezed += ch;
        EXPECT_NE(text.find(squeezed), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vertan::printing
