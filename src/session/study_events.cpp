// The diagrams window's and the selection window's requests, and what they show.
#include "session/diagram_start.h"
#include "session/selection_commands.h"
#include "session/session.h"
#include "studies/diagram_plots.h"

namespace vertan {

std::array<DiagramPlot, 3> Session::diagramPlots() const {
    // The reason is shown as soon as the checks disable the calculation, before any request.
    if (!p_.status.calculateEnabled) return DiagramPlots(ProjectDiagrams(p_), p_);
    return diagrams_.plots();
}

std::chrono::milliseconds Session::diagramStartDelay() const {
    return p_.status.calculateEnabled ? diagrams_.startDelay() : std::chrono::milliseconds{0};
}

std::string Session::StartSelection(const SelectionSpace& space, bool byCases) {
    if (selection_.searching()) return {};
    std::vector<SelectionLoad> loads;
    try {
        loads = byCases && !p_.cases.rows.empty() ? CaseTableLoads(p_.cases) : MainWindowLoads(p_);
    } catch (const std::exception& e) {
        return e.what();
    }
    selection_.Start(p_, std::move(loads), space);
    return {};
}

}  // namespace vertan
