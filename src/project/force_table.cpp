/*
 * Turns a text table of forces into load cases in three steps. SplitForceText cuts the bytes into
 * cells. ReadForceTable finds the header, columns and units, converts the rows and rebuilds the
 * accepted ones as a fixed eight-column table in ForceTable::cases. CasesFromForceTable hands that
 * table to CasesFromText and carries its complaints back to the rows by line number. A problem
 * with the whole table is kept in stop, a problem with one row in that row's skipped.
 */
#include "project/force_table.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/number_text.h"

namespace vertan {

// Indexed by At(ForceField), as are the preset columns and kHeaderNames, so a new field has to
// take the same place in all three.
const std::array<const char*, kForceFieldCount> kForceFieldNames = {
    "Этаж", "Элемент",      "Сечение", "Загружение", "N",  "My",
    "Mz",   "Длительность", "Nl",      "Myl",        "Mzl"};

const std::array<const char*, 3> kFileSignsTexts = {"знаки в файле не определены",
                                                    "в файле сжатие со знаком минус",
                                                    "в файле сжатие со знаком плюс"};

namespace {

constexpr int N = kNoColumn;
// Titles and notes may stand above the header; a header below the twentieth row is not found by
// its names.
constexpr std::size_t kHeaderSearchRows = 20;

int At(ForceField f) {
    return static_cast<int>(f);
}

}  // namespace

// Columns count from zero and follow the order of kForceFieldNames. In the first preset the name
// is in column 0, N in 1, My in 2 and Mz in 3, while story, element and section have none. These
// numbers serve when no header names the columns. The list must not be empty, since ReadForceTable
// clamps the chosen index to size() - 1.
const std::vector<ForcePreset> kForcePresets = {
    {"общая таблица (название, N, My, Mz, длительность, Nl, Myl, Mzl)",
     {},
     FileSigns::Unknown,
     {N, N, N, 0, 1, 2, 3, 4, 5, 6, 7}},
    {"таблица усилий в колоннах (международный формат)",
     {},
     FileSigns::CompressionNegative,
     // Story, Column, Unique Name, Output Case, Station, P, V2, V3, T, M2, M3
     {0, 1, 4, 3, 5, 9, 10, N, N, N, N}},
    {"таблица усилий в элементах / РСУ / РСН",
     {ForceUnit::Tonne, MomentUnit::TonneMetre},
     FileSigns::CompressionNegative,
     // element, section, loading or combination, N, Mk, My, Qz, Mz, Qy
     {N, 0, 1, 2, 3, 5, 7, N, N, N, N}},
};

namespace {

// The lower-case names a header gives each field.
const std::vector<std::string> kHeaderNames[kForceFieldCount] = {
    {"story", "этаж"},
    {"element", "элемент", "эл", "№ эл", "№ элемента", "номер элемента", "column", "колонна",
     "frame", "стержень"},
    {"section", "station", "сечение", "сеч", "№ сеч", "№ сечения"},
    {"name", "название", "case", "load case", "output case", "combination", "combo",
     "load combination", "загружение", "нагружение", "№ загружения", "рсн", "№ рсн", "рсу", "№ рсу",
     "сочетание", "комбинация"},
    {"n", "p", "nx"},
    {"my", "m2"},
    {"mz", "m3"},
    {"длительность", "продолжительность", "duration"},
    {"nl", "n дл", "nдл", "n длит"},
    {"myl", "my дл", "myдл", "my длит"},
    {"mzl", "mz дл", "mzдл", "mz длит"},
};

// Lower case for ASCII and the Cyrillic capitals.
std::string Lowered(const std::string& s) {
    // Works on UTF-8 bytes. А to П (D0 90 to D0 9F) keep the lead byte D0 and gain 0x20; Р to Я
    // (D0 A0 to D0 AF) move under D1 and lose 0x20, so Э, D0 AD, becomes D1 8D. Other letters, Ё
    // among them, are copied unchanged, and so is a lone D0 at the end of the string.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < s.size()) {
            const auto n = static_cast<unsigned char>(s[++i]);
            if (n >= 0x90 && n <= 0x9F) {
                out += '\xD0';
                out += static_cast<char>(n + 0x20);
            } else if (n >= 0xA0 && n <= 0xAF) {
                out += '\xD1';
                out += static_cast<char>(n - 0x20);
            } else {
                out += '\xD0';
                out += static_cast<char>(n);
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Full stops are cut at the end only, so that «Сеч.» can match the known name «сеч». Values pass
// through the same cut: an element «К1.» becomes «К1».
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '.')) s.pop_back();
    return s;
}

// A header cell cut into its name and the unit it names: «N, т», «P (kN)», «My [кН·м]».
struct HeaderCell {
    std::string name, unit;
};

// What follows the first comma or opening bracket is the unit, less closing brackets and spaces:
// «P (kN)» gives «P» and «kN». Without such a mark the unit is empty, which UnitsNamedBy takes as
// not named.
HeaderCell CutHeaderCell(const std::string& cell) {
    const std::size_t cut = cell.find_first_of(",([");
    if (cut == std::string::npos) return {Trimmed(cell), {}};
    std::string unit = cell.substr(cut + 1);
    // Comparing single bytes does not damage Cyrillic units, since the bytes of a multi-byte UTF-8
    // character are all above 0x7F.
    unit.erase(std::remove_if(unit.begin(), unit.end(),
                              [](char c) { return c == ')' || c == ']' || c == ' '; }),
               unit.end());
    return {Trimmed(cell.substr(0, cut)), unit};
}

// The whole name has to match, so «N max» names no field. The cast back needs the ForceField
// values to run from 0 without gaps.
std::optional<ForceField> FieldNamed(const std::string& name) {
    const std::string lowered = Lowered(name);
    for (int f = 0; f < kForceFieldCount; ++f)
        for (const std::string& known : kHeaderNames[f])
            if (lowered == known) return static_cast<ForceField>(f);
    return std::nullopt;
}

// A column below zero or past the end of a short row reads as an empty cell, so callers need no
// bounds check. The reference is good as long as the row is, or for the whole run when it is
// kEmpty.
const std::string& CellOf(const std::vector<std::string>& row, int column) {
    static const std::string kEmpty;
    if (column < 0 || column >= static_cast<int>(row.size())) return kEmpty;
    return row[static_cast<std::size_t>(column)];
}

// The columns a header names, or nothing when the row names no N with a moment beside it.
std::optional<ForceColumns> ColumnsNamedBy(const std::vector<std::string>& row) {
    // When two cells name the same field, the leftmost keeps it: in «N», «My», «N» the field N
    // gets column 0.
    ForceColumns columns;
    columns.fill(kNoColumn);
    for (std::size_t c = 0; c < row.size(); ++c)
        if (auto f = FieldNamed(CutHeaderCell(row[c]).name); f && columns[At(*f)] == kNoColumn)
            columns[At(*f)] = static_cast<int>(c);
    // One moment is enough, so a table with N and My alone still has a recognised header.
    const bool moments =
        columns[At(ForceField::My)] != kNoColumn || columns[At(ForceField::Mz)] != kNoColumn;
    if (columns[At(ForceField::Nx)] == kNoColumn || !moments) return std::nullopt;
    return columns;
}

bool IsDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ColumnLabel(int column, const std::vector<std::string>* header) {
    // Columns are shown counted from one: column 4 becomes «столбец 5».
    std::string label = "столбец " + std::to_string(column + 1);
    if (header && !CellOf(*header, column).empty()) label += " «" + CellOf(*header, column) + "»";
    return label;
}

// The units the header (and the units row under it) names; a stop when they are unknown or
// disagree.
struct HeaderUnits {
    std::optional<ForceUnit> force;
    std::optional<MomentUnit> moment;
    std::optional<std::string> stop;
};

// In the first row the unit follows the column's name; with wholeCell, a cell of a later row is
// itself the unit. Only columns mapped to a force or a moment are looked at, and one without a
// unit is passed over. The first unknown or conflicting unit ends the search with a stop, since
// one factor per kind is applied to the whole table.
HeaderUnits UnitsNamedBy(const std::vector<const std::vector<std::string>*>& rows,
                         const ForceColumns& columns, bool wholeCell) {
    HeaderUnits out;
    const ForceField forces[] = {ForceField::Nx, ForceField::Nl};
    const ForceField moments[] = {ForceField::My, ForceField::Mz, ForceField::Myl, ForceField::Mzl};
    for (const std::vector<std::string>* row : rows) {
        auto unitOf = [&](ForceField f) {
            const std::string& cell = CellOf(*row, columns[At(f)]);
            return wholeCell && row != rows.front() ? Trimmed(cell) : CutHeaderCell(cell).unit;
        };
        for (ForceField f : forces) {
            const std::string unit = unitOf(f);
            if (unit.empty()) continue;
            const auto u = ForceUnitFromText(unit);
            if (!u) {
                out.stop = "Единица «" + unit + "» в заголовке столбца " + kForceFieldNames[At(f)] +
                           " не распознана: выберите единицы файла.";
                return out;
            }
            // Parsed units are compared, not their text, so two spellings of one unit do not
            // conflict.
            if (out.force && *out.force != *u) {
                out.stop = "Заголовок файла называет разные единицы сил: «" + UnitName(*out.force) +
                           "» и «" + UnitName(*u) + "».";
                return out;
            }
            out.force = u;
        }
        for (ForceField f : moments) {
            const std::string unit = unitOf(f);
            if (unit.empty()) continue;
            const auto u = MomentUnitFromText(unit);
            if (!u) {
                out.stop = "Единица «" + unit + "» в заголовке столбца " + kForceFieldNames[At(f)] +
                           " не распознана: выберите единицы файла.";
                return out;
            }
            if (out.moment && *out.moment != *u) {
                out.stop = "Заголовок файла называет разные единицы моментов: «" +
                           UnitName(*out.moment) + "» и «" + UnitName(*u) + "».";
                return out;
            }
            out.moment = u;
        }
    }
    return out;
}

// The units of the table; a stop when the header names others than the chosen ones.
void ResolveUnits(ForceTable& t, const HeaderUnits& named, const ForceImportSettings& settings,
                  const ForcePreset& preset) {
    if (named.stop) {
        t.stop = named.stop;
        return;
    }
    if (settings.units) {
        t.units = *settings.units;
        t.unitsFrom = UnitsSource::Chosen;
        if (named.force && *named.force != t.units.force)
            t.stop = "В заголовке файла силы в «" + UnitName(*named.force) + "», а выбраны «" +
                     UnitName(t.units.force) + "»: выберите единицы файла.";
        else if (named.moment && *named.moment != t.units.moment)
            t.stop = "В заголовке файла моменты в «" + UnitName(*named.moment) + "», а выбраны «" +
                     UnitName(t.units.moment) + "»: выберите единицы файла.";
        return;
    }
    // Force and moment fall back separately: a header that names only the unit of N leaves the
    // moment unit to the preset, and the source still counts as the header.
    t.units = {named.force.value_or(preset.units.force),
               named.moment.value_or(preset.units.moment)};
    t.unitsFrom = named.force || named.moment ? UnitsSource::Header : UnitsSource::Preset;
}

bool IsForceNumber(const std::string& cell) {
    return PlainNumberText(cell).has_value();
}

// The case's name: story, element, section and case as the file names them.
std::string CaseNameOf(const std::vector<std::string>& row, const ForceColumns& columns,
                       const std::vector<std::string>* header) {
    // Empty parts are left out. Element 12, section 1 and case 3 under the header «РСН» give «эл.
    // 12, сеч. 1, РСН 3».
    auto cell = [&](ForceField f) { return Trimmed(CellOf(row, columns[At(f)])); };
    const std::string name = CellOf(row, columns[At(ForceField::Name)]);
    const bool placed = columns[At(ForceField::Story)] != kNoColumn ||
                        columns[At(ForceField::Element)] != kNoColumn ||
                        columns[At(ForceField::Section)] != kNoColumn;
    // Without a story, element or section column the name goes on untrimmed, as the file has it.
    if (!placed) return name;
    std::vector<std::string> parts;
    if (!cell(ForceField::Story).empty()) parts.push_back(cell(ForceField::Story));
    const std::string element = cell(ForceField::Element);
    if (!element.empty()) parts.push_back(IsDigits(element) ? "эл. " + element : element);
    if (!cell(ForceField::Section).empty()) parts.push_back("сеч. " + cell(ForceField::Section));
    std::string loading = Trimmed(name);
    // A bare number says little in a list of cases, so the column's heading is put before it; a
    // name that holds anything but digits stays as it is.
    if (IsDigits(loading) && header) {
        const std::string label =
            CutHeaderCell(CellOf(*header, columns[At(ForceField::Name)])).name;
        if (!label.empty()) loading = label + " " + loading;
    }
    if (!loading.empty()) parts.push_back(loading);
    std::string joined;
    for (const std::string& p : parts) joined += (joined.empty() ? "" : ", ") + p;
    return joined;
}

// While the file's signs are unknown nothing counts as tension, so no row is refused on a guess.
// Zero is not tension either.
bool InTension(double n, FileSigns signs) {
    if (signs == FileSigns::CompressionNegative) return n > 0;
    if (signs == FileSigns::CompressionPositive) return n < 0;
    return false;
}

// Whether a signed N of the file changes sign on its way into the table.
bool Negated(FileSigns file, CaseSigns table) {
    if (file == FileSigns::Unknown || table == CaseSigns::Magnitudes) return false;
    // The sign flips only when the conventions differ: if file and table both write compression as
    // minus, or neither does, it stays.
    return (file == FileSigns::CompressionNegative) != (table == CaseSigns::CompressionNegative);
}

// Uses the columns, units and fileSigns of the table, which have to be settled before the call.
// Loads stay text and are scaled to kN and kN·m; only N and Nl can change sign, moments keep
// theirs.
void ConvertRow(ForceTable& t, const std::vector<std::string>& row, ForceRow& out,
                const ForceImportSettings& settings, const std::vector<std::string>* header) {
    const ForceColumns& columns = t.columns;
    LoadCase& c = out.converted;
    c.name = CaseNameOf(row, columns, header);
    const bool negate = Negated(t.fileSigns, settings.tableSigns);
    const double force = KilonewtonsPer(t.units.force);
    const double moment = KilonewtonMetresPer(t.units.moment);
    const struct {
        ForceField field;
        std::string* into;
        double factor;
        bool signed_;
    } loads[] = {
        {ForceField::Nx, &c.Nx, force, true},     {ForceField::My, &c.My, moment, false},
        {ForceField::Mz, &c.Mz, moment, false},   {ForceField::Nl, &c.Nl, force, true},
        {ForceField::Myl, &c.Myl, moment, false}, {ForceField::Mzl, &c.Mzl, moment, false}};
    for (const auto& load : loads) {
        const std::string& cell = CellOf(row, columns[At(load.field)]);
        const auto plain = PlainNumberText(cell);
        // A cell that is not a number goes on as it is, for the reader to name.
        *load.into = plain ? ScaledNumberText(*plain, load.factor, load.signed_ && negate,
                                              settings.separator)
                           : cell;
    }
    // Kept as the file's text; CasesFromForceTable parses it, where the default duration is known.
    out.durationCell = CellOf(row, columns[At(ForceField::Duration)]);
    // A table of magnitudes cannot show tension by a sign, so it is caught here from the file's
    // own number: where compression is negative, an N of 12 is tension and the row is skipped.
    if (settings.tableSigns == CaseSigns::Magnitudes)
        if (const auto plain = PlainNumberText(CellOf(row, columns[At(ForceField::Nx)])))
            if (InTension(NumberFromText(*plain), t.fileSigns)) out.skipped = kCaseTensionText;
}

// A run of blanks is one separator and yields no empty cells, so a value left out of an aligned
// table leaves no gap and the cells after it move left.
std::vector<std::string> CutAtBlanks(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : line) {
        if (c != ' ' && c != '\t') {
            cell += c;
        } else if (!cell.empty()) {
            cells.push_back(std::move(cell));
            cell.clear();
        }
    }
    if (!cell.empty()) cells.push_back(std::move(cell));
    return cells;
}

// A separator no text holds: the lines come back whole, decoded, with their numbers.
constexpr char kWholeLines = '\x01';

// Should a line come back in several cells, they are joined by spaces before the cut. The space
// reported as separator is the same value that asks SplitForceText for this way of cutting.
DelimitedText CutAlignedText(std::string_view bytes) {
    DelimitedText text = SplitDelimitedText(bytes, kWholeLines);
    for (std::vector<std::string>& row : text.rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) line += (i ? " " : "") + row[i];
        row = CutAtBlanks(line);
    }
    text.separator = ' ';
    return text;
}

}  // namespace

DelimitedText SplitForceText(std::string_view bytes, std::optional<char> separator) {
    if (separator == ' ') return CutAlignedText(bytes);
    DelimitedText text = SplitDelimitedText(bytes, separator);
    // The comma is what is left when a text holds no tab and no ';': an aligned table whose
    // numbers have decimal commas cuts into more cells at its blanks than at its commas.
    if (separator || text.separator != ',') return text;
    DelimitedText aligned = CutAlignedText(bytes);
    // The widest row of each cut decides, and a tie keeps the commas. The line «1 2 -12,5 3,2»
    // gives three cells at its commas and four at its blanks, so the aligned reading wins.
    auto widest = [](const DelimitedText& t) {
        std::size_t width = 0;
        for (const auto& row : t.rows) width = std::max(width, row.size());
        return width;
    };
    return widest(aligned) > widest(text) ? aligned : text;
}

// The steps depend on each other: a header with known names gives the columns, the N column then
// reveals a header without them, both lead to the units, and only then can rows be converted. Rows
// are filled even when a stop is set; cases then holds nothing but its heading.
ForceTable ReadForceTable(const DelimitedText& text, const ForceImportSettings& settings) {
    ForceTable t;
    // An index past the end falls to the last preset instead of reading outside the list.
    const ForcePreset& preset = kForcePresets[std::min(settings.preset, kForcePresets.size() - 1)];
    t.fileSigns = settings.fileSigns.value_or(preset.signs);
    // The header: the first row that names N and a moment, else a first row whose N is text.
    std::optional<std::size_t> header;
    ForceColumns fromFile = preset.columns;
    for (std::size_t i = 0; i < text.rows.size() && i < kHeaderSearchRows; ++i)
        if (auto named = ColumnsNamedBy(text.rows[i])) {
            header = i;
            // The header replaces the preset's columns as a whole, so a field it does not name has
            // no column, even where the preset gave one.
            fromFile = *named;
            break;
        }
    for (int f = 0; f < kForceFieldCount; ++f)
        t.columns[f] = settings.columns[f] == kColumnFromFile ? fromFile[f] : settings.columns[f];
    const int nColumn = t.columns[At(ForceField::Nx)];
    // Needs the columns settled above. A first row whose N cell is text, such as «Усилие», is a
    // heading and must not be read as a load.
    if (!header && !text.rows.empty() && !IsForceNumber(CellOf(text.rows[0], nColumn))) header = 0;
    std::size_t first = header ? *header + 1 : 0;
    std::vector<const std::vector<std::string>*> headerRows;
    if (header) headerRows.push_back(&text.rows[*header]);
    // A row of units under the header («kN», «kN-m»).
    if (header && first < text.rows.size() && !CellOf(text.rows[first], nColumn).empty() &&
        !IsForceNumber(CellOf(text.rows[first], nColumn)) &&
        ForceUnitFromText(CellOf(text.rows[first], nColumn)))
        headerRows.push_back(&text.rows[first++]);
    const std::vector<std::string>* headerRow = header ? &text.rows[*header] : nullptr;
    // Zero stands for a file without a header, and CasesFromForceTable relies on that.
    t.headerLine = header ? text.lineNumbers[*header] : 0;
    ResolveUnits(t, UnitsNamedBy(headerRows, t.columns, true), settings, preset);

    t.cases.encoding = text.encoding;
    t.cases.separator = text.separator;
    t.cases.problems = text.problems;
    // These eight headings keep the order that CasesFromForceTable passes as CaseColumns, 0 to 7.
    // The rows and lineNumbers have to grow together, so the heading gets a line number too.
    t.cases.rows.push_back({"Название", "N", "My", "Mz", "Длительность", "Nl", "Myl", "Mzl"});
    t.cases.lineNumbers.push_back(t.headerLine);
    const int elementColumn = t.columns[At(ForceField::Element)];
    std::unordered_set<std::string> known;
    const std::unordered_set<std::string> chosen(settings.elements.begin(),
                                                 settings.elements.end());
    for (std::size_t i = first; i < text.rows.size(); ++i) {
        const std::vector<std::string>& row = text.rows[i];
        ForceRow out;
        out.line = text.lineNumbers[i];
        const std::string element = Trimmed(CellOf(row, elementColumn));
        const std::string story = Trimmed(CellOf(row, t.columns[At(ForceField::Story)]));
        // Story «2» and element «К1» give «2, К1»; when one is empty the other stands alone. The
        // element list and the choice below leave the story out, so choosing «К1» takes it on
        // every storey.
        out.element = story.empty() || element.empty() ? story + element : story + ", " + element;
        // The insertion succeeds only for a new name, so the list has no duplicates and keeps the
        // order of first appearance.
        if (!element.empty() && known.insert(element).second) t.elements.push_back(element);
        ConvertRow(t, row, out, settings, headerRow);
        if (!chosen.empty() && !chosen.count(element))
            out.skipped = "элемент «" + element + "» не выбран";
        t.rows.push_back(std::move(out));
    }

    if (t.stop) return t;
    if (nColumn == kNoColumn) {
        t.stop = "Не выбран столбец N.";
        return t;
    }
    // A load column without a single number is a wrong mapping, not a file of bad rows.
    for (ForceField f : {ForceField::Nx, ForceField::My, ForceField::Mz}) {
        const int column = t.columns[At(f)];
        // A moment may go without a column; a missing N has already stopped the table above.
        if (column == kNoColumn) continue;
        // Without anyRow, a table that has a header but no data would be reported as a wrong
        // mapping.
        bool anyRow = false, anyNumber = false;
        for (std::size_t i = first; i < text.rows.size() && !anyNumber; ++i) {
            anyRow = true;
            anyNumber = IsForceNumber(CellOf(text.rows[i], column));
        }
        if (anyRow && !anyNumber) {
            t.stop = std::string("В столбце ") + kForceFieldNames[At(f)] + " (" +
                     ColumnLabel(column, headerRow) +
                     ") нет ни одного числа: проверьте, какой столбец что содержит.";
            return t;
        }
    }
    for (const ForceRow& r : t.rows) {
        if (!r.skipped.empty()) continue;
        const LoadCase& c = r.converted;
        t.cases.rows.push_back({c.name, c.Nx, c.My, c.Mz, r.durationCell, c.Nl, c.Myl, c.Mzl});
        // The number is the line in the file, not the place in the rebuilt table, so complaints
        // still point to the right row after others were skipped.
        t.cases.lineNumbers.push_back(r.line);
    }
    return t;
}

// Expects a table from ReadForceTable and changes its rows: complaints of the reader become their
// skipped reasons, and accepted rows get a duration. With a stop nothing is read and the rows stay
// as they were.
CaseImport CasesFromForceTable(ForceTable& table, int defaultDuration) {
    if (table.stop) return {};
    CaseImport read =
        CasesFromText(table.cases, CaseColumns{0, 1, 2, 3, 4, 5, 6, 7}, defaultDuration);
    // The rebuilt table has a heading row even when the file has none, so the answer is taken from
    // headerLine.
    read.headerSkipped = table.headerLine != 0;
    // The pointers stay valid because table.rows is not resized while they are in use.
    std::unordered_map<int, ForceRow*> byLine;
    for (ForceRow& r : table.rows) byLine.emplace(r.line, &r);
    const std::string prefix = "строка ";
    for (const std::string& problem : read.problems) {
        // «строка N: why»
        const std::size_t colon = problem.find(": ");
        if (problem.rfind(prefix, 0) != 0 || colon == std::string::npos) continue;
        int line = 0;
        // Reads the digits after the prefix, so «строка 12: …» gives 12. The bound keeps the int
        // from overflowing: a value below 100000000 grows to at most 999999999 in one more step.
        for (std::size_t i = prefix.size(); i < colon && line < 100000000; ++i) {
            if (problem[i] < '0' || problem[i] > '9') break;
            line = line * 10 + (problem[i] - '0');
        }
        const auto found = byLine.find(line);
        // The first complaint about a row is kept, and later ones do not replace it.
        if (found != byLine.end() && found->second->skipped.empty())
            found->second->skipped = problem.substr(colon + 2);
    }
    for (ForceRow& r : table.rows) {
        if (!r.skipped.empty()) continue;
        // An empty or unreadable duration takes the default.
        r.converted.duration = CaseDurationFromText(r.durationCell).value_or(defaultDuration);
        // Once a row has a long-term part, its blank ones become explicit zeros: Nl of 5 with
        // empty Myl and Mzl ends as 5, 0, 0.
        if (r.converted.hasLongTermPart())
            for (std::string* part : {&r.converted.Nl, &r.converted.Myl, &r.converted.Mzl})
                if (part->empty()) *part = "0";
    }
    return read;
}

}  // namespace vertan
