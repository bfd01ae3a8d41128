/*
 * Turns the deformation part of a case's result into display text, with separate wording for a
 * check that was not made and for lost stability.
 */
#include "session/case_deformation_tip.h"

#include "util/number_format.h"

namespace vertan {

std::string CaseDeformationCell(const CaseResult& r) {
    if (r.deformation) return r.deformation->kText;
    return r.kmaxText.empty() ? "" : "***";
}

std::string CaseDeformationTip(const std::optional<CaseDeformation>& d, bool governing, char sep) {
    std::string tip = governing ? "Определяющее сочетание по деформационной модели.\n" : "";
    if (!d) return tip + "Проверка по деформационной модели не выполнена";
    if (d->stabilityLost)
        return tip + "Продольная сила не меньше критической: устойчивость колонны не обеспечена";
    tip += "λ = " + FormatFixed(d->lambda, 3, sep);
    // A strain the check did not give leaves its line out; 0.0021 is shown as 2.100 ‰, with the
    // separator passed in.
    if (d->strainConcrete)
        tip += "\nεb,max = " + FormatFixed(*d->strainConcrete * 1000, 3, sep) + " ‰";
    if (d->strainTension)
        tip += "\nεs,max = " + FormatFixed(*d->strainTension * 1000, 3, sep) + " ‰";
    return tip;
}

}  // namespace vertan
