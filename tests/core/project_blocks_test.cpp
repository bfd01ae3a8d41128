// The blocks after the spacings: the material overrides saved and read back, blocks this
// program does not know, and damaged blocks.
#include "project/project_blocks.h"

#include <gtest/gtest.h>

#include "project/project_file.h"
#include "project_fixture.h"
#include "util/errors.h"

namespace vertan::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kMaterialHeader = "[Характеристики материалов]";
// Counted from zero, this is also the index of the first line after the spacings. The block's name
// is at kPlainLines and its row r at kPlainLines + 1 + r.
constexpr std::size_t kPlainLines = 62;  // New's project: 58 fixed lines and 2 + 2 spacings

// New's project with Rb typed as 18 and Es as 2,1e5.
ProjectState WithOverrides() {
    // The two rows are ticked before Recompute, so the computed texts of the unticked rows belong
    // to the same state as the typed ones.
    ProjectState p = DefaultProject();
    p.overrides[Override::Rb] = {true, "18"};
    p.overrides[Override::Es] = {true, "2,1e5"};
    p.Recompute();
    return p;
}

// The first argument is taken by value, so the caller's lines stay as they were and can be
// extended again for another case.
Lines Plus(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The range is half-open: from is included, to is not. Neither may exceed lines.size(), since the
// iterators are not checked.
Lines Slice(const Lines& lines, std::size_t from, std::size_t to) {
    return Lines(lines.begin() + from, lines.begin() + to);
}

TEST(MaterialBlock, OverridesAreWrittenAfterTheSpacingsOneLinePerDialogRow) {
    const ProjectState p = WithOverrides();
    const Lines lines = WriteProjectLines(p);
    // 62 plain lines, the block's name and nine rows make 72. The assertion ends the test on
    // another size, so the indexing below stays within the vector.
    ASSERT_EQ(lines.size(), kPlainLines + 1 + 9);
    // What a reader that stops after the spacings sees is the plain project.
    EXPECT_EQ(Slice(lines, 0, kPlainLines), WriteProjectLines(DefaultProject()));
    EXPECT_EQ(lines[kPlainLines], kMaterialHeader);
    for (int row = 0; row < kOverrideCount; ++row) {
        SCOPED_TRACE(row);
        const OverrideRow& o = p.overrides.rows[row];
        EXPECT_EQ(lines[kPlainLines + 1 + row], (o.set ? "1\t" : "0\t") + o.text);
    }
    // The typed texts are saved as they were entered: Es stays "2,1e5" and is not rewritten as
    // 210000.
    EXPECT_EQ(lines[kPlainLines + 1 + 2], "1\t18");
    EXPECT_EQ(lines[kPlainLines + 1 + 8], "1\t2,1e5");
    // An unticked row is written too, with flag 0 and its computed text, so a row's place in the
    // block tells which value it holds.
    EXPECT_EQ(lines[kPlainLines + 1 + 0], "0\t" + p.overrides[Override::Ry].text);
}

TEST(MaterialBlock, ReadingRestoresTheFlagsAndTextsAndTheValuesFollow) {
    const Lines lines = WriteProjectLines(WithOverrides());
    ProjectState p = DefaultProject();
    ReadProjectLines(p, lines, "x.Vertan");
    // Recompute turns the restored texts into the numbers checked below, for example "2,1e5" into
    // 210000.
    p.Recompute();
    EXPECT_TRUE(p.overrides.IsSet(Override::Rb));
    EXPECT_TRUE(p.overrides.IsSet(Override::Es));
    EXPECT_FALSE(p.overrides.IsSet(Override::Ry));
    EXPECT_EQ(p.overrides[Override::Rb].text, "18");
    EXPECT_EQ(p.materials.Rb, 18);
    EXPECT_EQ(p.materials.Es, 210000);
    EXPECT_EQ(WriteProjectLines(p), lines);
}

// A hand-set value outside its range is a damaged line: nothing of the file is applied.
TEST(MaterialBlock, AValueOutsideItsRangeIsADamagedLine) {
    Lines lines = WriteProjectLines(WithOverrides());
    lines[kPlainLines + 1 + 3] = "1\t3,5";  // εb2
    ProjectState p = DefaultProject();
    try {
        ReadProjectLines(p, lines, "x.Vertan");
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("x.Vertan"), std::string::npos) << what;
        EXPECT_NE(what.find(std::to_string(kPlainLines + 1 + 3 + 1)), std::string::npos) << what;
        EXPECT_NE(what.find("Значение εb2 = 3,5 вне допустимого диапазона 0,001…0,01."),
                  std::string::npos)
            << what;
    }
    // Unticked, the text is the computed value's and is not read.
    lines[kPlainLines + 1 + 3] = "0\t3,5";
    EXPECT_NO_THROW(ReadProjectLines(p, lines, "x.Vertan"));
}

// Blocks come in any order; lines before the first block and blocks this program does not
// know are passed over.
TEST(ProjectBlocks, UnknownBlocksAndLooseLinesAreSkipped) {
    const Lines plain = WriteProjectLines(DefaultProject());
    const Lines overrides =
        Slice(WriteProjectLines(WithOverrides()), kPlainLines, kPlainLines + 10);
    // The row "0\t1" has the form of a material row. After the name of an unknown block it belongs
    // to that block, so it neither clears a flag nor counts as a tenth material row.
    const struct {
        const char* name;
        Lines after;
        bool overridden;
    } cases[] = {
        {"unknown block only", {"[Будущий блок]", "1", "[x]"}, false},
        {"empty unknown block last", Plus(overrides, {"[Будущий блок]"}), true},
        {"loose lines, then unknown, then known",
         Plus({"заметка", "[Будущий блок]", "a\tb", "0\t1"}, overrides), true},
        {"known, then unknown", Plus(overrides, {"[Ещё блок]", "0\t1"}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectState p = DefaultProject();
        ReadProjectLines(p, Plus(plain, c.after), "x.Vertan");
        // The default project has Rb unticked, so a set flag can come only from the material block
        // among the added lines.
        EXPECT_EQ(p.overrides.IsSet(Override::Rb), c.overridden);
        EXPECT_EQ(Slice(WriteProjectLines(p), 0, kPlainLines), plain);
    }
}

TEST(MaterialBlock, AnOverrideTextWithALineBreakIsNotSaved) {
    ProjectState p = WithOverrides();
    // Written as it is, this text would split one row into two lines, and "19" would be read as a
    // row of its own. The text is changed after the last Recompute, so the writer meets it
    // unaltered.
    p.overrides[Override::Rb].text = "18\n19";
    EXPECT_THROW(WriteProjectLines(p), FileError);
}

}  // namespace
}  // namespace vertan::testing

namespace vertan::testing {
namespace {

TEST(DeformationBlock, OnlyATickedBoxIsWrittenAndReadBack) {
    ProjectState p = DefaultProject();
    EXPECT_EQ(WriteProjectLines(p).size(), 62u);  // clear: no block, the file as before
    p.deformationInReport = true;
    const std::vector<std::string> lines = WriteProjectLines(p);
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[62], "[Деформационная модель]");
    EXPECT_EQ(lines[63], "1");
    // The flag is read into a fresh project, where it is clear, so the tick found afterwards comes
    // from the file.
    ProjectState read = DefaultProject();
    ReadProjectLines(read, lines, "x.Vertan");
    EXPECT_TRUE(read.deformationInReport);
}

TEST(DeformationBlock, ItsOneLineIsZeroOrOne) {
    const std::vector<std::string> plain = WriteProjectLines(DefaultProject());
    // A "0" is accepted on reading although a clear box is saved without a block. Another digit, a
    // missing line and a second line are each damage.
    const struct {
        std::vector<std::string> block;
        bool ticked;
        bool fails;
    } cases[] = {
        {{"[Деформационная модель]", "0"}, false, false},
        {{"[Деформационная модель]", "1"}, true, false},
        {{"[Деформационная модель]", "2"}, false, true},
        {{"[Деформационная модель]"}, false, true},
        {{"[Деформационная модель]", "1", "1"}, false, true},
    };
    for (const auto& c : cases) {
        // The case with the name alone has no element 1, so the size is tested before the trace
        // takes it.
        SCOPED_TRACE(c.block.size() > 1 ? c.block[1] : "no line");
        std::vector<std::string> lines = plain;
        lines.insert(lines.end(), c.block.begin(), c.block.end());
        ProjectState p = DefaultProject();
        if (c.fails) {
            EXPECT_THROW(ReadProjectLines(p, lines, "x.Vertan"), FileError);
            continue;
        }
        ReadProjectLines(p, lines, "x.Vertan");
        EXPECT_EQ(p.deformationInReport, c.ticked);
    }
}

}  // namespace
}  // namespace vertan::testing
