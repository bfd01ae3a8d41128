// The report section of the deformation model's check: the diagrams, the design forces, λ and
// kНДМ, the strains against their limits, and the conclusion beside the limit-force verdict.
#pragma once

#include <string>

#include "calc/deformation_check.h"
#include "report/report_text.h"

namespace vertan {

inline constexpr const char* kDeformationConclusionEnsured =
    "ВЫВОД по деформационной модели: прочность поперечного сечения колонны обеспечена.";
inline constexpr const char* kDeformationConclusionNotEnsured =
    "ВЫВОД по деформационной модели: прочность поперечного сечения колонны НЕ обеспечена.";

// The limit-force check's result as section 8 printed it, for the comparison line.
struct LimitForceVerdict {
    std::string kmaxText;
    bool ensured = false;
};

// Writes the section with its number, starting with a blank line after section 8.
void WriteDeformationSection(ReportWriter& w, int number, const DeformationCheck& r,
                             const LimitForceVerdict& limitForce);

// The section of a check that could not be made: its heading and why.
void WriteDeformationFault(ReportWriter& w, int number, const std::string& why);

}  // namespace vertan
