// The box «k (НДМ)» of the main window: kНДМ of the project as it stands, recomputed on every
// input change (the check is cheap and needs no «Рассчитать»), its verdict's colour, and the
// strains in its tool tip. "***" while the constructive checks fail or an input cannot be read.
#pragma once

#include <optional>
#include <string>

#include "calc/deformation_check.h"
#include "calc/deformation_report.h"
#include "model/project_state.h"
#include "session/verdict.h"

namespace vertan {

struct DeformationDisplay {
    std::string text = "***";
    VerdictKind kind = VerdictKind::None;
    std::string tip;
};

DeformationDisplay DeformationDisplayOf(const ProjectState& p);

// The box's value kept with the inputs it was found for: a refresh that changed nothing the
// check reads shows the kept value without checking again, so a refresh stays as quick as it
// was before the box wherever the check's inputs did not change.
class DeformationBox {
  public:
    const DeformationDisplay& Update(const ProjectState& p);

  private:
    std::string inputs_;
    DeformationDisplay shown_;
    bool kept_ = false;
};

// The report section of the project's check; a check that cannot be made says why there.
void WriteDeformationSectionOf(ReportWriter& w, int number, const ProjectState& p,
                               const LimitForceVerdict& limitForce);

// The check of one load case as the box would show it with the case's loads and duration typed
// in: nothing while the box would show "***" (the constructive checks fail under the case's
// duration, a text is not a number, the check cannot be made).
std::optional<DeformationCheck> CaseDeformationCheck(const ProjectState& base, const LoadCase& row);

// The tool tip of a completed check: λ, and the strains at the design forces (or at the limit
// plane when the forces exceed what the section carries).
std::string DeformationTip(const DeformationCheck& r, char separator);

}  // namespace vertan
