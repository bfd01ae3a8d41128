// A table of forces from an analysis program or a spreadsheet made into load cases: its header
// found by the names of its columns (with the units they name), or the columns of a preset; a
// filter by element; every force converted into kN and kN·m and its sign into the table's rule.
// The result is a plain table of cells that the case reader takes, and a preview of every row.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/load_cases.h"
#include "project/case_text.h"
#include "project/force_units.h"

namespace vertan {

// What a column of the file may hold.
enum class ForceField { Story, Element, Section, Name, Nx, My, Mz, Duration, Nl, Myl, Mzl };
inline constexpr int kForceFieldCount = 11;
// The fields' names as the preview shows them, in ForceField order.
extern const std::array<const char*, kForceFieldCount> kForceFieldNames;

// A column choice: a 0-based column, no column, or the header's (else the preset's) column.
inline constexpr int kNoColumn = -1;
inline constexpr int kColumnFromFile = -2;
using ForceColumns = std::array<int, kForceFieldCount>;

// How the file writes the sign of N.
enum class FileSigns { Unknown, CompressionNegative, CompressionPositive };
extern const std::array<const char*, 3> kFileSignsTexts;

struct ForcePreset {
    const char* name;
    CaseUnits units;
    FileSigns signs;
    ForceColumns columns;  // where the fields stand in a file without a header the preset knows
};
// The generic table first (name, N, My, Mz, duration, Nl, Myl, Mzl), then the column-forces
// table of the international format, then the element-forces / РСУ / РСН text tables.
extern const std::vector<ForcePreset> kForcePresets;

struct ForceImportSettings {
    std::size_t preset = 0;
    std::optional<CaseUnits> units;      // chosen; nothing: the header's, else the preset's
    std::optional<FileSigns> fileSigns;  // chosen; nothing: the preset's
    CaseSigns tableSigns = CaseSigns::Magnitudes;
    ForceColumns columns = {kColumnFromFile, kColumnFromFile, kColumnFromFile, kColumnFromFile,
                            kColumnFromFile, kColumnFromFile, kColumnFromFile, kColumnFromFile,
                            kColumnFromFile, kColumnFromFile, kColumnFromFile};
    std::vector<std::string> elements;  // the rows of these elements only; empty: every row
    char separator = ',';               // of converted numbers
};

enum class UnitsSource { Header, Preset, Chosen };

// One row of the file as it will be checked, or why it is left out.
struct ForceRow {
    int line = 0;
    std::string element;  // story and element as the file names them
    LoadCase converted;  // the name made of element, section and case; kN, kN·m; the duration cell
    std::string durationCell;
    std::string skipped;  // why the row is left out; empty when it is taken
};

struct ForceTable {
    std::optional<std::string> stop;  // a contradiction: nothing may be imported
    CaseUnits units;
    UnitsSource unitsFrom = UnitsSource::Preset;
    FileSigns fileSigns = FileSigns::Unknown;
    ForceColumns columns{};             // as resolved, kNoColumn where none
    int headerLine = 0;                 // 0 when the file has no header
    std::vector<std::string> elements;  // every element of the file, in order, once
    std::vector<ForceRow> rows;         // the file's rows below the header
    // The rows taken, as cells in the order of CaseColumns{0, …, 7}, after a header line.
    DelimitedText cases;
};

// The text cut into cells as SplitDelimitedText cuts it; a separator of ' ' (or, when none is
// given, a text whose lines hold no tab, ';' or ',' but blanks) cuts at every run of blanks,
// as analysis programs align their text tables.
DelimitedText SplitForceText(std::string_view bytes, std::optional<char> separator = {});

ForceTable ReadForceTable(const DelimitedText& text, const ForceImportSettings& settings);

// The cases of the table, with the rows the reader could not take named in `problems` and in
// the preview rows.
CaseImport CasesFromForceTable(ForceTable& table, int defaultDuration);

}  // namespace vertan
