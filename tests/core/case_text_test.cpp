// Case files from spreadsheets and analysis programs: encodings, separators, headers, quoted
// names and rows that cannot be read; the export file; the project-file block.
#include "project/case_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "project/case_block.h"
#include "project/force_table.h"
#include "util/errors.h"

namespace vertan {
namespace {

// Binary mode keeps the byte order mark, the line ends and the Cp1251 bytes exactly as stored,
// which the encoding tests depend on. A file that cannot be opened yields an empty string rather
// than an error, so a wrong name shows up as failed comparisons in the test.
std::string Fixture(const std::string& name) {
    std::ifstream in(VERTAN_SOURCE_DIR "/tests/fixtures/cases/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one fixture file must give: the properties found while splitting the text, then the rows
// and problems found while reading cases from it.
struct ImportCase {
    const char* file;
    TextEncoding encoding;
    char separator;
    bool header;
    std::vector<LoadCase> rows;
    std::vector<std::string> problems;
};

TEST(CaseFileImport, ReadsAwkwardFilesAndNamesEveryLineItLeavesOut) {
    const ImportCase table[] = {
        {"semicolon-header.csv",
         TextEncoding::Utf8,
         ';',
         true,
         {{"Сочетание 1", "7700,0", "490,5", "196,2", 0},
          {"Ветер; слева \"А\"", "-1200,5", "15", "-3,25", 1},
          {"Кран", "300", "20", "10", 1}},
         {"строка 5: N «12x» — не число"}},
        {"tab-cp1251.txt",
         TextEncoding::Cp1251,
         '\t',
         false,
         {{"Сочетание 1", "7700.0", "490.5", "196.2", 0}, {"Ветер", "-1200.5", "15", "-3.25", 1}},
         {"строка 3: длительность «7» не распознана (0, 1, «Продолжительная» или "
          "«Непродолжительная»)"}},
        {"comma-bom.csv",
         TextEncoding::Utf8WithBom,
         ',',
         true,
         {{"A1", "7700.0", "490.5", "196.2", 1},
          {"B, wind", "100", "2.5", "0", 1},
          {"C", "1e3", "0", "0", 1}},
         {}},
        {"short-rows.csv",
         TextEncoding::Utf8,
         ';',
         false,
         {{"b", "1", "2", "3", 1}},
         {"строка 2: кавычка не закрыта", "строка 1: нет столбца Mz"}},
    };
    for (const ImportCase& t : table) {
        SCOPED_TRACE(t.file);
        // Reading takes two steps: the split settles the encoding and separator, and CasesFromText
        // then decides on the header and turns the cells into cases.
        const DelimitedText text = SplitDelimitedText(Fixture(t.file));
        EXPECT_EQ(text.encoding, t.encoding);
        EXPECT_EQ(text.separator, t.separator);
        const CaseImport read = CasesFromText(text, CaseColumns{}, 1);
        EXPECT_EQ(read.headerSkipped, t.header);
        EXPECT_EQ(read.rows, t.rows);
        EXPECT_EQ(read.problems, t.problems);
        // In these files every problem stands for exactly one row left out, so the two counts
        // agree.
        EXPECT_EQ(read.unreadRows, t.problems.size());
    }
}

// A ';' file in which one line holds a tab and one was written with tabs: the header decides
// the separator, the other 18 rows are read, and both lines are named and counted, not left
// out in silence (a tab found first once cut the whole file with tabs).
TEST(CaseFileImport, TheHeaderDecidesTheSeparatorAndLinesThatDoNotFitAreCounted) {
    std::string file = "Название;N, кН;My, кН·м;Mz, кН·м\n";
    for (int i = 1; i <= 20; ++i) {
        const std::string n = std::to_string(i);
        // This row still has four fields when cut at ';', yet it is expected to be left out
        // because of the tab inside its name.
        if (i == 5)
            file += "c5\tпримечание;7700;490,5;196,2\n";
        else if (i == 9)
            file += "c9\t7700\t490,5\t196,2\n";
        else
            file += "c" + n + ";" + n + "00;1;2\n";
    }
    const DelimitedText text = SplitDelimitedText(file);
    EXPECT_EQ(text.separator, ';');
    const CaseImport read = CasesFromText(text, CaseColumns{}, 0);
    EXPECT_TRUE(read.headerSkipped);
    EXPECT_EQ(read.rows.size(), 18u);
    EXPECT_EQ(read.unreadRows, 2u);
    ASSERT_EQ(read.problems.size(), 2u);
    EXPECT_EQ(read.problems[0],
              "строка 10: разделитель «табуляция» вместо «;», как в первой строке");
    EXPECT_EQ(read.problems[1].rfind("строка 6: ", 0), 0u) << read.problems[1];
    // Without a header the first row decides.
    EXPECT_EQ(SplitDelimitedText("a;1;2;3\nb\t1\t2\t3\n").separator, ';');
}

// One row more than kMaxLoadCases is written, without a header, so the table must be exactly full
// and the single extra row must be counted rather than dropped silently.
TEST(CaseFileImport, RowsBeyondTheLimitAreCountedAsNotRead) {
    std::string file;
    for (std::size_t i = 0; i < kMaxLoadCases + 1; ++i) file += "c;" + std::to_string(i) + ";0;0\n";
    const CaseImport read = CasesFromText(SplitDelimitedText(file), CaseColumns{}, 0);
    EXPECT_EQ(read.rows.size(), kMaxLoadCases);
    EXPECT_EQ(read.unreadRows, 1u);
}

TEST(CaseFileImport, ColumnsCanBeChosen) {
    const DelimitedText text = SplitDelimitedText("1;x;10;20;30\n2;y;11;21;31\n");
    // Column numbers start at 0 and are given as name, N, My, Mz, duration. In "1;x;10;20;30" the
    // name is column 1 (x), N is column 4 (30), My is column 3 (20) and Mz is column 2 (10). The
    // -1 says that there is no duration column, so both rows take the 0 passed as the last
    // argument below.
    CaseColumns columns{1, 4, 3, 2, -1};
    const CaseImport read = CasesFromText(text, columns, 0);
    EXPECT_EQ(read.rows,
              (std::vector<LoadCase>{{"x", "30", "20", "10", 0}, {"y", "31", "21", "11", 0}}));
}

// The first name has spaces at both ends and the second holds the separator and quotes, so the
// table survives only if the export quotes such names and the import leaves their contents alone.
TEST(CaseFileExport, ReadsBackAsTheSameTable) {
    const LoadCaseTable table{
        CaseSigns::Magnitudes,
        {{"  с пробелами ", "1,5", "2", "3", 0}, {"Ветер; \"А\"", "-7", "0", "1e2", 1}}};
    const CaseResultCells r{"0,500", "обеспечена"};
    const std::string csv = CasesToCsv(table, {r, r});
    // The file has to open with the three bytes of the UTF-8 byte order mark.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The line break at the front ties the match to the start of a row. Since ';' separates the
    // cells, 1,5 needs no quotes in spite of its comma.
    EXPECT_NE(csv.find("\r\n1;\"  с пробелами \";1,5;2;3;Продолжительная;0,500;обеспечена\r\n"),
              std::string::npos);
    // The exported rows begin with a running number in column 0, so the name is read from column 1
    // and the duration from column 5.
    const CaseImport back = CasesFromText(SplitDelimitedText(csv), CaseColumns{1, 2, 3, 4, 5}, 0);
    EXPECT_TRUE(back.problems.empty());
    EXPECT_EQ(back.rows, table.rows);
}

// Long-term parts are exported after the results and the import finds them by the header.
TEST(CaseFileExport, LongTermPartsReadBackThroughTheImport) {
    // The second case has no long-term part, so its three extra cells must come back as absent and
    // not as zeros.
    const LoadCaseTable table{
        CaseSigns::Magnitudes,
        {{"a", "7700", "490,5", "196,2", 0, "5000", "300", "120"}, {"b", "1", "2", "3", 1}}};
    // No results are passed, yet the kmax and verdict columns stay in the header, so the long-term
    // columns keep their place after them.
    const std::string csv = CasesToCsv(table, {});
    EXPECT_NE(csv.find("kmax;Вывод;Nl, кН;Myl, кН·м;Mzl, кН·м\r\n1;a;"), std::string::npos);
    ForceTable forces = ReadForceTable(SplitDelimitedText(csv), {});
    ASSERT_FALSE(forces.stop);
    EXPECT_EQ(CasesFromForceTable(forces, 0).rows, table.rows);
}

// A quoted load with tabs around it (found by the fuzz target) is kept without them: the tabs
// would split it again in the exported file, which then read back as nothing.
TEST(CaseFileExport, ALoadQuotedWithTabsReadsBack) {
    // The comma is the separator here, so the tabs inside the quotes belong to the load cell
    // itself.
    const CaseImport read =
        CasesFromText(SplitDelimitedText("Имя,N,My,Mz\nC,\"\t\t1e3\t\",0,0\n"), CaseColumns{}, 1);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].Nx, "1e3");
    const LoadCaseTable table{CaseSigns::Magnitudes, read.rows};
    const CaseImport back =
        CasesFromText(SplitDelimitedText(CasesToCsv(table, {})), CaseColumns{1, 2, 3, 4, 5}, 0);
    EXPECT_EQ(back.rows, table.rows);
}

// A header is recognised by a text cell standing above a number, as N above 1. With 1 in both rows
// of that column the first row is data, even though its name cell reads like a heading.
TEST(CaseClipboard, CellsRoundTripAndAHeaderIsRecognised) {
    const std::vector<std::vector<std::string>> cells = {{"a", "1,5"}, {"b", "2.5"}};
    EXPECT_EQ(CellsFromClipboard(CellsToClipboard(cells)), cells);
    EXPECT_TRUE(PastedHeader({{"Имя", "N"}, {"a", "1"}}, 0));
    EXPECT_FALSE(PastedHeader({{"Имя", "1"}, {"a", "1"}}, 0));
    EXPECT_FALSE(PastedHeader({{"Имя"}, {"a"}}, 0));  // names only: nothing to tell by
    EXPECT_FALSE(PastedHeader({{"N"}}, 1));           // one row is always data
}

// The block's lines as they stand after 58 other lines of a file: its first line is line 60.
LoadCaseTable FromBlock(const std::vector<std::string>& body) {
    std::vector<std::string> file(58, "0");
    file.push_back("[Сочетания нагрузок]");
    file.insert(file.end(), body.begin(), body.end());
    return CaseTableFromBlock(
        BlockLines(file, 58, body.size(), "Сочетания нагрузок", "проект.Vertan"));
}

// An entirely default table writes no block at all, while a table without rows but with a chosen
// sign rule still writes its one line, so that the choice is not lost.
TEST(CaseBlock, WritesNothingForAnEmptyTableAndReadsBackWhatItWrites) {
    EXPECT_FALSE(CaseBlockBody({}));
    EXPECT_EQ(CaseBlockBody({CaseSigns::CompressionPositive, {}}), std::vector<std::string>{"2"});
    // The second case has an empty name, a load that is not a number and an empty load. The block
    // must keep them as typed, since unfinished input has to survive saving.
    const LoadCaseTable table{CaseSigns::CompressionNegative,
                              {{"a", "1", "2", "3", 1}, {"", "x", "", "0", 0}}};
    EXPECT_EQ(FromBlock(*CaseBlockBody(table)), table);
    // Tabs separate the fields of a block line, so a name containing one is refused at writing; it
    // would otherwise read back as an extra field.
    EXPECT_THROW(CaseBlockBody({CaseSigns::Magnitudes, {{"a\tb", "1", "2", "3", 0}}}), FileError);
}

// A case with a long-term part takes three more fields; the cases without one keep their five.
TEST(CaseBlock, ALongTermPartTakesThreeMoreFields) {
    const LoadCaseTable table{CaseSigns::Magnitudes,
                              {{"a", "1", "2", "3", 1, "0,5", "1", "0"}, {"b", "1", "2", "3", 0}}};
    const std::vector<std::string> body = *CaseBlockBody(table);
    // The first line is the code of the sign rule. Each case then gives its name, three loads and
    // duration, and only the first adds its three long-term values, including the "0", which
    // counts as a value and is not left out.
    EXPECT_EQ(body, (std::vector<std::string>{"0", "a\t1\t2\t3\t1\t0,5\t1\t0", "b\t1\t2\t3\t0"}));
    EXPECT_EQ(FromBlock(body), table);
    // Six fields fit neither the short form of five nor the long form of eight.
    EXPECT_THROW(FromBlock({"0", "a\t1\t2\t3\t1\t0,5"}), FileError);
}

// Here 0 means long-term and 1 short-term. The rows show that letter case and surrounding spaces
// do not matter and that single letters are accepted, but a cut-off word such as "длит" is not.
// Unknown text gives no value instead of 0, which would pass for a long-term load.
TEST(CaseDuration, ExportedWordsReadAsDurations) {
    const std::pair<const char*, std::optional<int>> table[] = {{"0", 0},
                                                                {"1", 1},
                                                                {"Продолжительная", 0},
                                                                {"непродолжительная", 1},
                                                                {"длительная", 0},
                                                                {"Кратковременная", 1},
                                                                {"Д", 0},
                                                                {"К", 1},
                                                                {" к ", 1},
                                                                {"2", std::nullopt},
                                                                {"длит", std::nullopt},
                                                                {"", std::nullopt}};
    for (const auto& [text, duration] : table)
        EXPECT_EQ(CaseDurationFromText(text), duration) << text;
}

TEST(CaseBlock, ABrokenStructureNamesTheLine) {
    const struct {
        std::vector<std::string> body;
        const char* line;
    } table[] = {
        {{}, "строка 60"},
        {{"3"}, "строка 60"},
        {{"-1"}, "строка 60"},
        {{"0", "a\t1\t2\t3\t0", "a\t1\t2\t3"}, "строка 62"},
        {{"0", "a\t1\t2\t3\t0\t"}, "строка 61"},
        {{"0", "a\t1\t2\t3\t0\t1\t2\t3\t4"}, "строка 61"},
        {{"0", "a\t1\t2\t3\tx"}, "строка 61"},
    };
    for (const auto& t : table) {
        try {
            FromBlock(t.body);
            // Reached only when the broken block was accepted without an exception.
            ADD_FAILURE() << "accepted line " << t.line;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(t.line), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("проект.Vertan"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vertan
