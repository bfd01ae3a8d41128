/*
 * Runs the deformation check for a case and picks the worst of several outcomes.
 * CheckCaseDeformation reduces the full check to a CaseDeformation, or to nothing when the check
 * throws; the other functions compare or word these values, with an empty one meaning not checked.
 */
#include "studies/case_deformation.h"

#include <limits>

#include "calc/deformation_check.h"

namespace vertan {

// Exceptions stop here because CaseChecker calls this inside its own try: one let through would
// abandon the strength check of the case too.
std::optional<CaseDeformation> CheckCaseDeformation(const CheckInputs& in, char separator) {
    try {
        const DeformationCheck r = RunDeformationCheck(in);
        CaseDeformation d;
        d.kText = DeformationFactorText(r, separator);
        d.ensured = r.ensured();
        d.stabilityLost = r.stabilityLost;
        d.lambda = r.lambda;
        d.k = r.k();
        // Strains come from the plane at the design loads when lambda reaches 1 and that plane was
        // found, and from the limit plane for lambda between 0 and 1, such as 0.8. Otherwise they
        // keep their defaults.
        const PlaneReading* plane = r.stabilityLost ? nullptr
                                    : r.lambda >= 1 ? (r.designPlaneFound ? &r.atDesign : nullptr)
                                    : r.lambda > 0  ? &r.atLimit
                                                    : nullptr;
        if (plane) {
            d.strainConcrete = plane->concreteStrain;
            d.strainTension = plane->tensionStrain;
        }
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

// Larger is worse: a lost stability above every factor.
double Severity(const CaseDeformation& d) {
    return d.stabilityLost ? std::numeric_limits<double>::infinity() : d.k;
}

}  // namespace

// An unchecked part wins over a checked one, so a missing result is not hidden; a tie gives a. The
// result refers to an argument, so copy it before the arguments go away.
const std::optional<CaseDeformation>& WorseDeformation(const std::optional<CaseDeformation>& a,
                                                       const std::optional<CaseDeformation>& b) {
    if (!a) return a;
    if (!b) return b;
    if (a->ensured != b->ensured) return a->ensured ? b : a;
    return Severity(*b) > Severity(*a) ? b : a;
}

std::optional<std::size_t> GoverningDeformationCase(
    const std::vector<std::optional<CaseDeformation>>& rows) {
    std::optional<std::size_t> failing, ensured;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const CaseDeformation& d = *rows[i];
        // The verdict picks which of the two candidates this row competes for; the strict
        // comparison leaves ties with the earlier row.
        std::optional<std::size_t>& best = d.ensured ? ensured : failing;
        if (!best || Severity(d) > Severity(*rows[*best])) best = i;
    }
    return failing ? failing : ensured;
}

std::string CaseDeformationVerdictText(const std::optional<CaseDeformation>& d) {
    if (!d) return "не проверено";
    if (d->stabilityLost) return "НЕ обеспечена (потеря устойчивости)";
    return d->ensured ? "обеспечена" : "НЕ обеспечена";
}

}  // namespace vertan
