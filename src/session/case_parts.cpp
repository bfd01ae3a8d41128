/*
 * Writes the two checks of a case with a long-term part as text lines, pairing each part's result
 * with the loads, duration and γbi it stands for.
 */
#include "session/case_parts.h"

namespace vertan {

std::vector<std::string> CasePartLines(const LoadCase& c, const CaseResult& r,
                                       const std::string& windowGammaBi, char separator) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < r.parts.size() && i < 2; ++i) {
        const CaseResult& part = r.parts[i];
        // Part 0 is the whole load with γbi 1.0, part 1 the long-term loads with the window's γbi;
        // this order must match that of `r.parts`.
        const bool whole = i == 0;
        std::string line = CasePartName(i) + ": N = " + (whole ? c.Nx : c.Nl) +
                           ", My = " + (whole ? c.My : c.Myl) + ", Mz = " + (whole ? c.Mz : c.Mzl) +
                           "; " + (whole ? "непродолжительная" : "продолжительная") + ", γbi = " +
                           (whole ? std::string("1") + separator + "0" : windowGammaBi) + ": ";
        if (!part.kmaxText.empty()) line += "kmax = " + part.kmaxText + ", ";
        line += CaseVerdictText(part);
        if (i == r.governingPart) line += " — определяет";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace vertan
