// vertan-report: the default project's report, the JSON form, overrides and exit statuses.
#include "cli/report_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/section_dxf_file.h"
#include "project/text_file.h"
#include "support/temp_folder.h"

namespace vertan {
namespace {

const std::string kDefault = VERTAN_SOURCE_DIR "/examples/default.Vertan";

// The status starts at -1, a value no test expects, so a result that was never filled in cannot
// pass for success.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the tool inside the test process with both streams caught in strings, so a test can check
// the report and the messages apart. No document writer is passed here; the --pdf test calls
// RunReportTool itself to supply one.
ToolRun Tool(const std::vector<std::string>& args, char separator = ',') {
    std::ostringstream out, err;
    ToolRun r;
    r.status = RunReportTool(args, separator, nullptr, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A file that cannot be opened gives an empty string and no exception, so a missing fixture shows
// up as a failed comparison in the calling test.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ReportTool, PrintsTheDefaultProjectsReport) {
    const ToolRun r = Tool({kDefault});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ReadFile(VERTAN_SOURCE_DIR "/tests/fixtures/default-report.txt"));
    EXPECT_EQ(r.err, "");
}

TEST(ReportTool, JsonHasEveryKeyOfTheRun) {
    const ToolRun r = Tool({"--json", kDefault});
    EXPECT_EQ(r.status, 0);
    // Each fragment is searched for on its own, so the order of the keys is free, but the spacing
    // after colons and the comma inside number texts are fixed.
    for (const char* part :
         {"\"run_valid\": true", "\"kmax\": \"1,065\"", "\"check_message\": \" \"",
          "\"calculate_enabled\": true", "\"run_messages\": []", "\"Edit_Hcompress\": \"365\"",
          "\"Edit_Procent\": \"10,0\"", "\"error\": null",
          "\"report\": [\"1 ИСХОДНЫЕ ДАННЫЕ.\", \" \", "})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    EXPECT_EQ(r.out.back(), '\n');
}

TEST(ReportTool, NdmAddsTheDeformationSectionAfterSectionEight) {
    const ToolRun plain = Tool({kDefault});
    const ToolRun r = Tool({"--ndm", kDefault});
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.out.rfind(plain.out, 0), 0u);  // sections 1 to 8 as without it
    const std::string tail = r.out.substr(plain.out.size());
    EXPECT_EQ(tail.rfind(" \n9 ПРОВЕРКА ПО НЕЛИНЕЙНОЙ ДЕФОРМАЦИОННОЙ МОДЕЛИ.\n", 0), 0u) << tail;
    EXPECT_NE(tail.find("kНДМ = 1 / lambda = 0,450;"), std::string::npos);
    EXPECT_NE(tail.find("kmax = 1,065 - прочность НЕ обеспечена."), std::string::npos);
    EXPECT_NE(tail.find("ВЫВОД по деформационной модели: прочность поперечного сечения колонны "
                        "обеспечена.\n"),
              std::string::npos);
}

TEST(ReportTool, JsonGivesTheDeformationCheck) {
    const ToolRun r = Tool({"--json", kDefault});
    for (const char* part : {"\"ndm\": {\"k\": \"0,450\", \"ensured\": true, \"lambda\": 2.22",
                             "\"stability_lost\": false}"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

TEST(ReportTool, SeparatorOptionOverridesTheLocale) {
    // The separator handed in is a comma, so a point in kmax can come only from the option.
    const ToolRun r = Tool({"--decimal-separator", ".", "--json", kDefault}, ',');
    EXPECT_NE(r.out.find("\"kmax\": \"1.065\""), std::string::npos);
}

TEST(ReportTool, OverrideTicksTheBoxAndMarksTheReport) {
    const ToolRun r = Tool({"--override", "Ry=300", kDefault});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Ry  = 300,0 МПа; (задано вручную)"), std::string::npos);
}

// The default project with one line changed: line 3 is gamma_bi, line 5 H.
std::filesystem::path DefaultWithLine(const testing::TempFolder& folder, std::size_t line,
                                      const std::string& text) {
    std::vector<std::string> lines = ReadTextFileLines(kDefault);
    lines.at(line - 1) = text;
    const std::filesystem::path file = folder.path() / "changed.Vertan";
    WriteTextFileLines(file, lines);
    return file;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A run whose checks failed ends its printed report with the messages and no verdict, and is
// no success; so is a project whose constructive checks allow no run at all.
TEST(ReportTool, AnInvalidRunEndsWithoutAVerdictAndFails) {
    const testing::TempFolder folder;
    const ToolRun valid = Tool({kDefault});
    const ToolRun r = Tool({DefaultWithLine(folder, 3, "1,1").string()});
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> lines = Lines(r.out), before = Lines(valid.out);
    ASSERT_EQ(lines.size(), before.size() + 2);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{
                  "Коэффициент условия работы бетона gamma_bi должен соответствовать требованию ",
                  "0 < gamma_bi <= 1", "ВЫВОД: расчёт недействителен — см. сообщения."}));
    EXPECT_EQ(r.out.find("ВЫВОД: прочность"), std::string::npos);
    EXPECT_NE(r.out.find("Коэффициент использования:   kmax = 0,991;"), std::string::npos);
    EXPECT_NE(r.err.find("0 < gamma_bi <= 1"), std::string::npos);

    // The document is written from the same ending.
    ReportSnapshot printed;
    std::ostringstream out, err;
    const ReportDocumentWriter capture = [&](const ReportSnapshot& s, const std::string&) {
        printed = s;
    };
    EXPECT_EQ(RunReportTool({"--pdf", (folder.path() / "r.pdf").string(),
                             DefaultWithLine(folder, 3, "1,1").string()},
                            ',', nullptr, out, err, {}, capture),
              1);
    EXPECT_EQ(printed.report, lines);

    const ToolRun none = Tool({DefaultWithLine(folder, 5, "300,0").string()});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("расчёт недоступен: "), std::string::npos) << none.err;
}

// A project that carries its material values in the file reports exactly what the plain
// project reports with the same values given on the command line.
TEST(ReportTool, SavedOverridesGiveTheReportOfTheSameOverrideOptions) {
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "own-materials.Vertan";
    // The position of a name here is its row number in the file's section: the pair {2, "18"}
    // below means Rb, {8, "2,1e5"} means Es. Reordering the names would make the options and the
    // saved rows set different values.
    const char* const names[] = {"Ry", "Est", "Rb", "epsilon_b2", "Eb", "Eb1", "Rs", "Rsc", "Es"};
    const std::vector<std::vector<std::pair<int, std::string>>> cases = {
        {{2, "18"}},
        {{0, "250"}, {3, "0,0035"}, {8, "2,1e5"}},
        {{4, "30000"}, {6, "400"}},
    };
    for (const auto& overrides : cases) {
        // The default project is read afresh for each case, so the rows appended for one case do
        // not pile up in the next.
        std::vector<std::string> lines = ReadTextFileLines(kDefault);
        lines.push_back("[Характеристики материалов]");
        std::vector<std::string> rows(9, "0\t1");  // texts of unticked rows are recomputed
        std::vector<std::string> args;
        for (const auto& [row, text] : overrides) {
            // For {2, "18"} the third row becomes "1", a tab and "18", and the command line gains
            // --override Rb=18. The leading 1 is the tick; the untouched rows keep 0.
            rows[row] = "1\t" + text;
            args.insert(args.end(), {"--override", std::string(names[row]) + "=" + text});
        }
        // args[0] is "--override", so args[1] is the first setting, such as "Rb=18", and names the
        // case in a failure. This needs at least one override in every case.
        SCOPED_TRACE(args[1]);
        lines.insert(lines.end(), rows.begin(), rows.end());
        WriteTextFileLines(file, lines);
        args.push_back(kDefault);
        const ToolRun fromFile = Tool({file.string()});
        const ToolRun fromOptions = Tool(args);
        EXPECT_EQ(fromFile.status, 0);
        EXPECT_EQ(fromFile.out, fromOptions.out);
        EXPECT_EQ(fromFile.err, fromOptions.err);
        // Equal outputs alone would also pass if both runs ignored the overrides; the mark for
        // values set by hand shows that they were applied.
        EXPECT_NE(fromFile.out.find("(задано вручную)"), std::string::npos);
    }
}

TEST(ReportTool, AnOverrideOutsideItsRangeIsAUsageError) {
    const ToolRun r = Tool({"--override", "Rs=435", "--override", "epsilon_b2=3,5", kDefault});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vertan-report: Значение εb2 = 3,5 вне допустимого диапазона 0,001…0,01.\n");
    EXPECT_EQ(Tool({"--override", "epsilon_b2=0,005", kDefault}).status, 0);
}

TEST(ReportTool, ScanThatCannotBalanceTheForceIsAbandonedWithAClearError) {
    const ToolRun r = Tool(
        {"--json", VERTAN_SOURCE_DIR "/tests/fixtures/regressions/axial-force-16000000-kN.Vertan"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"kmax\": \"***\""), std::string::npos);
    EXPECT_EQ(r.out.find("\"error\": null"), std::string::npos);
    EXPECT_NE(r.out.find("\"Edit_Hcompress\": \"\""), std::string::npos);
}

// The default project fails (kmax 1,065) with every К profile and bar diameter: the tool says
// so and gives the lightest rejected ones with their reasons. The custom-spacing example has
// passing profiles, listed lightest first with the JSON keys of the tool's contract.
TEST(ReportTool, SelectionListsTheLightestPassingProfiles) {
    // Finding no passing variant is an answer and not a failure, so the status is still 0.
    const ToolRun none = Tool({"--select", "profile+da", kDefault});
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(none.out.find("ПОДБОР СЕЧЕНИЯ."), std::string::npos) << none.out;
    EXPECT_NE(none.out.find("Ни один вариант не проходит проверку."), std::string::npos);
    EXPECT_NE(none.out.find("Самые лёгкие отклонённые варианты:"), std::string::npos);

    const ToolRun json = Tool(
        {"--json", "--select", "profile", VERTAN_SOURCE_DIR "/examples/custom-spacing.Vertan"});
    EXPECT_EQ(json.status, 0);
    // The first fragment has an opened object right after the bracket, so an empty selection
    // fails. "governing" is null because no table of cases was given; with one it is an index.
    for (const char* part : {"\"selection\": [{\"type\": 2, \"profile\": \"",
                             "\"steel_kg_per_m\": ", "\"governing\": null",
                             "\"selection_rejected\": [", "\"report\": [\"1 "})
        EXPECT_NE(json.out.find(part), std::string::npos) << part;
}

// --select-by ndm judges the candidates by the deformation model: the default project, which no
// profile saves by the limit forces, has passing ones, and the table shows kНДМ; the default
// criterion leaves the text and the JSON as they were.
TEST(ReportTool, SelectionByTheDeformationModel) {
    const ToolRun ndm = Tool({"--select", "profile", "--select-by", "ndm", kDefault});
    EXPECT_EQ(ndm.status, 0) << ndm.err;
    EXPECT_NE(ndm.out.find("Критерий: по деформационной модели (kНДМ <= 1)."), std::string::npos);
    EXPECT_EQ(ndm.out.find("Ни один вариант не проходит проверку."), std::string::npos);
    EXPECT_NE(ndm.out.find("kНДМ    "), std::string::npos) << ndm.out;

    const ToolRun both = Tool({"--json", "--select", "profile", "--select-by", "both", kDefault});
    EXPECT_NE(both.out.find("\"selection\": [], "), std::string::npos);
    EXPECT_NE(both.out.find("\"selection_criterion\": \"both\""), std::string::npos);

    const ToolRun byDefault = Tool({"--json", "--select", "profile", kDefault});
    const ToolRun byKmax = Tool({"--json", "--select", "profile", "--select-by", "kmax", kDefault});
    EXPECT_EQ(byDefault.out, byKmax.out);
    EXPECT_EQ(byDefault.out.find("selection_criterion"), std::string::npos);
}

// The [a, b] pairs of one curve's "points" in the diagrams' JSON.
std::vector<std::pair<double, double>> CurvePoints(const std::string& json,
                                                   const std::string& key) {
    std::vector<std::pair<double, double>> points;
    // The inner search finds the quoted key and the outer one starts from there, which picks the
    // points of that curve and not of an earlier one. If the key is absent, the outer search
    // starts at npos and fails too, and the result is empty.
    size_t at = json.find("\"points\": [", json.find("\"" + key + "\""));
    if (at == std::string::npos) return points;
    // 11 is the length of the text just found, so `at` now stands on the bracket of the first
    // pair.
    at += 11;
    // For "[1.5, 2], [3, 4]]" the first pass reads 1.5, steps over the comma, reads 2 and leaves
    // `at` just past the pair's bracket, on ", [", which continues the loop. After the second pair
    // `at` is on the closing bracket of the list, which matches neither form and ends it.
    while (json[at] == '[' || json.compare(at, 3, ", [") == 0) {
        at = json.find('[', at) + 1;
        char* end = nullptr;
        const double a = std::strtod(json.c_str() + at, &end);
        const double b = std::strtod(end + 1, &end);
        points.emplace_back(a, b);
        at = static_cast<size_t>(end - json.c_str()) + 1;
    }
    return points;
}

TEST(ReportTool, DiagramsAreWrittenAsJsonInKilonewtons) {
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "diagrams.json";
    const ToolRun r = Tool({"--diagrams", file.string(), kDefault});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string json = ReadFile(file.string());
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(json.rfind("{\"N_My\": {\"Mz\": 196.200, \"points\": [[", 0), 0u)
        << json.substr(0, 80);
    EXPECT_NE(json.find("\"N_Mz\": {\"My\": 490.500, \"points\": [["), std::string::npos);
    EXPECT_NE(json.find("\"My_Mz\": {\"N\": 7700.000, \"points\": [["), std::string::npos);
    EXPECT_NE(json.find("\"error\": null}\n"), std::string::npos);
    for (const char* key : {"N_My", "N_Mz"}) {
        SCOPED_TRACE(key);
        const auto points = CurvePoints(json, key);
        // An assertion that stops the test, because front() and back() below need a non-empty
        // list.
        ASSERT_GT(points.size(), 20u);
        // The curve has to begin near zero axial force: if the last N were 15000, the first could
        // be at most 150.
        EXPECT_LE(points.front().first, 0.01 * points.back().first);
        // N must grow strictly, so two points with the same N fail as well.
        for (size_t i = 0; i + 1 < points.size(); ++i)
            EXPECT_LT(points[i].first, points[i + 1].first);
        for (const auto& [N, M] : points) EXPECT_GE(M, 0);
    }
    // This curve runs from one axis to the other: its second value is exactly 0 at the start and
    // its first value exactly 0 at the end.
    const auto quarter = CurvePoints(json, "My_Mz");
    ASSERT_GT(quarter.size(), 10u);
    EXPECT_EQ(quarter.front().second, 0);
    EXPECT_EQ(quarter.back().first, 0);
}

// With --ndm each diagram also carries the deformation check's boundary; without it the JSON
// has none (the default project does not ask for that check).
TEST(ReportTool, DiagramsCarryTheDeformationBoundaryWhenTheCheckIsAskedFor) {
    const testing::TempFolder folder;
    const std::filesystem::path plain = folder.path() / "plain.json";
    const std::filesystem::path ndm = folder.path() / "ndm.json";
    ASSERT_EQ(Tool({"--diagrams", plain.string(), kDefault}).status, 0);
    const ToolRun r = Tool({"--ndm", "--diagrams", ndm.string(), kDefault});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string without = ReadFile(plain.string()), with = ReadFile(ndm.string());
    EXPECT_EQ(without.find("\"ndm\""), std::string::npos);
    for (const char* key : {"\"N_My\"", "\"N_Mz\"", "\"My_Mz\""}) {
        SCOPED_TRACE(key);
        const size_t curve = with.find(key);
        const size_t boundary = with.find("\"ndm\": {\"points\": [[", curve);
        ASSERT_NE(boundary, std::string::npos);
        EXPECT_LT(boundary, with.find("}}", curve));
        // The limit-force boundary stays what it is without the model.
        const size_t plainCurve = without.find(key);
        const std::string limitForce = with.substr(curve, with.find(", \"ndm\"", curve) - curve);
        EXPECT_EQ(without.substr(plainCurve, limitForce.size()), limitForce);
    }
    // Where compression governs the model carries far more: its N–My boundary reaches a larger
    // force than the limit-force one.
    const auto limitForce = CurvePoints(with, "N_My");
    const auto deformation = CurvePoints(with.substr(with.find("\"ndm\"")), "ndm");
    ASSERT_FALSE(limitForce.empty());
    ASSERT_FALSE(deformation.empty());
    EXPECT_GT(deformation.back().first, limitForce.back().first);
}

TEST(ReportTool, DiagramsThatCannotBeMadeSayWhyAndExitWithOne) {
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "no-diagrams.json";
    // H = 300 mm: the constructive checks allow no run.
    const ToolRun r =
        Tool({"--diagrams", file.string(), DefaultWithLine(folder, 5, "300,0").string()});
    EXPECT_EQ(r.status, 1);
    const std::string json = ReadFile(file.string());
    EXPECT_EQ(json,
              "{\"error\": \"Расстояние по оси Z от полки двутавра до стержня менее 40 мм\"}\n");
    EXPECT_NE(r.err.find("диаграммы взаимодействия не построены: "), std::string::npos) << r.err;
}

TEST(ReportTool, UsageErrorsAndUnreadableFilesExitWithTwo) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "не указан файл"},
        {{"--override", "Xx=1", kDefault}, "Xx"},
        {{"--decimal-separator"}, "--decimal-separator"},
        {{"--bogus", kDefault}, "--bogus"},
        {{"/nonexistent/проект.Vertan"}, "/nonexistent/проект.Vertan"},
        // The tool without the toolkit has no drawing and no document to write.
        {{"--section-image", "section.png", kDefault}, "без Qt"},
        {{"--pdf", "a.pdf", kDefault}, "--pdf недоступен: эта сборка vertan-report без Qt"},
        {{"--select", "everything", kDefault}, "--select"},
        {{"--all-series", kDefault}, "--all-series"},
        {{"--select-by", "ndm", kDefault}, "--select-by действует только с --select"},
        {{"--select", "profile", "--select-by", "kНДМ", kDefault}, "--select-by ожидает"},
        {{"--diagrams-svg", "diagram", kDefault}, "не рисует диаграммы"},
        {{"--diagrams", "d.json", kDefault, kDefault}, "одним файлом"},
        {{"--pdf", "a.pdf", kDefault, kDefault}, "--pdf работает с одним файлом проекта"},
        {{"--pdf"}, "после --pdf нужно значение"},
        {{"--odt", "a.odt", kDefault}, "--odt недоступен: эта сборка vertan-report без Qt"},
        {{"--odt", "a.odt", kDefault, kDefault}, "--odt работает с одним файлом проекта"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolRun r = Tool(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// The document writer gets the opened project's run, named by its file; a writer that fails
// ends the tool with status 2 and its message.
TEST(ReportTool, PdfOptionWritesTheDocumentOfTheOpenedProject) {
    std::vector<std::pair<ReportSnapshot, std::string>> written;
    // The writer receives references, so it stores copies that can be examined after the tool has
    // returned.
    const ReportDocumentWriter record = [&](const ReportSnapshot& s, const std::string& path) {
        written.emplace_back(s, path);
    };
    std::ostringstream out, err;
    EXPECT_EQ(RunReportTool({"--pdf", "отчёт.pdf", kDefault}, ',', nullptr, out, err, {}, record),
              0);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].second, "отчёт.pdf");
    EXPECT_EQ(written[0].first.projectName, kDefault);
    EXPECT_EQ(written[0].first.report.size(), 224u);
    // Writing the document does not replace the text report, which still goes to the output
    // unchanged.
    EXPECT_EQ(out.str(), ReadFile(VERTAN_SOURCE_DIR "/tests/fixtures/default-report.txt"));

    const ReportDocumentWriter fail = [](const ReportSnapshot&, const std::string& path) {
        throw std::runtime_error("Не удалось сохранить файл «" + path + "»: нет доступа");
    };
    // Fresh streams keep the first run's text out of the checks on the failing one.
    std::ostringstream out2, err2;
    EXPECT_EQ(
        RunReportTool({"--pdf", "/x/отчёт.pdf", kDefault}, ',', nullptr, out2, err2, {}, fail), 2);
    EXPECT_NE(err2.str().find("«/x/отчёт.pdf»: нет доступа"), std::string::npos) << err2.str();
}

}  // namespace
}  // namespace vertan

namespace vertan {
namespace {

// Its row «Снег» has an N that is not a number: one row not read, so every run with it exits 1.
const std::string kCaseFile = VERTAN_SOURCE_DIR "/tests/fixtures/cases/semicolon-header.csv";

TEST(ReportToolCases, CasesReplaceTheTableAndAddSectionNine) {
    const ToolRun plain = Tool({kDefault});
    const ToolRun r = Tool({"--cases", kCaseFile, kDefault});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("из 3.\nНе прочитано строк: 1\n"), std::string::npos) << r.out;
    ASSERT_GT(r.out.size(), plain.out.size());
    EXPECT_EQ(r.out.substr(0, plain.out.size()), plain.out);
    EXPECT_NE(r.out.find("9 ПРОВЕРКА ПО СОЧЕТАНИЯМ НАГРУЗОК.\n"), std::string::npos);
    EXPECT_NE(r.out.find("Определяющее сочетание: № 1 «Сочетание 1», kmax = 1,065."),
              std::string::npos);
    EXPECT_NE(r.err.find("semicolon-header.csv: строка 5: N «12x» — не число"), std::string::npos);
}

// With a table of cases the selection checks every case; the governing one is numbered from 1
// in the text and from 0 in JSON. (The lighter 35ДБ1 is not ensured: the second method finds no
// compressed zone in its run.)
TEST(ReportToolCases, SelectionChecksEveryCaseAndNamesTheGoverningOne) {
    const std::vector<std::string> args = {"--select",
                                           "profile",
                                           "--all-series",
                                           "--cases",
                                           kCaseFile,
                                           "--case-signs",
                                           "2",
                                           VERTAN_SOURCE_DIR "/examples/custom-spacing.Vertan"};
    const ToolRun text = Tool(args);
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("kmax    Сочетание\n1   25К7"), std::string::npos) << text.out;
    std::vector<std::string> jsonArgs = args;
    jsonArgs.insert(jsonArgs.begin(), "--json");
    const ToolRun json = Tool(jsonArgs);
    EXPECT_NE(json.out.find("\"selection\": [{\"type\": 2, \"profile\": \"25К7\""),
              std::string::npos);
    EXPECT_NE(json.out.find("\"kmax\": \"0,997\", \"governing\": 0}"), std::string::npos);
}

// The first row of the case file holds the default project's loads: with an override it gives
// section 8's kmax, not the standard values' 1,065.
TEST(ReportToolCases, ACaseRowUsesTheOverridesOfTheRun) {
    const ToolRun r = Tool({"--json", "--override", "Rb=16", "--cases", kCaseFile, kDefault});
    EXPECT_NE(r.out.find("\"Коэффициент использования:   kmax = 1,047;\""), std::string::npos);
    EXPECT_NE(r.out.find("\"Mz\": 196.2, \"duration\": 0, \"kmax\": \"1,047\""), std::string::npos)
        << r.out;
}

TEST(ReportToolCases, JsonListsEveryCaseUnderTheChosenSignRule) {
    // Compression with plus: the wind row (N = -1200,5) is in tension and is not checked.
    const ToolRun r = Tool({"--json", "--cases", kCaseFile, "--case-signs", "2", kDefault});
    EXPECT_EQ(r.status, 1);
    for (const char* part :
         {"\"cases\": [{\"name\": \"Сочетание 1\", \"Nx\": 7700, \"My\": 490.5, \"Mz\": 196.2, "
          "\"duration\": 0, \"kmax\": \"1,065\", \"run_valid\": true, \"ensured\": false, "
          "\"messages\": [], \"ndm\": {\"k\": \"0,450\", \"ensured\": true, \"lambda\": 2.22",
          "{\"name\": \"Ветер; слева \\\"А\\\"\", \"Nx\": -1200.5, \"My\": 15, \"Mz\": -3.25, "
          "\"duration\": 1, \"kmax\": \"\", \"run_valid\": false, \"ensured\": false, "
          "\"messages\": [\"растяжение — не проверяется\"], \"ndm\": null}",
          // the crane row takes the window's duration; at 300 kN its run finds no compressed
          // zone about Z
          "\"Nx\": 300, \"My\": 20, \"Mz\": 10, \"duration\": 0, \"kmax\": \"***\", "
          "\"run_valid\": false",
          "\"governing\": 0, \"governing_ndm\": 0}"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

// A file beyond the table's limit: the rows after it are counted as not read, and the section
// says so; a file whose rows are all read has no such line and exits 0.
TEST(ReportToolCases, RowsBeyondTheLimitAreCountedAndFail) {
    const testing::TempFolder folder;
    const std::filesystem::path many = folder.path() / "many.csv";
    std::string text = "Название;N;My;Mz\n";
    for (int i = 0; i < 10001; ++i) text += "c" + std::to_string(i) + ";7700;490,5;196,2\n";
    WriteFileBytes(many, text);
    const ToolRun r = Tool({"--cases", many.string(), kDefault});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("из 10000.\nНе прочитано строк: 1\n"), std::string::npos);
    EXPECT_NE(r.err.find("строка 10002: в таблице уже 10000 сочетаний, остальные строки не "
                         "прочитаны (1)"),
              std::string::npos)
        << r.err;

    const std::filesystem::path few = folder.path() / "few.csv";
    WriteFileBytes(few, "c;7700;490,5;196,2\n");
    const ToolRun ok = Tool({"--cases", few.string(), kDefault});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out.find("Не прочитано"), std::string::npos);
}

TEST(ReportToolCases, WithoutCasesTheJsonIsAsBefore) {
    // Without the option the key is left out altogether, not written as an empty list.
    EXPECT_EQ(Tool({"--json", kDefault}).out.find("\"cases\""), std::string::npos);
}

std::string KmaxOfTheOnlyCase(const ToolRun& r) {
    const std::string key = "«Сочетание 1», kmax = ";
    const std::size_t at = r.out.find(key);
    return at == std::string::npos ? "" : r.out.substr(at + key.size(), 5);
}

// −917,75 т is −9 000 кН: a file whose header names tonnes gives the kmax of the same row in kN,
// the header's units or the chosen ones alike.
TEST(ReportToolCases, TonnesAreConvertedIntoKilonewtons) {
    const std::string dir = VERTAN_SOURCE_DIR "/tests/fixtures/cases/";
    const ToolRun kn = Tool({"--cases", dir + "tonnes-as-kn.csv", kDefault});
    const ToolRun tonnes = Tool({"--cases", dir + "tonnes.csv", kDefault});
    const ToolRun chosen = Tool({"--cases", dir + "tonnes.csv", "--case-units", "т,т*м", kDefault});
    // At 9000 kN the second method finds no compressed zone about Y: the run is invalid.
    EXPECT_EQ(KmaxOfTheOnlyCase(kn), "***.\n");
    EXPECT_EQ(KmaxOfTheOnlyCase(tonnes), KmaxOfTheOnlyCase(kn));
    EXPECT_EQ(KmaxOfTheOnlyCase(chosen), KmaxOfTheOnlyCase(kn));
    EXPECT_NE(tonnes.out.find("-9000,0530375"), std::string::npos);
}

// A case with a long-term part: its kmax is the larger of two runs of the project with the loads
// typed in, the whole load short-term with γbi = 1,0 and the long-term part long-term.
TEST(ReportToolCases, ALongTermPartGivesTheLargerOfTwoMainWindowRuns) {
    const testing::TempFolder folder;
    auto typedIn = [&](const char* name, const char* gammaBi, const char* n, const char* my,
                       const char* mz, const char* duration) {
        std::vector<std::string> lines = ReadTextFileLines(kDefault);
        lines[2] = gammaBi;
        lines[50] = n;
        lines[51] = mz;
        lines[52] = my;
        lines[53] = duration;
        const std::string path = folder.File(name);
        WriteTextFileLines(path, lines);
        return Tool({path}).out;
    };
    auto kmaxOf = [](const std::string& report) {
        const std::string key = "kmax = ";
        const std::size_t at = report.rfind(key);
        return at == std::string::npos ? "" : report.substr(at + key.size(), 5);
    };
    const std::string whole = kmaxOf(typedIn("whole.Vertan", "1,0", "7700", "490,5", "196,2", "1"));
    const std::string longTerm = kmaxOf(typedIn("long.Vertan", "0,9", "5000", "300", "120", "0"));
    const std::string cases = folder.File("cases.csv");
    WriteFileBytes(
        PathFromUtf8(cases),
        "Название;N;My;Mz;Длительность;Nl;Myl;Mzl\nС1;7700;490,5;196,2;0;5000;300;120\n");
    const ToolRun r = Tool({"--cases", cases, kDefault});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Определяющее сочетание: № 1 «С1», kmax = " + std::max(whole, longTerm)),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("полная нагрузка: N = 7700, My = 490,5, Mz = 196,2; непродолжительная, "
                         "γbi = 1,0: kmax = " +
                         whole),
              std::string::npos);
    EXPECT_NE(r.out.find("длительная часть: N = 5000, My = 300, Mz = 120; продолжительная, "
                         "γbi = 0,9: kmax = " +
                         longTerm),
              std::string::npos);
    const ToolRun json = Tool({"--json", "--cases", cases, kDefault});
    EXPECT_NE(json.out.find("\"long_term\": {\"Nx\": 5000, \"My\": 300, \"Mz\": 120}, "
                            "\"parts\": [{\"load\": \"whole\", \"duration\": 1, "
                            "\"gamma_bi\": 1, \"kmax\": \"" +
                            whole + "\""),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("{\"load\": \"long_term\", \"duration\": 0, \"gamma_bi\": 0.9, "
                            "\"kmax\": \"" +
                            longTerm + "\""),
              std::string::npos);
    EXPECT_NE(json.out.find("\"governed_by\": \"whole\""), std::string::npos);
}

// The element-forces preset: tonnes, compression negative, element and section in the name.
TEST(ReportToolCases, APresetSetsTheUnitsAndColumnsOfItsTable) {
    const std::string file = VERTAN_SOURCE_DIR "/tests/fixtures/cases/element-forces-aligned.txt";
    const ToolRun r = Tool({"--cases", file, "--case-preset", "2", "--case-signs", "1", kDefault});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("1  эл. 12, сеч. 1, РСН 5  -900,00530375  49,03325"), std::string::npos)
        << r.out;
    EXPECT_EQ(Tool({"--cases", file, "--case-preset", "3", kDefault}).status, 2);

    // Under «знаки не учитываются» a row the file marks as tension is left out and named.
    const ToolRun tension =
        Tool({"--cases", VERTAN_SOURCE_DIR "/tests/fixtures/cases/column-forces-export.csv",
              "--case-preset", "1", kDefault});
    EXPECT_EQ(tension.status, 0);
    EXPECT_NE(tension.err.find("column-forces-export.csv: строка 6: растяжение — не проверяется"),
              std::string::npos)
        << tension.err;
    EXPECT_EQ(tension.out.find("WIND"), std::string::npos);
}

TEST(ReportToolCases, AHeaderNamingOtherUnitsThanChosenIsAnError) {
    const ToolRun r = Tool({"--cases", VERTAN_SOURCE_DIR "/tests/fixtures/cases/tonnes.csv",
                            "--case-units", "кН,кН·м", kDefault});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("tonnes.csv: В заголовке файла силы в «т», а выбраны «кН»"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("9 ПРОВЕРКА"), std::string::npos);
}

TEST(ReportToolCases, BadArgumentsAreUsageErrors) {
    EXPECT_EQ(Tool({"--case-units", "кг,кг*м", kDefault}).status, 2);
    EXPECT_EQ(Tool({"--case-units", "т", kDefault}).status, 2);
    EXPECT_EQ(Tool({"--case-signs", "3", kDefault}).status, 2);
    EXPECT_EQ(Tool({"--cases", kDefault}).status, 2);
    const ToolRun missing = Tool({"--cases", "/nonexistent/cases.csv", kDefault});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/nonexistent/cases.csv"), std::string::npos);
}

// --help in Russian: beside the option names and the values typed as they stand, no Latin
// word (the placeholders are Russian too).
TEST(ReportTool, HelpIsInRussian) {
    const ToolRun r = Tool({"--help"});
    ASSERT_EQ(r.status, 0);
    std::string rest = std::regex_replace(r.err, std::regex("--?[a-z-]+|vertan-report"), "");
    for (const char* typed : {"profile+da+counts",
                              "profile+da",
                              "profile",
                              "epsilon_b2",
                              "Est",
                              "Eb1",
                              "Ry",
                              "Rb",
                              "Eb",
                              "Rsc",
                              "Rs",
                              "Es",
                              "kmax",
                              "ndm",
                              "both",
                              ".png",
                              ".pdf",
                              ".json",
                              ".dxf",
                              ".odt",
                              ".Vertan"})
        for (std::size_t at; (at = rest.find(typed)) != std::string::npos;)
            rest.erase(at, std::string(typed).size());
    std::smatch latin;
    EXPECT_FALSE(std::regex_search(rest, latin, std::regex("[A-Za-z]+"))) << latin.str() << "\n"
                                                                          << r.err;
}

// Every option --help names is described in both manual pages and in the README's synopsis.
TEST(ReportTool, ManualPagesAndTheReadmeListEveryOptionOfTheHelp) {
    const std::string help = Tool({"--help"}).err;
    const std::string readme = ReadFile(VERTAN_SOURCE_DIR "/README.md");
    const std::string pages[] = {ReadFile(VERTAN_SOURCE_DIR "/resources/man/vertan-report.1"),
                                 ReadFile(VERTAN_SOURCE_DIR "/resources/man/vertan-report.ru.1")};
    const std::regex option("--[a-z][a-z-]*");
    int options = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it, ++options) {
        const std::string name = it->str();
        std::string roff;  // a hyphen in a manual page is written \-
        for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(readme.find("[" + name), std::string::npos) << name << " in README.md";
        std::string pattern;  // the roff text as a regular expression
        for (char c : roff) pattern += c == '\\' ? std::string("\\\\") : std::string(1, c);
        const std::regex described("\\.TP\n\\.B[IR]? [^\n]*" + pattern + "[ \"\n]");
        for (const std::string& page : pages) {
            EXPECT_NE(page.find(".RB [ " + roff), std::string::npos) << name << " in SYNOPSIS";
            EXPECT_TRUE(std::regex_search(page, described)) << name << " among the OPTIONS";
        }
    }
    EXPECT_GE(options, 11);
}

}  // namespace
}  // namespace vertan

namespace vertan {
namespace {

// --section-dxf writes the opened project's section; the build without the DXF library refuses
// it, and it takes one project only.
TEST(ReportTool, SectionDxfWritesTheDrawingOrSaysWhyNot) {
    const testing::TempFolder folder;
    const std::string path = (folder.path() / "сечение.dxf").string();
    std::ostringstream out, err;
    const SectionImageWriter writeDxf = SectionDxfFileWriter();
    const int status =
        RunReportTool({"--section-dxf", path, kDefault}, ',', nullptr, out, err, {}, {}, writeDxf);
    if (!writeDxf) {
        EXPECT_EQ(status, 2);
        EXPECT_NE(err.str().find("--section-dxf недоступен"), std::string::npos) << err.str();
        return;
    }
    EXPECT_EQ(status, 0) << err.str();
    const std::string dxf = ReadFile(path);
    EXPECT_TRUE(dxf.find("AC1015") != std::string::npos && dxf.ends_with("EOF\n"));
    EXPECT_EQ(out.str(), ReadFile(VERTAN_SOURCE_DIR "/tests/fixtures/default-report.txt"));

    std::ostringstream out2, err2;
    EXPECT_EQ(RunReportTool({"--section-dxf", "/нет/такой/папки/с.dxf", kDefault}, ',', nullptr,
                            out2, err2, {}, {}, writeDxf),
              1);
    EXPECT_NE(err2.str().find("/нет/такой/папки/с.dxf"), std::string::npos) << err2.str();

    const ToolRun two = Tool({"--section-dxf", path, kDefault, kDefault});
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.err.find("--section-dxf работает с одним файлом проекта"), std::string::npos);
}

}  // namespace
}  // namespace vertan

namespace vertan {
namespace {

// --pdf-frame asks the PDF writer for the framed sheets; alone it is a usage error.
TEST(ReportTool, PdfFrameAsksForTheFramedDocument) {
    std::vector<bool> framed;
    const ReportDocumentWriter record = [&](const ReportSnapshot& s, const std::string&) {
        framed.push_back(s.framed);
    };
    std::ostringstream out, err;
    EXPECT_EQ(RunReportTool({"--pdf", "a.pdf", "--pdf-frame", kDefault}, ',', nullptr, out, err, {},
                            record, {}, record),
              0);
    EXPECT_EQ(RunReportTool({"--pdf", "a.pdf", "--pdf-frame", "--odt", "a.odt", kDefault}, ',',
                            nullptr, out, err, {}, record, {}, record),
              0);
    EXPECT_EQ(RunReportTool({"--pdf", "a.pdf", kDefault}, ',', nullptr, out, err, {}, record), 0);
    EXPECT_EQ(framed, (std::vector<bool>{true, true, false, false}));
    const ToolRun alone = Tool({"--pdf-frame", kDefault});
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("--pdf-frame действует только с --pdf"), std::string::npos);
}

}  // namespace
}  // namespace vertan

namespace vertan {
namespace {

TEST(ReportToolNdm, TheCaseSectionFollowsTheDeformationSectionAsTen) {
    const ToolRun r =
        Tool({"--ndm", "--cases", VERTAN_SOURCE_DIR "/tests/fixtures/cases/semicolon-header.csv",
              VERTAN_SOURCE_DIR "/examples/default.Vertan"});
    const std::size_t ndm = r.out.find("\n9 ПРОВЕРКА ПО НЕЛИНЕЙНОЙ ДЕФОРМАЦИОННОЙ МОДЕЛИ.\n");
    const std::size_t cases = r.out.find("\n10 ПРОВЕРКА ПО СОЧЕТАНИЯМ НАГРУЗОК.\n");
    ASSERT_NE(ndm, std::string::npos);
    ASSERT_NE(cases, std::string::npos);
    EXPECT_LT(ndm, cases);
    EXPECT_EQ(r.out.find("\n9 ПРОВЕРКА ПО СОЧЕТАНИЯМ"), std::string::npos);
}

}  // namespace
}  // namespace vertan
