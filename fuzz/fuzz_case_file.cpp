// Any bytes as a case file, as the import and `vertan-report --cases` read it, and as the
// load-case block of a project file. The import never throws, keeps only rows it can store
// and reads back from its own export; the table of forces, under every preset and sign rule,
// either stops with a message or gives rows whose loads (and long-term parts) are numbers and
// that read back from their export; the block reader either names a line of a broken block
// or gives a table that is written and read back unchanged.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "model/number_text.h"
#include "project/case_block.h"
#include "project/case_text.h"
#include "project/force_table.h"
#include "util/cp1251.h"

namespace {

using namespace vertan;
using fuzz::Fail;

LoadCaseTable FromBlock(const std::vector<std::string>& body) {
    std::vector<std::string> file = {"[Сочетания нагрузок]"};
    file.insert(file.end(), body.begin(), body.end());
    return CaseTableFromBlock(BlockLines(file, 0, body.size(), "Сочетания нагрузок", "f.Vertan"));
}

void CheckImport(std::string_view bytes) {
    const DelimitedText text = SplitDelimitedText(bytes);
    if (text.rows.size() != text.lineNumbers.size()) Fail("rows without line numbers");
    const CaseImport read = CasesFromText(text, CaseColumns{}, 1);
    if (read.rows.size() > kMaxLoadCases) Fail("more rows than the table holds");
    LoadCaseTable table{CaseSigns::Magnitudes, read.rows};
    for (const LoadCase& c : table.rows) {
        if (CaseNameProblem(c.name)) Fail("a name that cannot be stored", c.name);
        if (!IsNumberText(c.Nx) || !IsNumberText(c.My) || !IsNumberText(c.Mz))
            Fail("a load not a number");
    }
    for (const std::string& p : read.problems)
        if (p.rfind("строка ", 0) != 0) Fail("a problem without its line", p);

    // The export reads back as the same rows.
    const CaseImport back =
        CasesFromText(SplitDelimitedText(CasesToCsv(table, {})), CaseColumns{1, 2, 3, 4, 5}, 0);
    if (back.rows != table.rows) Fail("the export does not read back");

    // The project block of the imported table reads back as the same table.
    if (!table.rows.empty() && FromBlock(*CaseBlockBody(table)) != table)
        Fail("the block does not read back");
}

bool NumberOrEmpty(const std::string& text) {
    return text.empty() || IsNumberText(text);
}

void CheckForces(std::string_view bytes) {
    const DelimitedText text = SplitForceText(bytes);
    for (std::size_t preset = 0; preset < kForcePresets.size(); ++preset)
        for (int signs = 0; signs < kCaseSignsCount; ++signs) {
            ForceImportSettings settings;
            settings.preset = preset;
            settings.tableSigns = static_cast<CaseSigns>(signs);
            ForceTable forces = ReadForceTable(text, settings);
            const CaseImport read = CasesFromForceTable(forces, 0);
            if (forces.stop) {
                if (!read.rows.empty()) Fail("rows taken from a file that stops the import");
                if (forces.stop->empty()) Fail("a stop without its message");
                continue;
            }
            if (read.rows.size() > kMaxLoadCases) Fail("more rows than the table holds");
            LoadCaseTable table{settings.tableSigns, read.rows};
            for (const LoadCase& c : table.rows) {
                if (CaseNameProblem(c.name)) Fail("a name that cannot be stored", c.name);
                if (!IsNumberText(c.Nx) || !IsNumberText(c.My) || !IsNumberText(c.Mz) ||
                    !NumberOrEmpty(c.Nl) || !NumberOrEmpty(c.Myl) || !NumberOrEmpty(c.Mzl))
                    Fail("a load not a number");
            }
            if (table.rows.empty()) continue;
            ForceTable back = ReadForceTable(SplitDelimitedText(CasesToCsv(table, {})), {});
            if (back.stop || CasesFromForceTable(back, 0).rows != table.rows)
                Fail("the export of the forces does not read back");
            if (FromBlock(*CaseBlockBody(table)) != table) Fail("the block does not read back");
        }
}

void CheckBlock(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n') continue;
        std::string line(bytes.substr(start, i - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(Cp1251ToUtf8(line));
        start = i + 1;
    }
    LoadCaseTable table;
    try {
        table = FromBlock(lines);
    } catch (const FileError& e) {
        if (std::string(e.what()).find("строка ") == std::string::npos)
            Fail("a broken block without its line", e.what());
        return;
    }
    std::optional<std::vector<std::string>> body;
    try {
        body = CaseBlockBody(table);
    } catch (const FileError&) {
        return;  // a NUL or a lone CR in a text: refused with a message when saving
    }
    if (FromBlock(body.value_or(std::vector<std::string>{"0"})) != table)
        Fail("the block does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckImport(bytes);
    CheckForces(bytes);
    CheckBlock(bytes);
    return 0;
}
