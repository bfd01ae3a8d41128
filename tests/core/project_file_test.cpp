// The project file: the 58 fixed lines and the spacings, written and read back, and what a
// damaged file does to the project it is read into.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "project/text_file.h"
#include "session/section_picture.h"
#include "support/temp_folder.h"
#include "util/errors.h"

namespace vertan {
namespace {

using Lines = std::vector<std::string>;

// Derives the values from the input first and lays out the section second, the same order as in
// DefaultProject. The section update may throw ConversionError, as it does for a bar list without
// a selection, and that error passes through to the caller.
void Refresh(ProjectState& p) {
    p.Recompute();
    UpdateSectionAndPicture(p, nullptr);
}

// The project as New leaves it, with 3 bars in the outer row and 3 rows.
ProjectState NewProject(char separator = ',') {
    ProjectState p;
    p.decimalSeparator = separator;
    // Only the input is handed over, so box texts such as "700,0" come out the same for either
    // separator. The separator shows in the spacings, which are formatted when the project is
    // written.
    ApplyNewDefaults(p.input);
    Refresh(p);
    return p;
}

// Open: New first, then the file's lines, then the section update.
ProjectState Opened(const Lines& lines, char separator = ',') {
    ProjectState p = NewProject(separator);
    ReadProjectLines(p, lines, "проект.Vertan");
    // Reading alone keeps the stored gaps. This step replaces them with even ones when
    // CheckBox_step is on, and brings the lists and the layout in line with the counts just read.
    Refresh(p);
    return p;
}

// 4 bars in the outer row and 5 rows at the user's distances (spans 700 − 2·60 = 580).
void UseCustomSpacing(ProjectState& p) {
    // These are list positions, not counts. The lists start at "2", so position 2 means 4 bars and
    // position 3 means 5 rows.
    p.input.CB_n_col.remembered = 2;
    p.input.CB_n_row.remembered = 3;
    // With the box cleared, Refresh keeps the gaps set below. Left on, it would replace them with
    // 580 / 3 and 580 / 4.
    p.input.CheckBox_step = false;
    p.spacing.customY = p.spacing.customZ = true;
    // There is one gap fewer than bars: 200 + 180 + 200 = 580 over 3 gaps, and 162.5 + 127.5 +
    // 127.5 + 162.5 = 580 over 4. The two directions share no value, so mixing them up shows.
    p.spacing.gapY[0] = p.spacing.gapY[2] = 200;
    p.spacing.gapY[1] = 180;
    p.spacing.gapZ[0] = p.spacing.gapZ[3] = 162.5;
    p.spacing.gapZ[1] = p.spacing.gapZ[2] = 127.5;
    Refresh(p);
}

// The Б series "40Б1", steel after the first standard, short-term loads, other concrete.
void UseBSeriesShortTerm(ProjectState& p) {
    p.input.CB_class_betona = 6;
    p.input.CB_vlazhnost = 2;
    p.input.ComboBox_type_dvutavr = kSeriesB;
    // Takes no series argument, so the choice on the line above has to be made first.
    ShowSeries(p.input, p.steel);
    p.input.CB_steel_norm = 0;
    // The opposite of New's state, where the GOST list is visible and the SP list is not, so
    // reading New's lines over this project has to flip both flags.
    p.input.CB_steel_GOST_visible = false;
    p.input.CB_steel_SP_visible = true;
    p.input.CB_steel_SP = 4;
    p.input.RG_time_nagruzki = 1;
    p.input.CB_L0_Z = 4;
    p.input.ED_Nx = "5000,0";
    Refresh(p);
}

// A null `change` gives New's project as it is. The project is not refreshed after `change`, so a
// change that affects the layout must call Refresh itself. A plain function pointer accepts only
// lambdas without captures.
Lines Written(void (*change)(ProjectState&), char separator = ',') {
    ProjectState p = NewProject(separator);
    if (change) change(p);
    return WriteProjectLines(p);
}

const Lines kNewProjectLines = {
    "4",      "0",     "0,9",   "1",  "700,0",  "700,0", "0",     "2",      "1",  // 1–9
    "25",     "1",     "0",     "28", "1",      "0",     "75",    "1",      "1",  // 10–18
    "11",     "1",     "0",     "26", "1",      "0",     "24",    "1",      "0",  // 19–27
    "370,0 ", "1",     "40,0 ", "1",  "358,0 ", "1",     "25,0 ", "1",            // 28–35
    "2",      "2",     "1",     "2",  "0",      "0",     "1,0",   "3000,0",       // 36–43
    "1",      "1",     "1",     "2",  "40,0",   "60,0",  "60,0",                  // 44–50
    "7700,0", "196,2", "490,5", "0",  "0",      "1",     "1",     "1",            // 51–58
    "290",    "290",                                                              // gapY
    "290",    "290"};                                                             // gapZ

// Pins the layout to literal text. Round trips alone would still pass if the writer and the reader
// swapped the same two lines.
TEST(WriteProjectLines, NewProjectGivesTheSixtyTwoLinesOfTheLayout) {
    EXPECT_EQ(Written(nullptr), kNewProjectLines);
}

// Fields that New leaves equal, set apart so that a swap of two lines shows.
TEST(WriteProjectLines, EachFieldGoesToItsOwnLine) {
    // No Refresh follows the edits below, so the written lines show the fields exactly as set
    // here.
    ProjectState p = NewProject();
    ColumnInput& in = p.input;
    in.CB_gamma_b = 1;
    in.CB_vlazhnost = 0;
    in.ComboBox_type_dvutavr_enabled = false;
    in.series[kSeriesDB].enabled = false;
    in.ED_tst_enabled = false;
    in.CB_steel_GOST = 5;
    in.CB_steel_SP = 3;
    in.CB_gamma_m_st = 2;
    in.CB_L0_Z = 4;
    in.CB_L0_Y = 6;
    in.CB_class_armatura = 4;
    in.ED_a1 = "55,0";
    in.ED_a2 = "65,0";
    in.RG_time_nagruzki = 1;
    in.CheckBox_ext = false;
    const Lines lines = WriteProjectLines(p);
    // Line numbers count from 1, as in the file. Neighbours get different values: New has "1" on
    // both 57 and 58, and clearing CheckBox_ext alone must turn 57 into "0" and leave 58 at "1".
    const struct {
        int line;
        const char* text;
    } expected[] = {{2, "1"},     {4, "0"},  {7, "0"},  {9, "0"},  {23, "0"},
                    {24, "0"},    {29, "1"}, {31, "0"}, {37, "5"}, {39, "3"},
                    {41, "2"},    {44, "4"}, {45, "6"}, {47, "4"}, {49, "55,0"},
                    {50, "65,0"}, {54, "1"}, {55, "0"}, {57, "0"}, {58, "1"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.line);
        EXPECT_EQ(lines.at(e.line - 1), e.text);
    }
}

TEST(WriteProjectLines, FourBarsAndFiveRowsGiveThreePlusFourSpacingLines) {
    ProjectState p = NewProject();
    p.input.CB_n_col.remembered = 2;
    p.input.CB_n_row.remembered = 3;
    // Fills in the gaps for the new counts. CheckBox_step is still on, so the 580 span is divided
    // evenly.
    Refresh(p);
    const Lines lines = WriteProjectLines(p);
    // 58 fixed lines, 3 gaps between 4 bars and 4 gaps between 5 rows.
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[45], "3");  // CB_n_row: 5 rows
    EXPECT_EQ(lines[55], "2");  // CB_n_col: 4 bars
    // 580 / 3 to 15 significant digits, then 580 / 4.
    const Lines spacings(lines.begin() + 58, lines.end());
    EXPECT_EQ(spacings, (Lines{"193,333333333333", "193,333333333333", "193,333333333333", "145",
                               "145", "145", "145"}));
}

// Compares only the lines from 59 on, because the box texts before them keep the mark they were
// typed with. Whole gaps such as "200" carry no mark, so the fractional z gaps are what tell the
// two cases apart.
TEST(WriteProjectLines, SpacingsUseTheProjectsDecimalSeparator) {
    const Lines comma = Written(UseCustomSpacing);
    const Lines point = Written(UseCustomSpacing, '.');
    EXPECT_EQ(Lines(comma.begin() + 58, comma.end()),
              (Lines{"200", "180", "200", "162,5", "127,5", "127,5", "162,5"}));
    EXPECT_EQ(Lines(point.begin() + 58, point.end()),
              (Lines{"200", "180", "200", "162.5", "127.5", "127.5", "162.5"}));
}

using testing::Bytes;

class ProjectFileOnDisk : public ::testing::Test {
  protected:
    testing::TempFolder folder_;
    // Must stay below folder_: members are initialised in declaration order, and this one reads
    // the folder's path.
    const std::filesystem::path dir_ = folder_.path();
};

// Save, Open, Save again: the second file is the first, byte for byte.
TEST_F(ProjectFileOnDisk, SaveOpenSaveReproducesEveryByte) {
    const struct {
        const char* name;
        void (*change)(ProjectState&);
        char separator;
    } cases[] = {
        {"new project", nullptr, ','},
        {"custom spacing 4 x 5", UseCustomSpacing, ','},
        {"custom spacing, point locale", UseCustomSpacing, '.'},
        {"Б series, short-term loads", UseBSeriesShortTerm, ','},
        {"texts kept as typed",
         [](ProjectState& p) {
             // None of these has the form New gives its texts: a space between digits, a unit with
             // a leading space, a point for the comma. Opened refreshes the project with them in
             // place, so the section update must leave them untouched too.
             p.input.ED_Nx = "7 700";
             p.input.ED_Mz = " 196,2 кН";
             p.input.ED_gamma_bi = "0.9";
         },
         ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines first = Written(c.change, c.separator);
        WriteTextFileLines(dir_ / "первый.Vertan", first);
        const ProjectState p = Opened(ReadTextFileLines(dir_ / "первый.Vertan"), c.separator);
        WriteTextFileLines(dir_ / "второй.Vertan", WriteProjectLines(p));
        // The byte comparison also covers encoding and line ends, which the comparison of lines
        // after it cannot see.
        EXPECT_EQ(Bytes(dir_ / "второй.Vertan"), Bytes(dir_ / "первый.Vertan"));
        EXPECT_EQ(WriteProjectLines(p), first);
    }
}

// The shipped examples are files as the program writes them: opening and saving one again
// changes no byte, and the default example is what New saves.
TEST_F(ProjectFileOnDisk, ExamplesOpenAndSaveUnchanged) {
    const std::filesystem::path examples = std::filesystem::path(VERTAN_SOURCE_DIR) / "examples";
    WriteTextFileLines(dir_ / "new.Vertan", kNewProjectLines);
    EXPECT_EQ(Bytes(examples / "default.Vertan"), Bytes(dir_ / "new.Vertan"));
    // A new example is checked here only once its name is added to this list.
    for (const char* name : {"default.Vertan", "custom-spacing.Vertan",
                             "b-series-short-term.Vertan", "large-section-12-rows.Vertan"}) {
        SCOPED_TRACE(name);
        const ProjectState p = Opened(ReadTextFileLines(examples / name));
        // Refresh records a failed constructive check in the status instead of throwing, so it has
        // to be asked for; the message then says which check stopped the example.
        EXPECT_EQ(p.status.failed, ConstructiveCheck::kNone) << p.status.message;
        WriteTextFileLines(dir_ / name, WriteProjectLines(p));
        EXPECT_EQ(Bytes(dir_ / name), Bytes(examples / name));
    }
}

TEST(ReadProjectLines, NewProjectReadBackRestoresTheSeriesListsAndTheirStates) {
    const Lines source = Written(UseBSeriesShortTerm);
    ProjectState p = NewProject();
    // Moves the project away from New first, so that the second read has something to undo:
    // another series, the other steel list and short-term loads.
    ReadProjectLines(p, source, "б.Vertan");
    ReadProjectLines(p, kNewProjectLines, "новый.Vertan");
    EXPECT_EQ(SeriesItemText(p.input, kSeriesK), "40К6");
    EXPECT_EQ(p.input.ComboBox_type_dvutavr, kSeriesK);
    for (int s = 0; s < kSeriesCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(p.input.series[s].visible, s == kSeriesK);
        EXPECT_TRUE(p.input.series[s].enabled);
    }
    EXPECT_EQ(p.input.ED_bst, "370,0 ");
    EXPECT_TRUE(p.input.CB_steel_GOST_visible);
    EXPECT_FALSE(p.input.CB_steel_SP_visible);
    EXPECT_EQ(p.input.RG_time_nagruzki, 0);
    EXPECT_EQ(WriteProjectLines(p), kNewProjectLines);
}

// Changing one fixed line changes exactly that line when the project is written again, so
// every line is read into the field it is written from.
TEST(ReadProjectLines, EveryFixedLineIsReadIntoTheFieldItIsWrittenFrom) {
    const std::set<int> textLines = {3, 5, 6, 28, 30, 32, 34, 42, 43, 48, 49, 50, 51, 52, 53};
    const std::set<int> flagLines = {9,  11, 12, 14, 15, 17, 18, 20, 21, 23, 24,
                                     26, 27, 29, 31, 33, 35, 38, 40, 57, 58};
    for (int line = 1; line <= kFixedProjectLines; ++line) {
        SCOPED_TRACE(line);
        Lines lines = kNewProjectLines;
        std::string& value = lines[line - 1];
        if (textLines.count(line))
            value = "1" + value;
        else if (flagLines.count(line))
            value = value == "1" ? "0" : "1";
        else if (line != 7)  // the section type has one item
            value = value == "0" ? "1" : "0";
        ProjectState p = NewProject();
        ReadProjectLines(p, lines, "x.Vertan");
        const Lines again = WriteProjectLines(p);
        EXPECT_EQ(Lines(again.begin(), again.begin() + kFixedProjectLines),
                  Lines(lines.begin(), lines.begin() + kFixedProjectLines));
    }
}

// A position outside its list or radio group, or a flag other than 0 and 1, would be read as
// another value (a class printed blank and computed as B30, duration 7 as short-term): the
// file is damaged, and nothing of it is applied.
TEST(ReadProjectLines, PositionsOutsideTheItemsAndFlagsOtherThanZeroOrOneAreDamage) {
    const struct {
        int line;
        const char* text;
        const char* what;
    } damaged[] = {
        {1, "99", "позиции 99 в списке нет (позиции от 0 до 10)"},
        {1, "-1", "позиции -1 в списке нет (позиции от 0 до 10)"},
        {7, "1", "позиции 1 в списке нет (позиции от 0 до 0)"},
        {8, "6", "позиции 6 в списке нет (позиции от 0 до 5)"},
        {8, "-1", "позиции -1 в списке нет (позиции от 0 до 5)"},
        {16, "89", "позиции 89 в списке нет (позиции от 0 до 88)"},
        {45, "-5", "позиции -5 в списке нет (позиции от 0 до 7)"},
        {47, "6", "позиции 6 в списке нет (позиции от 0 до 5)"},
        {54, "7", "позиции 7 в списке нет (позиции от 0 до 1)"},
        {55, "2", "позиции 2 в списке нет (позиции от 0 до 1)"},
        {9, "7", "«7»: ожидается признак 0 или 1"},
        {57, "-1", "«-1»: ожидается признак 0 или 1"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        Lines lines = kNewProjectLines;
        lines[c.line - 1] = c.text;
        ProjectState p = NewProject();
        p.input.ED_H = "650,0";  // what was open before
        const Lines before = WriteProjectLines(p);
        try {
            ReadProjectLines(p, lines, "x.Vertan");
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(),
                      "Файл «x.Vertan»: строка " + std::to_string(c.line) + ": " + c.what);
        }
        EXPECT_EQ(WriteProjectLines(p), before);
    }
    // The last items themselves are read.
    Lines lines = kNewProjectLines;
    lines[16 - 1] = "88";
    lines[58 - 1] = "0";
    ProjectState p = NewProject();
    ReadProjectLines(p, lines, "x.Vertan");
    EXPECT_EQ(p.input.series[kSeriesK].position, 88);
    EXPECT_FALSE(p.input.CheckBox_step);
}

// A damaged file names the file and the line and changes nothing: not the lines before the
// damage, not the spacings, not the spacing flags.
TEST(ReadProjectLines, DamagedFileNamesTheFileAndTheLineAndChangesNothing) {
    // Differs from New in the fixed lines, the spacings and the overrides, so a partial read of
    // any of the three would show.
    const Lines source = Written([](ProjectState& p) {
        UseBSeriesShortTerm(p);
        UseCustomSpacing(p);
        p.overrides[Override::Rb] = {true, "18"};
        p.Recompute();
    });
    // 58 fixed lines, 3 + 4 spacings, then the block's name and its 9 rows.
    ASSERT_EQ(source.size(), 75u);  // the material block: its name on line 66, rows 67 to 75
    const auto truncated = [&](size_t n) { return Lines(source.begin(), source.begin() + n); };
    const auto with = [&](int line, const char* text) {
        Lines lines = source;
        lines[line - 1] = text;
        return lines;
    };
    // The later lines move up by one. Removing row 70 therefore leaves rows on 67 to 74, and the
    // error is reported on 75, where the ninth row is looked for, not at the gap.
    const auto without = [&](int line) {
        Lines lines = source;
        lines.erase(lines.begin() + line - 1);
        return lines;
    };
    const auto plus = [&](Lines lines, std::initializer_list<Lines> more) {
        for (const Lines& m : more) lines.insert(lines.end(), m.begin(), m.end());
        return lines;
    };
    const struct {
        const char* name;
        Lines lines;
        int line;
        const char* what;
    } cases[] = {
        {"file ends before line 47", truncated(46), 47, "строки нет"},
        {"empty file", {}, 1, "строки нет"},
        {"position is not an integer", with(47, "x"), 47, "«x» не является целым числом"},
        {"position with a fraction", with(36, "0,0"), 36, "«0,0» не является целым числом"},
        {"flag is not an integer", with(57, "да"), 57, "«да» не является целым числом"},
        {"empty flag line", with(29, ""), 29, "«» не является целым числом"},
        {"count of rows above 30", with(46, "29"), 46, "количество 31 больше 30"},
        {"count of bars above 30", with(56, "40"), 56, "количество 42 больше 30"},
        {"spacing that is not a number", with(60, "180 мм"), 60, "«180 мм» не является числом"},
        {"spacing with two decimal marks", with(65, "1,5.0"), 65, "«1,5.0» не является числом"},
        {"a block row missing", without(70), 75, "строки нет"},
        {"a block row missing before the next block", plus(without(75), {{"[Другой]"}}), 75,
         "строки нет"},
        {"an extra block row", plus(source, {{"0\t1"}}), 76, "лишняя строка"},
        {"block flag other than 0 or 1", with(69, "2\t18"), 69, "«2\t18»"},
        {"block row without a tab", with(70, "1 18"), 70, "ожидается флаг 0 или 1, знак табуляции"},
        {"the block twice", plus(source, {Lines(source.begin() + 65, source.end())}), 76,
         "встречается в файле второй раз"},
        {"file ends in the z spacings", truncated(63), 64, "строки нет"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectState p = NewProject();
        const Lines before = WriteProjectLines(p);
        try {
            ReadProjectLines(p, c.lines, "Колонна 1.Vertan");
            ADD_FAILURE() << "read";
            // Without an exception the project has changed, so the comparisons below would only
            // add noise.
            continue;
        } catch (const FileError& e) {
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(std::string(e.what()).rfind(
                          "Файл «Колонна 1.Vertan»: строка " + std::to_string(c.line) + ": ", 0),
                      0u)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
        EXPECT_EQ(WriteProjectLines(p), before);
        EXPECT_EQ(p.spacing.gapY[0], 290);
        // The flag is checked on its own, besides the written lines, because a read that stopped
        // halfway could leave it set.
        EXPECT_FALSE(p.spacing.customY);
    }
}

// A negative count means no bars at all: no spacing lines belong to it, and the list keeps no
// selection until the section update reports the empty count as not a number.
TEST(ReadProjectLines, NegativeCountReadsNoSpacingsAndLeavesTheListEmpty) {
    Lines lines(kNewProjectLines.begin(), kNewProjectLines.begin() + kFixedProjectLines);
    lines[55] = "-1";
    lines[57] = "0";
    lines.insert(lines.end(), {"210", "370"});  // the z spacings follow at once
    ProjectState p = NewProject();
    ReadProjectLines(p, lines, "x.Vertan");
    EXPECT_EQ(p.input.CB_n_col.position, -1);
    EXPECT_EQ(p.input.CB_n_col.remembered, -1);
    EXPECT_EQ(p.spacing.gapZ[0], 210);
    EXPECT_EQ(p.spacing.gapZ[1], 370);
    // Still New's value, since no y spacing was read.
    EXPECT_EQ(p.spacing.gapY[0], 290);
    EXPECT_THROW(UpdateSectionAndPicture(p, nullptr), ConversionError);
}

// A 1500 × 1500 section with 12 rows, read while the lists of the New section (700 × 700,
// 40 mm bars) still end at "9".
TEST(ReadProjectLines, TwelveRowsAreRestoredBeyondTheCurrentList) {
    Lines lines(kNewProjectLines.begin(), kNewProjectLines.begin() + kFixedProjectLines);
    lines[4] = lines[5] = "1500,0";
    // Position 10 is 12 rows, which needs 11 z gaps; the 3 bars across keep 2 y gaps of 690.
    lines[45] = "10";
    lines[57] = "0";
    const Lines gapZ = {"120", "125", "125", "125", "125", "140",
                        "125", "125", "125", "125", "120"};  // 1500 − 2·60 = 1380
    lines.insert(lines.end(), {"690", "690"});
    lines.insert(lines.end(), gapZ.begin(), gapZ.end());
    Lines withTrailer = lines;
    withTrailer.insert(withTrailer.end(), {"лишняя строка", "x"});

    ProjectState p = NewProject();
    // Makes sure that the case is a real one: position 10 lies outside these 8 items, and the
    // usual list rule would turn it into −1.
    ASSERT_EQ(p.input.CB_n_row.itemCount, 8);  // "2" … "9"
    ReadProjectLines(p, withTrailer, "x.Vertan");
    EXPECT_EQ(p.input.CB_n_row.remembered, 10);
    EXPECT_TRUE(p.spacing.customZ);
    // Rebuilds the row list for the 1500 section, after which the remembered position 10 has an
    // item to show.
    Refresh(p);
    EXPECT_EQ(p.input.CB_n_row.ItemText(), "12");
    EXPECT_EQ(p.layout.n_row, 12);
    EXPECT_EQ(p.spacing.gapZ[5], 140);
    EXPECT_EQ(p.spacing.gapZ[10], 120);
    // The loose lines at the end were skipped on reading and are not written back.
    EXPECT_EQ(WriteProjectLines(p), lines);
}

// Spacings are written with the saving machine's decimal mark and read with either, so a
// project moves between machines with different regional settings.
TEST(ReadProjectLines, SpacingsAreReadWithEitherDecimalMark) {
    for (const char written : {',', '.'}) {
        for (const char reading : {',', '.'}) {
            SCOPED_TRACE(std::string("written with ") + written + ", read with " + reading);
            const Lines lines = Written(UseCustomSpacing, written);
            const ProjectState p = Opened(lines, reading);
            EXPECT_EQ(p.spacing.gapZ[0], 162.5);
            EXPECT_EQ(p.spacing.gapZ[1], 127.5);
            EXPECT_EQ(p.spacing.gapY[1], 180);
            // Saved again, the spacings take the reading machine's mark.
            EXPECT_EQ(WriteProjectLines(p), Written(UseCustomSpacing, reading));
        }
    }
    const std::filesystem::path twelveRows =
        std::filesystem::path(VERTAN_SOURCE_DIR) / "examples" / "large-section-12-rows.Vertan";
    // ExamplesOpenAndSaveUnchanged opens this file with a comma as the separator; here the reading
    // side uses a point.
    const ProjectState p = Opened(ReadTextFileLines(twelveRows), '.');
    EXPECT_EQ(p.status.failed, ConstructiveCheck::kNone) << p.status.message;
    EXPECT_EQ(p.layout.n_row, 12);
}

TEST(ReadProjectLines, CheckBoxStepDecidesWhetherTheStoredSpacingsAreUsed) {
    Lines lines = Written(UseCustomSpacing);
    for (const char* step : {"0", "1"}) {
        SCOPED_TRACE(step);
        lines[57] = step;
        ProjectState p = NewProject();
        ReadProjectLines(p, lines, "x.Vertan");
        EXPECT_EQ(p.spacing.gapY[1], 180);  // read either way
        Refresh(p);
        const bool custom = step[0] == '0';
        EXPECT_EQ(p.spacing.customY, custom);
        EXPECT_EQ(p.spacing.customZ, custom);
        // Exact comparison works because the expected value is the same division, 580 by 3 gaps;
        // 162.5 and 145 are exact in binary.
        EXPECT_EQ(p.spacing.gapY[1], custom ? 180 : 580.0 / 3);
        EXPECT_EQ(p.spacing.gapZ[0], custom ? 162.5 : 145);
    }
}

}  // namespace
}  // namespace vertan
