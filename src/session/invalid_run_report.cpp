/*
 * Rebuilds a failed run's report, putting its messages and the invalid-run verdict where the old
 * verdict stood and keeping the lines around it.
 */
#include "session/invalid_run_report.h"

namespace vertan {

namespace {

constexpr std::string_view kVerdictStart = "ВЫВОД: прочность поперечного сечения колонны";

}  // namespace

ReportText InvalidRunReport(const ReportText& report, const std::vector<std::string>& messages) {
    std::size_t verdict = report.size();
    // Searches from the end, so the last matching line counts; an empty report skips the loop.
    for (std::size_t i = report.size(); i-- > 0;)
        if (report[i].rfind(kVerdictStart, 0) == 0) {
            verdict = i;
            break;
        }
    ReportText out(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(verdict));
    for (const std::string& message : messages) {
        std::size_t from = 0;
        // "a\nb" gives two lines, an empty message one blank line.
        for (std::size_t end; (end = message.find('\n', from)) != std::string::npos; from = end + 1)
            out.push_back(message.substr(from, end - from));
        out.push_back(message.substr(from));
    }
    out.push_back(kInvalidRunVerdict);
    if (verdict < report.size())
        out.insert(out.end(), report.begin() + static_cast<std::ptrdiff_t>(verdict) + 1,
                   report.end());
    return out;
}

}  // namespace vertan
