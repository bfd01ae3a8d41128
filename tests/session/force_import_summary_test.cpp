// The import window's summary: rows the file holds but the table does not get are said apart
// from the rows the user's choices leave out.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/load_cases.h"
#include "project/force_table.h"
#include "session/force_import_text.h"

namespace vertan {
namespace {

std::vector<std::string> Summary(const std::string& file) {
    ForceTable table = ReadForceTable(SplitForceText(file), {});
    const CaseImport read = CasesFromForceTable(table, 0);
    return ForceImportDescription(table, {}, read, nullptr);
}

bool Says(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ForceImportSummary, NamesTheRowsNotReadBeyondTheLimitAndBadOnes) {
    std::string many;
    for (std::size_t i = 0; i < kMaxLoadCases + 2; ++i) many += "c;7700;490,5;196,2\n";
    EXPECT_TRUE(Says(Summary(many), "Не прочитано строк: 2.")) << Summary(many).back();
    EXPECT_TRUE(Says(Summary("a;7700;1;1\nb;12x;1;1\n"), "Не прочитано строк: 1."));
    const std::vector<std::string> clean = Summary("a;7700;1;1\nb;100;1;1\n");
    EXPECT_TRUE(std::none_of(clean.begin(), clean.end(),
                             [](const std::string& l) { return l.rfind("Не прочитано", 0) == 0; }));
}

}  // namespace
}  // namespace vertan
