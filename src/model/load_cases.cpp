/*
 * Turns the cells of the load-case table into text and typed text back into row values.
 * CaseCellText reads a cell and SetCaseCell writes one. CaseNameProblem and CaseDurationFromText
 * judge the two columns whose content is restricted. The three loads pass through as typed, so
 * text that is not a number is stored here without complaint.
 */
#include "model/load_cases.h"

#include "util/errors.h"

namespace vertan {

const std::vector<std::string> kCaseSignsTexts = {"знаки не учитываются", "сжатие со знаком минус",
                                                  "сжатие со знаком плюс"};
const std::vector<std::string> kCaseDurationTexts = {"Продолжительная", "Непродолжительная"};

namespace {

// Strips spaces and tabs, not line breaks. The result still points into the caller's characters
// and lives no longer than they do.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<std::string> CaseNameProblem(std::string_view name) {
    // The first problem found is the one reported, so a name with both a tab and a line break is
    // refused for the tab.
    if (name.find('\t') != std::string_view::npos)
        return "Название сочетания не может содержать знак табуляции.";
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return "Название сочетания не может содержать перевод строки.";
    if (name.find('\0') != std::string_view::npos)
        return "Название сочетания содержит недопустимый символ.";
    return std::nullopt;
}

std::optional<int> CaseDurationFromText(std::string_view text) {
    static const std::string_view kAccepted[2][10] = {
        {"0", "Продолжительная", "продолжительная", "Продолжительные нагрузки", "Длительная",
         "длительная", "ДЛИТЕЛЬНАЯ", "ПРОДОЛЖИТЕЛЬНАЯ", "Д", "д"},
        {"1", "Непродолжительная", "непродолжительная", "Непродолжительные нагрузки",
         "Кратковременная", "кратковременная", "КРАТКОВРЕМЕННАЯ", "НЕПРОДОЛЖИТЕЛЬНАЯ", "К", "к"}};
    text = Trimmed(text);
    // The row index is the duration itself. The comparison is byte for byte with no case folding,
    // so a spelling has to be listed to count: " К " is trimmed to "К", found in the second row,
    // and gives 1.
    for (int d = 0; d < 2; ++d)
        for (std::string_view accepted : kAccepted[d])
            if (text == accepted) return d;
    return std::nullopt;
}

std::string CaseCellText(const LoadCase& row, CaseColumn column) {
    switch (column) {
        case CaseColumn::Name:
            return row.name;
        case CaseColumn::Nx:
            return row.Nx;
        case CaseColumn::My:
            return row.My;
        case CaseColumn::Mz:
            return row.Mz;
        case CaseColumn::Duration:
            // A duration other than 1 shows as long-term, which keeps the index within the two
            // texts.
            return kCaseDurationTexts[row.duration == 1 ? 1 : 0];
    }
    return {};
}

void SetCaseCell(LoadCase& row, CaseColumn column, const std::string& text) {
    switch (column) {
        case CaseColumn::Name:
            // Checked before the assignment, so a refused name leaves the old one in place.
            if (auto problem = CaseNameProblem(text)) throw ConversionError(text, *problem);
            row.name = text;
            return;
        case CaseColumn::Nx:
            row.Nx = text;
            return;
        case CaseColumn::My:
            row.My = text;
            return;
        case CaseColumn::Mz:
            row.Mz = text;
            return;
        case CaseColumn::Duration:
            // Blank text is refused too; the row is written once the text has been recognised.
            if (auto d = CaseDurationFromText(text)) {
                row.duration = *d;
                return;
            }
            throw ConversionError(text, "«" + text + "» — не длительность нагрузки: ожидается «" +
                                            kCaseDurationTexts[0] + "» или «" +
                                            kCaseDurationTexts[1] + "» (0 или 1).");
    }
}

}  // namespace vertan
