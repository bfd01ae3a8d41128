/*
 * Turns the state of the case checks into the short line, the status line and the tip. The tests
 * run from an empty table through blocked, unfinished and nothing governing to a governing case,
 * and the first that holds returns. The verdict kind is set only in the last, so the others keep
 * None.
 */
#include "session/case_summary.h"

namespace vertan {

namespace {

// Long names are cut in the main window's short line; the tip keeps them whole.
std::string Shortened(const std::string& name) {
    constexpr std::size_t kShown = 12;
    std::size_t chars = 0, i = 0;
    for (; i < name.size(); ++i) {
        // UTF-8 continuation bytes are not counted, so the cut falls before a whole character: 13
        // Cyrillic letters of two bytes each are cut at byte 24, while 12 come back unchanged.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (chars++ == kShown) return name.substr(0, i) + "…";
    }
    return name;
}

}  // namespace

CaseSummary SummarizeCases(const LoadCaseTable& table, const CaseCheckState& checks,
                           const CaseProgress& progress) {
    CaseSummary s;
    const std::size_t n = table.rows.size();
    if (n == 0) return s;
    if (!checks.blocked.empty()) {
        s.shortLine = "Сочетания не проверены";
        s.line = "Сочетания не проверяются: " + checks.blocked;
        s.tip = s.line;
        return s;
    }
    if (!checks.complete) {
        // An unfinished check is either still running, with its progress shown, or was stopped.
        if (progress.computing) {
            s.shortLine = "Сочетания: проверка…";
            s.line = "Идёт проверка сочетаний: " + std::to_string(progress.done) + " из " +
                     std::to_string(progress.total) + ".";
        } else {
            s.shortLine = "Сочетания: проверка прервана";
            s.line = "Проверка сочетаний прервана; строки без результата не проверены.";
        }
        s.tip = s.line;
        return s;
    }
    const std::string count = "Сочетаний, по которым прочность не обеспечена или не проверена: " +
                              std::to_string(checks.notEnsured) + " из " + std::to_string(n) + ".";
    if (!checks.governing) {
        s.shortLine = "Сочетания: нет проверенных";
        s.line = "Ни одно сочетание не проверено. " + count;
        s.tip = s.line;
        return s;
    }
    // The governing index must name a row of the table whose result is set, as both are read
    // unchecked below.
    const std::size_t g = *checks.governing;
    const CaseResult& r = *checks.results[g];
    // Rows are numbered from 1 for the user, so index 0 reads № 1.
    const std::string number = "№ " + std::to_string(g + 1);
    s.kind = r.ensured() ? VerdictKind::Ensured : VerdictKind::NotEnsured;
    s.shortLine = "Опред. " + number + " «" + Shortened(table.rows[g].name) + "»: " + r.kmaxText;
    s.line = "Определяющее сочетание: " + number + " «" + table.rows[g].name +
             "», kmax = " + r.kmaxText + " (" + CaseVerdictText(r) + "). " + count;
    s.tip = s.line;
    return s;
}

}  // namespace vertan
