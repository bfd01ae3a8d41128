/*
 * Prints the deformation-model table, then the governing case, the count of cases not ensured and
 * the closing conclusion. Column widths are measured over the rows before the first table line
 * goes out, because lines are appended in order. The verdicts, the governing index and the count
 * come ready from the caller.
 */
#include "report/case_deformation_lines.h"

#include <algorithm>

namespace vertan {

namespace {

// Characters, not bytes, as the case table above counts them.
std::size_t Width(const std::string& s) {
    // A UTF-8 byte of the form 10xxxxxx continues a character, so it is not counted: "№" takes
    // three bytes but has width 1.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Right(const std::string& s, std::size_t width) {
    return std::string(width > Width(s) ? width - Width(s) : 0, ' ') + s;
}

}  // namespace

void WriteCaseDeformationLines(ReportWriter& w, const std::vector<CaseDeformationRow>& rows,
                               std::optional<std::size_t> governing, std::size_t notEnsured) {
    // Digits of the largest case number: 12 rows give width 2.
    std::size_t number = std::max<std::size_t>(1, Width(std::to_string(rows.size())));
    std::size_t k = Width("kНДМ");
    for (const CaseDeformationRow& r : rows) k = std::max(k, Width(r.k));
    w.Blank();
    w.Line("Проверка сочетаний по нелинейной деформационной модели:");
    w.Line(Right("№", number) + "  " + Right("kНДМ", k) + "  Вывод");
    for (std::size_t i = 0; i < rows.size(); ++i)
        w.Line(Right(std::to_string(i + 1), number) + "  " + Right(rows[i].k, k) + "  " +
               rows[i].verdict);
    w.Blank();
    // The index is 0-based and printed plus one. An index past the rows counts as no governing
    // case, which keeps the row access in range.
    if (governing && *governing < rows.size())
        w.Line("Определяющее сочетание по деформационной модели: № " +
               std::to_string(*governing + 1) + " «" + rows[*governing].name +
               "», kНДМ = " + rows[*governing].k + ".");
    else
        w.Line(
            "Определяющее сочетание по деформационной модели не определено: ни одно "
            "сочетание не проверено.");
    w.Line(
        "Сочетаний, по которым прочность по деформационной модели не обеспечена или не "
        "проверена: " +
        std::to_string(notEnsured) + " из " + std::to_string(rows.size()) + ".");
    w.Blank();
    const std::string head = "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ ПО ДЕФОРМАЦИОННОЙ МОДЕЛИ: ";
    // The order matters: the first test guards the row access in the second, and a failing
    // governing case outranks the count of the third.
    if (!governing || *governing >= rows.size())
        w.Line(head + "не сделан, ни одно сочетание не проверено.");
    else if (!rows[*governing].ensured)
        w.Line(head + "прочность поперечного сечения колонны НЕ обеспечена.");
    else if (notEnsured > 0)
        w.Line(head + "прочность поперечного сечения колонны обеспечена по проверенным " +
               "сочетаниям; не проверено: " + std::to_string(notEnsured) + ".");
    else
        w.Line(head + "прочность поперечного сечения колонны обеспечена.");
}

}  // namespace vertan
