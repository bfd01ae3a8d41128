// Load cases as delimited text: files from spreadsheets and analysis programs (CSV or plain
// text, Windows-1251 or UTF-8), the clipboard's tab-separated cells, and the export file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/load_cases.h"

namespace vertan {

enum class TextEncoding { Utf8, Utf8WithBom, Cp1251 };

// A case file's text cut into cells.
struct DelimitedText {
    TextEncoding encoding = TextEncoding::Utf8;
    char separator = ';';
    std::vector<std::vector<std::string>> rows;  // UTF-8 cells; empty lines are left out
    std::vector<int> lineNumbers;                // the 1-based line of each row
    std::vector<std::string> problems;           // lines that could not be cut, with their numbers
};

// The largest case file read; anything larger is not a table of load cases.
inline constexpr std::size_t kMaxCaseFileSize = 16 * 1024 * 1024;

// Whether a cell reads as a number by the load boxes' rule.
bool IsNumberText(const std::string& text);

// The encoding: a UTF-8 byte-order mark, else text that is valid UTF-8, else Windows-1251.
TextEncoding DetectEncoding(std::string_view bytes);
// Decodes the bytes (dropping a byte-order mark) to UTF-8.
std::string DecodeCaseText(std::string_view bytes, TextEncoding encoding);

// Cuts the text with `separator`, or, when none is given, the first of tab, ';' and ',' that
// occurs outside quotes in the first line that is not empty (the header or the first row; in
// any line when that one has none). With the separator found so, a line without it outside
// quotes that holds another of them does not fit the file: it is named in `problems`. Cells in
// double quotes may hold the separator and doubled quotes; blanks around a cell are dropped.
DelimitedText SplitDelimitedText(std::string_view bytes, std::optional<char> separator = {});

// Which cell of a row holds what; -1 when the file has no such column.
struct CaseColumns {
    int name = 0;
    int Nx = 1;
    int My = 2;
    int Mz = 3;
    int duration = 4;
    int Nl = -1;  // the long-term part, when the file has it
    int Myl = -1;
    int Mzl = -1;
};

struct CaseImport {
    std::vector<LoadCase> rows;
    std::vector<std::string> problems;  // «строка N: reason» for every row left out
    bool headerSkipped = false;
    std::size_t unreadRows = 0;  // rows of the file left out, those beyond the limit among them
};

// The rows of the text as load cases. A first row whose N cell is not a number is a header.
// At most kMaxLoadCases rows are taken; the rows after them are counted as not read.
// A row is left out (and named in `problems`) when a needed cell is missing, a load is not a
// number, the duration is not one of the durations, or the name cannot be stored; an empty
// or missing duration cell takes `defaultDuration`. Load texts are kept as they stand. The
// long-term part's cells may be empty (a case without one); a cell that holds text is a number.
CaseImport CasesFromText(const DelimitedText& text, const CaseColumns& columns,
                         int defaultDuration);

// A block of cells from the clipboard (tab-separated lines) and back.
std::vector<std::vector<std::string>> CellsFromClipboard(std::string_view text);
std::string CellsToClipboard(const std::vector<std::vector<std::string>>& cells);

// Whether the first row of pasted cells is a header: one of its cells that lands in a load
// column (the block starting at `firstColumn`, in CaseColumn order) is not a number (thousands
// blanks allowed).
bool PastedHeader(const std::vector<std::vector<std::string>>& cells, int firstColumn);

// The table with its results as CSV: ';', UTF-8 with a byte-order mark, CR LF line ends.
// `results` may be shorter than the rows (rows without results get empty cells). When a row has
// a long-term part, three columns Nl, Myl, Mzl follow.
struct CaseResultCells {
    std::string kmax, verdict;
};
std::string CasesToCsv(const LoadCaseTable& table, const std::vector<CaseResultCells>& results);

}  // namespace vertan
