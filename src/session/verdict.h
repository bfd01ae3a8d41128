// The verdict shown beside ED_kmax: the conclusion of the last valid run in words, by the same
// rule as the report's last line, and nothing while kmax shows "***". The words carry the
// verdict on their own, so the colour is never the only sign.
#pragma once

#include <string>

#include "calc/biaxial_check.h"
#include "calc/results_display.h"

namespace vertan {

enum class VerdictKind { None, Ensured, NotEnsured };

struct Verdict {
    VerdictKind kind = VerdictKind::None;
    std::string text;  // «обеспечена», «НЕ обеспечена» or empty
    std::string tip;   // the report's conclusion, or empty
};

inline Verdict VerdictOf(const ResultsDisplay& results) {
    if (results.kmaxText == "***" || !results.lastRunValid) return {};
    if (results.ensured) return {VerdictKind::Ensured, "обеспечена", kConclusionEnsured};
    return {VerdictKind::NotEnsured, "НЕ обеспечена", kConclusionNotEnsured};
}

}  // namespace vertan
