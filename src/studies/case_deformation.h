// The deformation model's check of one load case, kept beside the case's limit-force result:
// what the table's «k (НДМ)» column and the report need, without the model's section.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/check_inputs.h"

namespace vertan {

struct CaseDeformation {
    std::string kText;  // kНДМ as the box «k (НДМ)» shows it
    double k = 0;       // unrounded; +∞ when the section carries nothing
    double lambda = 0;
    bool ensured = false;
    bool stabilityLost = false;
    // At the design forces where λ ≥ 1, else at the limit plane; nothing when not found.
    std::optional<double> strainConcrete, strainTension;

    bool operator==(const CaseDeformation&) const = default;
};

// The check with the loads of `in`; nothing when it cannot be made (a diagram that cannot be
// formed, a fault of the search): the cell then shows "***".
std::optional<CaseDeformation> CheckCaseDeformation(const CheckInputs& in, char separator);

// The worse of two parts of a paired case: the one not ensured, else the larger kНДМ; the first
// of equals. A part that could not be checked is the worse.
const std::optional<CaseDeformation>& WorseDeformation(const std::optional<CaseDeformation>& a,
                                                       const std::optional<CaseDeformation>& b);

// The governing case by the deformation model: of the rows it does not ensure, the one with the
// largest kНДМ (a lost stability counts as larger than any value); when it ensures all, the one
// with the largest kНДМ. Ties go to the first row; rows without a check do not count.
std::optional<std::size_t> GoverningDeformationCase(
    const std::vector<std::optional<CaseDeformation>>& rows);

// The «Вывод (НДМ)» cell.
std::string CaseDeformationVerdictText(const std::optional<CaseDeformation>& d);

}  // namespace vertan
