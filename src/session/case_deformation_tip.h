// The load-case table's cells of the deformation model: the text of «k (НДМ)» and the tool tip
// of both of its cells.
#pragma once

#include <optional>
#include <string>

#include "studies/case_check.h"

namespace vertan {

// kНДМ; "" for a row the table does not check (as its kmax), "***" when the model's check could
// not be made.
std::string CaseDeformationCell(const CaseResult& r);

std::string CaseDeformationTip(const std::optional<CaseDeformation>& d, bool governing,
                               char separator);

}  // namespace vertan
