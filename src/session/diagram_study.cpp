#include "session/diagram_study.h"

#include "session/diagram_start.h"
#include "studies/diagram_plots.h"

namespace vertan {

void DiagramStudy::Request(const ProjectState& p) {
    if (!p.status.calculateEnabled) {
        // Nothing to wait for: the plots go at once, with the reason.
        runner_.Cancel();
        plots_ = DiagramPlots(ProjectDiagrams(p), p);
        ++number_;
        return;
    }
    runner_.Start([project = p](RunControl& run) {
        const auto began = std::chrono::steady_clock::now();
        DiagramControl control;
        control.stop = run.stop();
        const InteractionDiagrams d = ProjectDiagrams(project, control);
        std::array<DiagramPlot, 3> plots = DiagramPlots(d, project);
        // The deformation check's boundaries beside them; the window's choice tells which of
        // the two it draws.
        if (!d.cancelled)
            AddDeformationBoundaries(plots, ProjectDeformationDiagrams(project, control), project);
        return Computed{std::move(plots), std::chrono::steady_clock::now() - began};
    });
}

bool DiagramStudy::Take() {
    std::optional<Computed> computed = runner_.TakeResult();
    if (!computed) return false;
    plots_ = std::move(computed->plots);
    lastTook_ = computed->took;
    ++number_;
    return true;
}

void DiagramStudy::Wait() {
    runner_.Wait();
    Take();
}

std::chrono::milliseconds DiagramStudy::startDelay() const {
    return DiagramStartDelay(lastTook_);
}

}  // namespace vertan
