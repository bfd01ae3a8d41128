/*
 * Lays out the load-case table as padded text lines, followed by the governing case, the counts
 * and the conclusion. A first pass over the rows finds the column widths; a second prints the
 * heading and the rows through one shared row formatter, so they stay aligned. The conclusion is
 * built from the summary alone, without looking at the rows.
 */
#include "report/case_section.h"

#include <algorithm>

namespace vertan {

namespace {

// Characters, not bytes: the columns line up on screen and in the 8-bit report file.
std::size_t Width(const std::string& s) {
    // The mask also works where char is signed, since promotion to int keeps the low bits.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Pads but never cuts. The comparison keeps the unsigned subtraction from wrapping when the text
// is wider than the column.
std::string Left(const std::string& s, std::size_t width) {
    return s + std::string(width > Width(s) ? width - Width(s) : 0, ' ');
}

std::string Right(const std::string& s, std::size_t width) {
    return std::string(width > Width(s) ? width - Width(s) : 0, ' ') + s;
}

// Messages of two lines become one line of the table.
std::string OneLine(std::string s) {
    // Each break becomes one space, so "\r\n" leaves two.
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

}  // namespace

void WriteCaseSection(ReportWriter& w, const std::vector<CaseReportRow>& rows,
                      const CaseReportSummary& summary, int number) {
    const std::string heads[8] = {"№",        "Название",     "N, кН", "My, кН·м",
                                  "Mz, кН·м", "Длительность", "kmax",  "Вывод"};
    std::size_t width[8];
    for (int c = 0; c < 8; ++c) width[c] = Width(heads[c]);
    width[0] = std::max(width[0], Width(std::to_string(rows.size())));
    for (const CaseReportRow& r : rows) {
        // The order follows heads[1] to heads[6], hence c + 1 below. The verdict is not measured:
        // it ends the line, so nothing has to align after it.
        const std::string* cells[6] = {&r.name, &r.Nx, &r.My, &r.Mz, &r.duration, &r.kmax};
        for (int c = 0; c < 6; ++c) width[c + 1] = std::max(width[c + 1], Width(*cells[c]));
    }
    // A name longer than 40 characters is still printed whole; it only pushes the rest of its own
    // row to the right instead of widening the column for every row.
    width[1] = std::min<std::size_t>(width[1], 40);

    w.Blank();
    w.Line(std::to_string(number) + " ПРОВЕРКА ПО СОЧЕТАНИЯМ НАГРУЗОК.");
    w.Blank();
    auto row = [&](const std::string(&cell)[8]) {
        std::string line = Right(cell[0], width[0]) + "  " + Left(cell[1], width[1]);
        for (int c = 2; c < 5; ++c) line += "  " + Right(cell[c], width[c]);
        line += "  " + Left(cell[5], width[5]) + "  " + Right(cell[6], width[6]) + "  " +
                OneLine(cell[7]);
        w.Line(line);
    };
    row(heads);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CaseReportRow& r = rows[i];
        const std::string cells[8] = {
            std::to_string(i + 1), r.name, r.Nx, r.My, r.Mz, r.duration, r.kmax, r.verdict};
        row(cells);
        // Details start two characters inside the name column: with 12 rows the number column is 2
        // wide, names begin after 4 characters and details after 6.
        for (const std::string& detail : r.details)
            w.Line(std::string(width[0] + 2, ' ') + "  " + OneLine(detail));
    }
    w.Blank();
    if (summary.governing && *summary.governing < rows.size()) {
        const CaseReportRow& g = rows[*summary.governing];
        w.Line("Определяющее сочетание: № " + std::to_string(*summary.governing + 1) + " «" +
               g.name + "», kmax = " + g.kmax + ".");
    } else {
        w.Line("Определяющее сочетание не определено: ни одно сочетание не рассчитано.");
    }
    w.Line("Сочетаний, по которым прочность не обеспечена или не проверена: " +
           std::to_string(summary.notEnsured) + " из " + std::to_string(rows.size()) + ".");
    if (summary.unread > 0) w.Line("Не прочитано строк: " + std::to_string(summary.unread));
    w.Blank();
    w.Line(CasesConclusion(summary));
}

// Section 8 speaks of the main window's loads only; this line closes the report for the table.
// With no failing case the governing one is ensured, and cases left unchecked are counted.
std::string CasesConclusion(const CaseReportSummary& summary) {
    const std::string head = "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ НАГРУЗОК: ";
    // A failing governing case is reported before the counts are considered, so the wording about
    // checked cases appears only when that case is ensured.
    if (!summary.governing) return head + "не сделан, ни одно сочетание не рассчитано.";
    if (!summary.governingEnsured)
        return head + "прочность поперечного сечения колонны НЕ обеспечена.";
    // Rows of the file that were never read are no ensured cases either.
    const std::string unread =
        summary.unread > 0 ? "; не прочитано строк: " + std::to_string(summary.unread) : "";
    // Either count alone is enough to limit the verdict: with notEnsured 0 and unread 3 the line
    // gives 0, then adds the 3 unread rows.
    if (summary.notEnsured > 0 || summary.unread > 0)
        return head + "прочность поперечного сечения колонны обеспечена по проверенным " +
               "сочетаниям; не проверено или недостоверно: " + std::to_string(summary.notEnsured) +
               unread + ".";
    return head + "прочность поперечного сечения колонны обеспечена.";
}

}  // namespace vertan
