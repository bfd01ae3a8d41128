// The title block's fields in the project file: written after the other blocks only when one is
// filled in, read back field for field, a missing line an empty field.
#include "project/title_block_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "project/project_file.h"
#include "project_fixture.h"
#include "util/errors.h"

namespace vertan::testing {
namespace {

using Lines = std::vector<std::string>;

TitleBlock Filled() {
    TitleBlock t;
    t.organisation = "ООО «Проектстрой»";
    t.code = "[2027-01]-КЖ.РР";  // a field that begins with "[" is not the next block
    t.object = "Жилой дом";
    t.documentName = "Расчёт колонны К-1";
    t.stage = "Р";
    t.signatures[0] = {"Иванов", "01.27"};
    t.signatures[3] = {"Кузнецов", ""};
    return t;
}

TEST(TitleBlockFile, WrittenOnlyWhenAFieldIsFilledIn) {
    ProjectState p = DefaultProject();
    const Lines plain = WriteProjectLines(p);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "[Основная надпись]"), 0);

    p.titleBlock = Filled();
    const Lines lines = WriteProjectLines(p);
    ASSERT_EQ(lines.size(), plain.size() + 10);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), lines.begin()));
    const Lines block(lines.end() - 10, lines.end());
    EXPECT_EQ(
        block,
        (Lines{"[Основная надпись]", "Организация\tООО «Проектстрой»", "Шифр\t[2027-01]-КЖ.РР",
               "Объект\tЖилой дом", "Наименование документа\tРасчёт колонны К-1", "Стадия\tР",
               "Разраб.\tИванов\t01.27", "Пров.\t\t", "Н. контр.\t\t", "Утв.\tКузнецов\t"}));

    ProjectState q = DefaultProject();
    ReadProjectLines(q, lines, "проект.Vertan");
    EXPECT_EQ(q.titleBlock, Filled());
    EXPECT_EQ(WriteProjectLines(q), lines);
}

// Fields without their line are empty; lines of fields this program does not know are skipped.
TEST(TitleBlockFile, MissingAndUnknownLines) {
    ProjectState p = DefaultProject();
    Lines lines = WriteProjectLines(p);
    lines.insert(lines.end(), {"[Основная надпись]", "Шифр\tА-1", "Масштаб\t1:20", "без табуляции",
                               "Пров.\tПетров"});
    ReadProjectLines(p, lines, "проект.Vertan");
    TitleBlock expected;
    expected.code = "А-1";
    expected.signatures[1] = {"Петров", ""};
    EXPECT_EQ(p.titleBlock, expected);
}

TEST(TitleBlockFile, AFieldWithATabOrALineBreakIsNotSaved) {
    for (const char* text : {"а\tб", "а\nб"}) {
        ProjectState p = DefaultProject();
        p.titleBlock.object = text;
        EXPECT_THROW(WriteProjectLines(p), FileError) << text;
    }
}

}  // namespace
}  // namespace vertan::testing
