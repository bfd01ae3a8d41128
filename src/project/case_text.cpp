/*
 * Reads load cases from files and the clipboard and writes them out again. A file passes through
 * two steps: SplitDelimitedText finds the encoding and the separator and cuts the text into rows,
 * then CasesFromText turns the rows into cases by the caller's choice of columns. Neither step
 * stops at a bad line: it is left out with a message that gives its number, and the second step
 * takes over the first one's messages. The clipboard functions cut at tabs alone and give quotes
 * no meaning.
 */
#include "project/case_text.h"

#include <algorithm>

#include "model/number_text.h"
#include "project/force_units.h"
#include "util/cp1251.h"
#include "util/errors.h"

namespace vertan {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Lead bytes C0, C1 and F5 to FF are refused, as they never occur in UTF-8. A Windows-1251 text
// with Cyrillic words usually fails on the continuation bytes, which is what DetectEncoding relies
// on.
bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        // A sequence cut off by the end of the text is invalid; this also keeps the loop below
        // inside the view. With three bytes expected at i = 8, the size must be at least 11.
        if (i + more >= s.size()) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

// The views point into `text`, which must outlive them. CR LF, a lone CR and a lone LF each end
// one line, and empty lines are kept so that an index plus one is the line's number in the file.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Only a last line without a break is added here, so "a\n" gives one line, not two.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// A load is kept without the blanks around it (a quoted cell may hold tabs or line breaks):
// they would split the cell again in the exported file and in the project's block.
std::string WithoutBlanksAround(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A character that is not blank was found above, so find_last_not_of cannot give npos.
    return std::string(s.substr(first, s.find_last_not_of(kBlanks) - first + 1));
}

// Only spaces are cut, since a tab may be the separator: a line of tabs alone is not empty and
// becomes a row of empty cells.
std::string Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// A doubled quote flips the state twice and leaves it unchanged, so it needs no case of its own.
bool OutsideQuotes(std::string_view line, char c) {
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        else if (ch == c && !quoted)
            return true;
    }
    return false;
}

// One line's cells; nothing when a quote is left open.
std::optional<std::vector<std::string>> Cells(std::string_view line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                // A doubled quote inside quotes stands for one: "a""b" in quotes reads as a"b.
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && Trimmed(cell).empty()) {
            // A quote opens a quoted cell only when nothing but spaces precedes it, and those are
            // dropped. In 5"x the quote is an ordinary character.
            quoted = wasQuoted = true;
            cell.clear();
        } else if (c == separator) {
            cells.push_back(wasQuoted ? cell : Trimmed(cell));
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    if (quoted) return std::nullopt;
    // The last cell has no separator after it and is added here, so "a;" gives two cells, the
    // second empty.
    cells.push_back(wasQuoted ? cell : Trimmed(cell));
    return cells;
}

// The order is the priority. In 1,5;2,5 the ';' is found before the comma, so the decimal commas
// stay in their cells.
constexpr char kSeparators[] = {'\t', ';', ','};

// The first of the separators that occurs in the line outside quotes.
std::optional<char> SeparatorIn(std::string_view line) {
    for (char candidate : kSeparators)
        if (OutsideQuotes(line, candidate)) return candidate;
    return std::nullopt;
}

// From the first line that is not empty, the header or the first row: a later line with
// another separator (a tab in one line of a ';' file) must not decide how every line is cut.
// When that line has none (a single column), the first of tab and ';' in any line.
std::optional<char> DetectedSeparator(const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        if (Trimmed(line).empty()) continue;
        if (const std::optional<char> found = SeparatorIn(line)) return found;
        break;
    }
    // The comma is not tried here. When it occurs only in later lines nothing is returned, and the
    // caller cuts at commas without holding the lines to that separator.
    for (char candidate : {'\t', ';'})
        for (std::string_view line : lines)
            if (OutsideQuotes(line, candidate)) return candidate;
    return std::nullopt;
}

std::string SeparatorName(char c) {
    if (c == '\t') return "«табуляция»";
    return std::string("«") + c + "»";
}

std::string LineLabel(int line) {
    return "строка " + std::to_string(line) + ": ";
}

// Null stands both for a column the file does not have (-1) and for a row too short to reach it.
// The pointer is into `row`.
const std::string* CellAt(const std::vector<std::string>& row, int column) {
    if (column < 0 || column >= static_cast<int>(row.size())) return nullptr;
    return &row[static_cast<std::size_t>(column)];
}

// Line breaks become spaces, so a case stays on one line. A cell with ';', a quote or a space at
// either end is quoted, as Cells would otherwise cut it or trim it: a;"b" becomes "a;""b""".
std::string CsvCell(const std::string& text) {
    std::string flat;
    for (char c : text) flat += (c == '\r' || c == '\n') ? ' ' : c;
    const bool padded = !flat.empty() && (flat.front() == ' ' || flat.back() == ' ');
    if (!padded && flat.find_first_of(";\"") == std::string::npos) return flat;
    std::string quoted = "\"";
    for (char c : flat) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

// Runs the real conversion and drops its value, so the answer cannot differ from NumberFromText.
// Exceptions other than ConversionError pass through.
bool IsNumberText(const std::string& text) {
    try {
        NumberFromText(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

TextEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.substr(0, kBom.size()) == kBom) return TextEncoding::Utf8WithBom;
    // Plain ASCII and empty input count as UTF-8. Windows-1251 is what remains, so it is assumed
    // and not checked.
    return ValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp1251;
}

std::string DecodeCaseText(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8WithBom:
            // The caller must pass Utf8WithBom only for bytes that start with the mark, as
            // DetectEncoding does; removing more than the view holds is undefined.
            bytes.remove_prefix(kBom.size());
            [[fallthrough]];
        case TextEncoding::Utf8:
            return std::string(bytes);
        case TextEncoding::Cp1251:
            return Cp1251ToUtf8(bytes);
    }
    return {};
}

DelimitedText SplitDelimitedText(std::string_view bytes, std::optional<char> separator) {
    DelimitedText out;
    out.encoding = DetectEncoding(bytes);
    // `lines` holds views into this string, so it has to live until the cells are copied.
    const std::string text = DecodeCaseText(bytes, out.encoding);
    const std::vector<std::string_view> lines = Lines(text);
    // Stays empty when the caller chose the separator, which turns off the check for a differing
    // one below.
    std::optional<char> detected;
    if (separator) {
        out.separator = *separator;
    } else {
        detected = DetectedSeparator(lines);
        out.separator = detected.value_or(',');
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (Trimmed(lines[i]).empty()) continue;
        // CaseBlockBody refuses a text with a NUL, so the line is dropped before its cells can
        // reach a table.
        if (lines[i].find('\0') != std::string_view::npos) {
            out.problems.push_back(LineLabel(number) + "недопустимый символ NUL");
            continue;
        }
        // A line with none of the separators passes and becomes a row of one cell.
        if (detected && !OutsideQuotes(lines[i], *detected)) {
            if (const std::optional<char> other = SeparatorIn(lines[i])) {
                out.problems.push_back(LineLabel(number) + "разделитель " + SeparatorName(*other) +
                                       " вместо " + SeparatorName(*detected) +
                                       ", как в первой строке");
                continue;
            }
        }
        auto cells = Cells(lines[i], out.separator);
        if (!cells) {
            out.problems.push_back(LineLabel(number) + "кавычка не закрыта");
            continue;
        }
        out.rows.push_back(std::move(*cells));
        // Goes in step with `rows`: CasesFromText reads both with the same index.
        out.lineNumbers.push_back(number);
    }
    return out;
}

CaseImport CasesFromText(const DelimitedText& text, const CaseColumns& columns,
                         int defaultDuration) {
    CaseImport out;
    out.problems = text.problems;
    for (std::size_t i = 0; i < text.rows.size(); ++i) {
        const std::vector<std::string>& row = text.rows[i];
        const std::string where = LineLabel(text.lineNumbers[i]);
        // Only the first row can be a header. If it has no N cell at all, it goes on as data and
        // is reported for the missing column.
        if (i == 0) {
            const std::string* n = CellAt(row, columns.Nx);
            if (n && !IsNumberText(*n)) {
                out.headerSkipped = true;
                continue;
            }
        }
        if (out.rows.size() >= kMaxLoadCases) {
            // Counts this row too: stopping at i = 7 of 10 rows gives 3. One message covers them
            // all.
            const std::size_t beyond = text.rows.size() - i;
            out.problems.push_back(where + "в таблице уже " + std::to_string(kMaxLoadCases) +
                                   " сочетаний, остальные строки не прочитаны (" +
                                   std::to_string(beyond) + ")");
            out.unreadRows += beyond;
            break;
        }
        LoadCase c;
        c.duration = defaultDuration;
        std::string problem;
        const struct {
            int column;
            std::string* into;
            const char* label;
        } loads[] = {
            {columns.Nx, &c.Nx, "N"}, {columns.My, &c.My, "My"}, {columns.Mz, &c.Mz, "Mz"}};
        for (const auto& load : loads) {
            // The first problem ends the checks, so a row gets one message, in the order loads,
            // long-term part, name, duration.
            if (!problem.empty()) break;
            const std::string* cell = CellAt(row, load.column);
            if (!cell)
                problem = std::string("нет столбца ") + load.label;
            else if (!IsNumberText(*cell))
                problem = std::string(load.label) + " «" + *cell + "» — не число";
            else
                *load.into = WithoutBlanksAround(*cell);
        }
        const struct {
            int column;
            std::string* into;
            const char* label;
        } longTerm[] = {
            {columns.Nl, &c.Nl, "Nl"}, {columns.Myl, &c.Myl, "Myl"}, {columns.Mzl, &c.Mzl, "Mzl"}};
        for (const auto& load : longTerm) {
            const std::string* cell = CellAt(row, load.column);
            // Unlike the three loads above, a missing or blank cell is no problem here and leaves
            // the text as it was.
            if (!problem.empty() || !cell || WithoutBlanksAround(*cell).empty()) continue;
            if (!IsNumberText(*cell))
                problem = std::string(load.label) + " «" + *cell + "» — не число";
            else
                *load.into = WithoutBlanksAround(*cell);
        }
        // Blank parts are filled with "0", so a case that has a long-term part holds a text for
        // all three of its loads.
        if (c.hasLongTermPart())
            for (std::string* part : {&c.Nl, &c.Myl, &c.Mzl})
                if (part->empty()) *part = "0";
        if (problem.empty()) {
            if (const std::string* name = CellAt(row, columns.name)) {
                if (auto p = CaseNameProblem(*name))
                    problem = *p;
                else
                    c.name = *name;
            }
        }
        if (problem.empty()) {
            const std::string* d = CellAt(row, columns.duration);
            if (d && !d->empty()) {
                if (auto duration = CaseDurationFromText(*d))
                    c.duration = *duration;
                else
                    problem = "длительность «" + *d + "» не распознана (0, 1, «" +
                              kCaseDurationTexts[0] + "» или «" + kCaseDurationTexts[1] + "»)";
            }
        }
        if (!problem.empty()) {
            out.problems.push_back(where + problem);
            ++out.unreadRows;
            continue;
        }
        out.rows.push_back(std::move(c));
    }
    // Each message of the splitter stands for one line left out. Two such lines and one bad row
    // make 3; a skipped header is not counted.
    out.unreadRows += text.problems.size();
    return out;
}

// Empty lines at the end are dropped, but those in between stay as rows, so the rows below them
// keep their places.
std::vector<std::vector<std::string>> CellsFromClipboard(std::string_view text) {
    std::vector<std::vector<std::string>> cells;
    for (std::string_view line : Lines(text)) {
        std::vector<std::string> row;
        std::size_t start = 0;
        // Runs one step past the last character, so the end of the line closes a cell just as a
        // tab does.
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] != '\t') continue;
            row.push_back(Trimmed(line.substr(start, i - start)));
            start = i + 1;
        }
        cells.push_back(std::move(row));
    }
    while (!cells.empty() && cells.back().size() == 1 && cells.back()[0].empty()) cells.pop_back();
    return cells;
}

std::string CellsToClipboard(const std::vector<std::vector<std::string>>& cells) {
    std::string text;
    for (const auto& row : cells) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += '\t';
            // A tab or line break inside a cell would add a cell or a row when the text is pasted,
            // so it becomes a space.
            for (char c : row[i]) text += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
        }
        text += '\n';
    }
    return text;
}

bool PastedHeader(const std::vector<std::vector<std::string>>& cells, int firstColumn) {
    // A single row is taken as data whatever it holds, since no rows would follow it as a header.
    if (cells.size() < 2) return false;
    const std::vector<std::string>& first = cells.front();
    for (std::size_t i = 0; i < first.size(); ++i) {
        const int column = firstColumn + static_cast<int>(i);
        const bool load = column >= static_cast<int>(CaseColumn::Nx) &&
                          column <= static_cast<int>(CaseColumn::Mz);
        // Cells outside the load columns are not looked at, so text in a name column does not make
        // the row a header.
        if (load && !PlainNumberText(first[i])) return true;
    }
    return false;
}

std::string CasesToCsv(const LoadCaseTable& table, const std::vector<CaseResultCells>& results) {
    std::string csv(kBom);
    // The long-term parts follow the results, so that a table without one is exported as before.
    const bool longTerm = std::any_of(table.rows.begin(), table.rows.end(),
                                      [](const LoadCase& c) { return c.hasLongTermPart(); });
    // The heads must keep the order in which the loop below writes the cells; a new column has to
    // be added in both places.
    csv += "№;Название;N, кН;My, кН·м;Mz, кН·м;Длительность;kmax;Вывод";
    csv += longTerm ? ";Nl, кН;Myl, кН·м;Mzl, кН·м\r\n" : "\r\n";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const LoadCase& c = table.rows[i];
        csv += std::to_string(i + 1);
        for (CaseColumn col : {CaseColumn::Name, CaseColumn::Nx, CaseColumn::My, CaseColumn::Mz,
                               CaseColumn::Duration})
            csv += ";" + CsvCell(CaseCellText(c, col));
        // A row without results still gets its two empty cells, or the long-term parts would slide
        // under kmax.
        if (i < results.size())
            csv += ";" + CsvCell(results[i].kmax) + ";" + CsvCell(results[i].verdict);
        else
            csv += ";;";
        // Decided for the whole table and not for the row, so every row has as many cells as the
        // header.
        if (longTerm) csv += ";" + CsvCell(c.Nl) + ";" + CsvCell(c.Myl) + ";" + CsvCell(c.Mzl);
        csv += "\r\n";
    }
    return csv;
}

}  // namespace vertan
