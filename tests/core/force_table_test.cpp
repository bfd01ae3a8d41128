// Tables of forces as analysis programs and spreadsheets export them: units named in headers
// or taken from a preset, headers found by their names under title and units rows, element
// filters, thousands blanks, durations in their exported words, signs, long-term parts, and the
// contradictions that stop an import.
#include "project/force_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "project/force_units.h"

namespace vertan {
namespace {

// Feeds exported force tables, from fixture files or inline text, through the import in its order
// of steps: the text is split into cells, ReadForceTable finds the header, units and rows under
// the given settings, and CasesFromForceTable turns the result into load cases. A contradiction
// sets stop and yields no cases, whereas a row left out stays in the table with its reason.
// Further tests check the readers of units and numbers alone. Fixture reads in binary, so line
// ends and blanks reach the splitter unchanged.
std::string Fixture(const std::string& name) {
    std::ifstream in(VERTAN_SOURCE_DIR "/tests/fixtures/cases/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ForceImportSettings Preset(std::size_t preset, CaseSigns signs = CaseSigns::Magnitudes) {
    ForceImportSettings s;
    s.preset = preset;
    s.tableSigns = signs;
    return s;
}

struct AwkwardFile {
    const char* title;
    const char* file;
    ForceImportSettings settings;
    // Numbers are compared as texts, so the decimal sign and every digit count.
    std::vector<LoadCase> rows;                        // in kN and kN·m
    std::vector<std::pair<int, std::string>> skipped;  // line, why
    CaseUnits units;
};

// The long-term texts may be left out for a row without such parts. A row with only a long-term N
// carries "0" for both long-term moments instead.
LoadCase Row(const char* name, const char* n, const char* my, const char* mz, int duration,
             const char* nl = "", const char* myl = "", const char* mzl = "") {
    return {name, n, my, mz, duration, nl, myl, mzl};
}

// A tonne is taken as 9.80665 kN and the product is kept exactly: -91,775 t in the aligned file
// becomes -900,00530375 kN, and moments of 5 and 2 t·m become 49,03325 and 19,6133 kN·m. The three
// column-force cases read one file and differ only in tableSigns: magnitudes leave the tension row
// out, the negative convention keeps it as 150.5, and the positive one reverses N but not the
// moments.
TEST(ForceTable, AwkwardFilesGiveTheirRowsInKilonewtons) {
    // Elements are matched by their text. Rows of 13 and 14 are not lost: each comes back as
    // skipped, with its element named in the reason.
    ForceImportSettings element12 = Preset(2);
    element12.elements = {"12"};
    const AwkwardFile table[] = {
        {"tonnes named in the header",
         "tonnes.csv",
         Preset(0),
         {Row("Сочетание 1", "-9000,0530375", "490,3325", "196,133", 0)},
         {},
         {ForceUnit::Tonne, MomentUnit::TonneMetre}},
        {"column forces under a title and a units row, tension left out",
         "column-forces-export.csv",
         Preset(1),
         {Row("Story1, C1, сеч. 0, DEAD", "-7512.3", "-45.6", "12.3", 1),
          Row("Story1, C1, сеч. 3, DEAD", "-7480.1", "20.5", "-6.1", 1)},
         {{6, kCaseTensionText}},
         {}},
        {"column forces, compression negative in the table too",
         "column-forces-export.csv",
         Preset(1, CaseSigns::CompressionNegative),
         {Row("Story1, C1, сеч. 0, DEAD", "-7512.3", "-45.6", "12.3", 1),
          Row("Story1, C1, сеч. 3, DEAD", "-7480.1", "20.5", "-6.1", 1),
          Row("Story1, C1, сеч. 0, WIND", "150.5", "80", "4", 1)},
         {},
         {}},
        {"column forces, compression positive in the table",
         "column-forces-export.csv",
         Preset(1, CaseSigns::CompressionPositive),
         {Row("Story1, C1, сеч. 0, DEAD", "7512.3", "-45.6", "12.3", 1),
          Row("Story1, C1, сеч. 3, DEAD", "7480.1", "20.5", "-6.1", 1),
          Row("Story1, C1, сеч. 0, WIND", "-150.5", "80", "4", 1)},
         {},
         {}},
        {"element forces of three elements, one taken, tonnes by the preset",
         "element-forces-three-elements.txt",
         element12,
         {Row("эл. 12, сеч. 1, РСН 5", "-900,00530375", "49,03325", "19,6133", 1),
          Row("эл. 12, сеч. 2, РСН 5", "-887,501825", "39,2266", "14,709975", 1)},
         {{4, "элемент «13» не выбран"}, {5, "элемент «14» не выбран"}},
         {ForceUnit::Tonne, MomentUnit::TonneMetre}},
        {"element forces aligned with blanks, one element taken",
         "element-forces-aligned.txt",
         element12,
         {Row("эл. 12, сеч. 1, РСН 5", "-900,00530375", "49,03325", "19,6133", 1),
          Row("эл. 12, сеч. 2, РСН 5", "-887,501825", "39,2266", "14,709975", 1)},
         {{4, "элемент «13» не выбран"}, {5, "элемент «14» не выбран"}},
         {ForceUnit::Tonne, MomentUnit::TonneMetre}},
        {"long-term parts in extra columns",
         "long-term-columns.csv",
         Preset(0),
         {Row("Полная с длительной", "7700", "490,5", "196,2", 1, "5000", "300", "120"),
          Row("Без длительной", "3000", "100", "50", 0),
          Row("Только Nl", "3000", "100", "50", 0, "2000", "0", "0")},
         {},
         {}},
        {"thousands blanks and exported durations",
         "thousands-and-durations.csv",
         Preset(0),
         {Row("пробел", "-7512,3", "1200", "0", 0), Row("неразрывный", "-7512,3", "1200.5", "0", 1),
          Row("узкий", "-7512.3", "12", "0", 0), Row("миллион", "1234567,5", "0", "0", 1)},
         {{6, "N «-75 12,3» — не число"}},
         {}},
    };
    for (const AwkwardFile& f : table) {
        SCOPED_TRACE(f.title);
        ForceTable read = ReadForceTable(SplitForceText(Fixture(f.file)), f.settings);
        // A stop ends the whole test, the remaining files included. The message is evaluated only
        // on failure, so an empty optional is not dereferenced.
        ASSERT_FALSE(read.stop) << *read.stop;
        const CaseImport cases = CasesFromForceTable(read, 1);
        EXPECT_EQ(cases.rows, f.rows);
        EXPECT_EQ(read.units, f.units);
        std::vector<std::pair<int, std::string>> skipped;
        // An empty reason marks a taken row. Skipped rows are gathered in table order, so the
        // order of the reported lines is checked along with their numbers.
        for (const ForceRow& r : read.rows)
            if (!r.skipped.empty()) skipped.emplace_back(r.line, r.skipped);
        EXPECT_EQ(skipped, f.skipped);
        // The preview shows every taken row exactly as it is imported.
        std::vector<LoadCase> shown;
        for (const ForceRow& r : read.rows)
            if (r.skipped.empty()) shown.push_back(r.converted);
        EXPECT_EQ(shown, f.rows);
    }
}

// Commas of a CSV file and blanks of an aligned table: each is cut where it separates cells.
TEST(ForceTable, AlignedTablesAreCutAtTheirBlanks) {
    // The padding between columns gives no empty cells, and the comma in «-91,775» stays a decimal
    // sign because this table is cut at blanks.
    EXPECT_EQ(SplitForceText(Fixture("element-forces-aligned.txt")).rows[1],
              (std::vector<std::string>{"12", "1", "5", "-91,775", "0", "5", "1", "2", "0"}));
    const DelimitedText csv = SplitForceText(Fixture("column-forces-export.csv"));
    EXPECT_EQ(csv.separator, ',');
    EXPECT_EQ(csv.rows[1].size(), 11u);
    // A separator passed in replaces the detection: with a blank chosen, the semicolon stays
    // inside its cell.
    EXPECT_EQ(SplitForceText("a b;c\n", ' ').rows[0], (std::vector<std::string>{"a", "b;c"}));
    // The comma must win over the blank in the name; a cut at blanks would give two cells instead
    // of four.
    EXPECT_EQ(SplitForceText("Wind left,100,2.5,0\n").rows[0].size(), 4u);
}

TEST(ForceTable, TheElementListAndTheHeaderAreReported) {
    const ForceTable read =
        ReadForceTable(SplitDelimitedText(Fixture("element-forces-three-elements.txt")), Preset(2));
    // Element 12 has two rows but is listed once, and the elements stand in the order of the file.
    EXPECT_EQ(read.elements, (std::vector<std::string>{"12", "13", "14"}));
    // Header lines count from 1, while the rows of the split text are indexed from 0.
    EXPECT_EQ(read.headerLine, 1);
    EXPECT_EQ(read.unitsFrom, UnitsSource::Preset);
    // The trailing underscore is needed because export is a C++ keyword.
    const ForceTable export_ =
        ReadForceTable(SplitDelimitedText(Fixture("column-forces-export.csv")), Preset(1));
    EXPECT_EQ(export_.headerLine, 2);
    EXPECT_EQ(export_.unitsFrom, UnitsSource::Header);
    // The tension row is among the three: under these settings it is skipped, yet it remains in
    // rows.
    EXPECT_EQ(export_.rows.size(), 3u);  // the units row is not a row of forces
}

struct Contradiction {
    const char* title;
    std::string text;
    // Without a value no units were chosen and the header decides. CaseUnits{} is a real choice,
    // kilonewtons, and so can contradict a header in tonnes.
    std::optional<CaseUnits> units;
    std::string message;
};

TEST(ForceTable, AContradictionStopsTheImport) {
    const Contradiction table[] = {
        {"header tonnes, kN chosen", Fixture("tonnes.csv"), CaseUnits{},
         "В заголовке файла силы в «т», а выбраны «кН»: выберите единицы файла."},
        {"header kN·m, t·m chosen", "Название;N;My, kN-m;Mz\na;1;2;3\n",
         CaseUnits{ForceUnit::Tonne, MomentUnit::TonneMetre},
         "В заголовке файла моменты в «кН·м», а выбраны «т·м»: выберите единицы файла."},
        {"a unit nobody knows", "N, kgf;My;Mz\n1;2;3\n", std::nullopt,
         "Единица «kgf» в заголовке столбца N не распознана: выберите единицы файла."},
        {"two moment units", "N;My, кН·м;Mz, т·м\n1;2;3\n", std::nullopt,
         "Заголовок файла называет разные единицы моментов: «кН·м» и «т·м»."},
        {"text where N is expected", "a;b;c;d\nx;y;1;2\nz;w;3;4\n", std::nullopt,
         "В столбце N (столбец 2 «b») нет ни одного числа: проверьте, какой столбец что содержит."},
    };
    for (const Contradiction& c : table) {
        SCOPED_TRACE(c.title);
        ForceImportSettings s;
        s.units = c.units;
        ForceTable read = ReadForceTable(SplitDelimitedText(c.text), s);
        // The message is read through the optional on the next line, so a missing stop has to end
        // the test first.
        ASSERT_TRUE(read.stop);
        EXPECT_EQ(*read.stop, c.message);
        // Asking a stopped table for cases is allowed and gives none, so rows read before the
        // contradiction cannot slip into the project.
        EXPECT_TRUE(CasesFromForceTable(read, 0).rows.empty());
    }
}

TEST(ForceTable, ChosenColumnsAndUnitsOverrideTheFile) {
    ForceImportSettings s;
    s.units = CaseUnits{ForceUnit::Meganewton, MomentUnit::MeganewtonMetre};
    // Column indexes count from 0, though messages count columns from 1. N is taken from «7,5» and
    // My from «0,5», which in meganewtons give 7500 and 500; Mz is not chosen and still reads the
    // fourth cell, 1 giving 1000.
    s.columns[static_cast<int>(ForceField::Nx)] = 2;
    s.columns[static_cast<int>(ForceField::My)] = 1;
    ForceTable read = ReadForceTable(SplitDelimitedText("a;0,5;7,5;1\n"), s);
    ASSERT_FALSE(read.stop);
    EXPECT_EQ(CasesFromForceTable(read, 0).rows,
              (std::vector<LoadCase>{Row("a", "7500", "500", "1000", 0)}));
}

struct UnitText {
    const char* text;
    std::optional<ForceUnit> force;
    std::optional<MomentUnit> moment;
};

// No text is both a force and a moment unit, and a text that is neither gives no value from either
// reader. Cyrillic and Latin letters are both accepted, as are a dot, an asterisk, a hyphen or
// nothing between the force and the metre.
TEST(ForceUnits, UnitsAreReadAsHeadersWriteThem) {
    const UnitText table[] = {
        {"кН", ForceUnit::Kilonewton, {}},
        {"kN", ForceUnit::Kilonewton, {}},
        {"т", ForceUnit::Tonne, {}},
        {"тс", ForceUnit::Tonne, {}},
        {"T", ForceUnit::Tonne, {}},
        {"МН", ForceUnit::Meganewton, {}},
        {"kN-m", {}, MomentUnit::KilonewtonMetre},
        {"кН·м", {}, MomentUnit::KilonewtonMetre},
        {"кНм", {}, MomentUnit::KilonewtonMetre},
        {"тс*м", {}, MomentUnit::TonneMetre},
        {"T*m", {}, MomentUnit::TonneMetre},
        {"Т·М", {}, MomentUnit::TonneMetre},
        {"MN-m", {}, MomentUnit::MeganewtonMetre},
        {"kgf", {}, {}},
        {"м", {}, {}},
    };
    for (const UnitText& u : table) {
        SCOPED_TRACE(u.text);
        EXPECT_EQ(ForceUnitFromText(u.text), u.force);
        EXPECT_EQ(MomentUnitFromText(u.text), u.moment);
    }
    // The pair is a force unit, a comma and a moment unit. A lone force unit fails, and so does a
    // second force unit in the place of the moment.
    EXPECT_EQ(CaseUnitsFromText("т,т*м"), (CaseUnits{ForceUnit::Tonne, MomentUnit::TonneMetre}));
    EXPECT_FALSE(CaseUnitsFromText("т"));
    EXPECT_FALSE(CaseUnitsFromText("т,т"));
}

// Blanks are dropped only where they part groups of thousands: one to three digits first, then
// exactly three in each group. So «12 345» is read, while «75 12», «1 2345» and «1234 567» are
// refused, as is a blank after the decimal sign.
TEST(ForceUnits, NumbersAreReadWithTheirThousandsBlanks) {
    // The literals with byte escapes are split because a hexadecimal escape would otherwise take
    // the digits after it as its own.
    const std::pair<const char*, std::optional<std::string>> table[] = {
        {"-7 512,3", "-7512,3"},
        {"1 234 567.25", "1234567.25"},
        {"\xE2\x88\x92"
         "5",
         "-5"},
        {"12 345", "12345"},
        {" 7 ", "7"},
        {"1e3", "1e3"},
        {"75 12", std::nullopt},
        {"1 2345", std::nullopt},
        {"1234 567", std::nullopt},
        {"1,5 5", std::nullopt},
        {"", std::nullopt},
        {"- 5", std::nullopt},
        {"\xC2\xA0", std::nullopt},
        {"\xC2\xA0"
         "12\xC2\xA0",
         "12"},
        {"\t5", "5"},
    };
    for (const auto& [text, plain] : table) {
        SCOPED_TRACE(text);
        // The result is still text: the comma or point stays as written, the typographic minus
        // becomes a hyphen, and outer blanks, non-breaking ones included, are trimmed.
        EXPECT_EQ(PlainNumberText(text), plain);
    }
}

}  // namespace
}  // namespace vertan
