/*
 * Hands the selection search to a background runner and moves its finished answer into result_,
 * where it stays until another is taken or Forget clears it.
 */
#include "session/selection_study.h"

namespace vertan {

void SelectionStudy::Start(const ProjectState& base, std::vector<SelectionLoad> loads,
                           const SelectionSpace& space) {
    if (searching()) return;
    // The project and space are copied and the loads moved in, so the job does not refer to the
    // caller's arguments after Start returns.
    runner_.Start([base, loads = std::move(loads), space](RunControl& run) {
        SelectionControl control;
        control.stop = run.stop();
        control.progress = [&run](int done, int total) {
            run.SetTotal(static_cast<std::size_t>(total));
            run.SetDone(static_cast<std::size_t>(done));
        };
        return SelectSections(base, loads, space, control);
    });
}

void SelectionStudy::Forget() {
    runner_.Cancel();
    result_ = {};
}

bool SelectionStudy::Take() {
    std::optional<SelectionResult> r = runner_.TakeResult();
    if (!r) return false;
    result_ = std::move(*r);
    return true;
}

void SelectionStudy::Wait() {
    runner_.Wait();
    Take();
}

}  // namespace vertan
