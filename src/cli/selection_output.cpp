/*
 * Turns the --select argument into a search space, and a finished selection report into text lines
 * or JSON members. Both outputs walk the same ranked lists in the order given; nothing is sorted
 * or dropped here. The text follows the caller's decimal separator, while the JSON takes none and
 * writes its numbers with a point. The functions share no state.
 */
#include "cli/selection_output.h"

#include <charconv>
#include <cstdio>

#include "calc/minimum_reinforcement.h"
#include "cli/json_text.h"
#include "model/column_input.h"
#include "util/number_format.h"

namespace vertan {

// The flags build up from one test to the next, so the order of the tests matters: "profile+da"
// returns after varyDiameter is set and before varyCounts is. Text that matches none of them
// exactly gives nothing, not a default space.
std::optional<SelectionSpace> SelectionSpaceFromArgument(const std::string& what, bool allSeries) {
    SelectionSpace space;
    space.allSeries = allSeries;
    if (what == "profile") return space;
    space.varyDiameter = true;
    if (what == "profile+da") return space;
    space.varyCounts = true;
    if (what == "profile+da+counts") return space;
    return std::nullopt;
}

namespace {

// JSON numbers in the shortest form that reads back to the same double.
std::string JsonNumber(double v) {
    // to_chars ignores the locale, and the shortest form of a double fits well inside 64
    // characters. It writes no terminating null, so r.ptr marks the end.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

std::string Padded(std::string text, size_t width) {
    // Widths count characters, and the texts hold Cyrillic letters of two bytes each.
    size_t chars = 0;
    // A UTF-8 byte of the form 10xxxxxx continues a character and is not counted: "ds, мм" is 8
    // bytes but 6 characters, so width 8 adds two spaces. Longer text is kept whole.
    for (const unsigned char c : text) chars += (c & 0xC0) != 0x80;
    if (chars < width) text.append(width - chars, ' ');
    return text;
}

// A negative index means no governing case and leaves the cell empty. Index 2 prints as 3 here,
// while the JSON keeps 2.
std::string Governing(const RankedCandidate& r, bool isCase) {
    if (!isCase || r.outcome.governing < 0) return "";
    return std::to_string(r.outcome.governing + 1);
}

std::string CandidateJson(const RankedCandidate& r, bool isCase, bool withReason) {
    const Candidate& c = r.candidate;
    std::string j = "{\"type\": " + std::to_string(c.series);
    j += ", \"profile\": " + JsonString(c.profile);
    j += ", \"da\": " + JsonNumber(c.da);
    j += ", \"n_row\": " + std::to_string(c.n_row);
    j += ", \"n_col\": " + std::to_string(c.n_col);
    j += ", \"steel_kg_per_m\": " + JsonNumber(c.steelKgPerM);
    j += ", \"kmax\": " + JsonString(r.outcome.kmaxText);
    j += ", \"governing\": ";
    // The key is written in every object: null covers both loads that are not a table of cases and
    // a negative index.
    j += isCase && r.outcome.governing >= 0 ? std::to_string(r.outcome.governing) : "null";
    if (withReason) j += ", \"reason\": " + JsonString(r.outcome.reason);
    return j + "}";
}

}  // namespace

std::vector<std::string> SelectionText(const SelectionReport& report, char sep) {
    const SelectionResult& r = report.result;
    std::vector<std::string> lines;
    lines.push_back("ПОДБОР СЕЧЕНИЯ.");
    lines.push_back("Вариантов: " + std::to_string(r.candidates) +
                    ", проверено: " + std::to_string(r.checked) + ".");
    if (r.cancelled) lines.push_back("Подбор прерван.");
    if (r.belowMinimum > 0)
        lines.push_back(
            "Не рассматривались варианты с армированием стержнями ниже минимального "
            "для сжатых элементов (СП 63.13330.2018, п. 8.3.4: " +
            FormatGeneral(kLeastBarPercentStocky, sep) + " % при l0/i <= 17, " +
            FormatGeneral(kLeastBarPercentSlender, sep) +
            " % при l0/i >= 87, между ними по интерполяции): " + std::to_string(r.belowMinimum) +
            ".");
    // The nearest candidate is named only when nothing passed, and it may be absent too.
    if (r.passing.empty()) {
        lines.push_back("Ни один вариант не проходит проверку.");
        if (r.nearest) {
            const Candidate& c = r.nearest->candidate;
            lines.push_back("Ближайший (наименьший kmax): " + c.profile + ", ds = " +
                            FormatGeneral(c.da, sep) + " мм, " + std::to_string(c.n_row) + " × " +
                            std::to_string(c.n_col) + ", " + FormatFixed(c.steelKgPerM, 1, sep) +
                            " кг/м, kmax = " + r.nearest->outcome.kmaxText + ".");
        }
    } else {
        // These widths must match the row cells below, column by column. The last heading is
        // dropped when the loads are not cases, since Governing then returns empty text.
        lines.push_back(Padded("№", 4) + Padded("Двутавр", 10) + Padded("ds, мм", 8) +
                        Padded("Ряды", 6) + Padded("Стержни", 9) + Padded("Сталь, кг/м", 13) +
                        Padded("μ, %", 8) + Padded("kmax", 8) +
                        (report.governingIsCase ? "Сочетание" : ""));
        for (size_t i = 0; i < r.passing.size(); ++i) {
            const Candidate& c = r.passing[i].candidate;
            lines.push_back(Padded(std::to_string(i + 1), 4) + Padded(c.profile, 10) +
                            Padded(FormatGeneral(c.da, sep), 8) +
                            Padded(std::to_string(c.n_row), 6) +
                            Padded(std::to_string(c.n_col), 9) +
                            Padded(FormatFixed(c.steelKgPerM, 1, sep), 13) +
                            Padded(FormatFixed(c.percentage, 2, sep), 8) +
                            Padded(r.passing[i].outcome.kmaxText, 8) +
                            Governing(r.passing[i], report.governingIsCase));
        }
    }
    // Rejected candidates are listed whether or not anything passed.
    if (!r.rejected.empty()) {
        lines.push_back("Самые лёгкие отклонённые варианты:");
        for (const RankedCandidate& x : r.rejected) {
            const Candidate& c = x.candidate;
            lines.push_back("  " + c.profile + ", ds = " + FormatGeneral(c.da, sep) + " мм, " +
                            std::to_string(c.n_row) + " × " + std::to_string(c.n_col) + ", " +
                            FormatFixed(c.steelKgPerM, 1, sep) + " кг/м: " + x.outcome.reason);
        }
    }
    return lines;
}

std::string SelectionJsonMembers(const SelectionReport& report) {
    std::string j = "\"selection\": [";
    // The comma goes before each element except the first, so an empty list gives [].
    for (size_t i = 0; i < report.result.passing.size(); ++i)
        j += (i ? ", " : "") +
             CandidateJson(report.result.passing[i], report.governingIsCase, false);
    j += "], \"selection_rejected\": [";
    for (size_t i = 0; i < report.result.rejected.size(); ++i)
        j += (i ? ", " : "") +
             CandidateJson(report.result.rejected[i], report.governingIsCase, true);
    return j + "]";
}

}  // namespace vertan
