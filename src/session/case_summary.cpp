/*
 * Condenses the state of the case checks into short texts and a verdict. An empty table, blocked
 * checks, incomplete checks and a table with no governing case are answered in turn, each with its
 * own wording; only what passes all four gets a verdict. The conclusion in the tip is built from
 * the same summary the report uses, so the two agree.
 */
#include "session/case_summary.h"

namespace vertan {

CaseReportSummary CaseReportSummaryOf(const CaseCheckState& checks) {
    CaseReportSummary s{checks.governing, checks.notEnsured, false};
    // Without a governing case that has a result, governingEnsured stays false.
    if (checks.governing && *checks.governing < checks.results.size() &&
        checks.results[*checks.governing])
        s.governingEnsured = checks.results[*checks.governing]->ensured();
    return s;
}

CaseSummary SummarizeCases(const LoadCaseTable& table, const CaseCheckState& checks,
                           const CaseProgress& progress) {
    CaseSummary s;
    const std::size_t n = table.rows.size();
    if (n == 0) return s;
    // Asked before `complete`, because a blocked table is also incomplete and would otherwise be
    // reported as interrupted.
    if (!checks.blocked.empty()) {
        s.shortLine = "Сочетания не проверены";
        s.line = "Сочетания не проверяются: " + checks.blocked;
        s.tip = s.line;
        return s;
    }
    if (!checks.complete) {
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
    const std::size_t g = *checks.governing;
    // Relies on complete checks, which leave one filled result for each row in table order. The
    // index counts from 0, so index 0 is shown as № 1.
    const CaseResult& r = *checks.results[g];
    const std::string number = "№ " + std::to_string(g + 1);
    s.kind = r.ensured() ? VerdictKind::Ensured : VerdictKind::NotEnsured;
    // The governing case's number and kmax are in the tip: with them the line would not fit.
    s.shortLine = std::string("По сочетаниям: ") + (r.ensured() ? "обеспечена" : "НЕ обеспечена");
    s.line = "Определяющее сочетание: " + number + " «" + table.rows[g].name +
             "», kmax = " + r.kmaxText + " (" + CaseVerdictText(r) + "). " + count;
    s.tip = CasesConclusion(CaseReportSummaryOf(checks)) + "\n" + s.line;
    return s;
}

}  // namespace vertan
