// The table of load cases: each row holds a name, the three loads as the texts the user typed
// and a duration, like the main window's load boxes; the sign setting says how the axial force
// of a row is to be read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vertan {

// How a row's axial force is read. Stored in the project as 0, 1, 2 in this order.
enum class CaseSigns {
    Magnitudes = 0,           // «знаки не учитываются»: the main window's rule
    CompressionNegative = 1,  // «сжатие со знаком минус»
    CompressionPositive = 2,  // «сжатие со знаком плюс»
};
inline constexpr int kCaseSignsCount = 3;

// The texts of the sign setting, in the order of CaseSigns.
extern const std::vector<std::string> kCaseSignsTexts;
// The durations as the table shows them: 0 long-term, 1 short-term.
extern const std::vector<std::string> kCaseDurationTexts;

// What a row in tension shows instead of a result.
inline constexpr const char* kCaseTensionText = "растяжение — не проверяется";

// The most rows a table holds.
inline constexpr std::size_t kMaxLoadCases = 10000;

struct LoadCase {
    std::string name;
    std::string Nx = "0";
    std::string My = "0";
    std::string Mz = "0";
    int duration = 0;  // 0 long-term, 1 short-term (the positions of RG_time_nagruzki)
    // The long-term part of the loads, as analysis programs export it beside the whole load;
    // all three empty when the case has none.
    std::string Nl = {}, Myl = {}, Mzl = {};

    bool hasLongTermPart() const { return !Nl.empty() || !Myl.empty() || !Mzl.empty(); }
    bool operator==(const LoadCase&) const = default;
};

struct LoadCaseTable {
    CaseSigns signs = CaseSigns::Magnitudes;
    std::vector<LoadCase> rows;

    bool operator==(const LoadCaseTable&) const = default;
};

// The columns of the table a user edits, in the table's order after «№».
enum class CaseColumn { Name, Nx, My, Mz, Duration };
inline constexpr int kCaseColumnCount = 5;

// Why a name cannot be stored (a tab or a line break would break the project file's line), or
// nothing when it can.
std::optional<std::string> CaseNameProblem(std::string_view name);

// A duration cell: "0" / "1", the table's texts (also in lower case, or cut to their first
// word), «длительная» / «кратковременная» and «Д» / «К» as analysis programs export them.
// Empty or unknown text gives nothing.
std::optional<int> CaseDurationFromText(std::string_view text);

// The text of one cell as the table shows it.
std::string CaseCellText(const LoadCase& row, CaseColumn column);

// Puts `text` into the cell; a name that cannot be stored or a duration that is not one of
// the durations throws ConversionError with the reason and leaves the row as it was.
void SetCaseCell(LoadCase& row, CaseColumn column, const std::string& text);

}  // namespace vertan
