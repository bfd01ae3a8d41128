// The load-case section's part for the deformation model, printed when the report has the
// model's section: each case's kНДМ and verdict, the governing case by the model, the count it
// does not ensure and its verdict over all the cases.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "report/report_text.h"

namespace vertan {

struct CaseDeformationRow {
    std::string name;
    std::string k;  // kНДМ as shown, "***" when not checked
    std::string verdict;
    bool ensured = false;
};

void WriteCaseDeformationLines(ReportWriter& w, const std::vector<CaseDeformationRow>& rows,
                               std::optional<std::size_t> governing, std::size_t notEnsured);

}  // namespace vertan
