// The selection of a section as the selection window runs it: one search at a time in the
// background, with its progress. «Прервать» stops it early and its answer says how far it got;
// a project replaced (New, Open) cancels it, and the answer found for the one before is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/project_state.h"
#include "studies/section_selection.h"
#include "util/background_runner.h"

namespace vertan {

class SelectionStudy {
  public:
    // Starts the search of `space` around `base` under `loads`; nothing while one is under way.
    void Start(const ProjectState& base, std::vector<SelectionLoad> loads,
               const SelectionSpace& space);
    // «Прервать»: the search ends as soon as it can and hands back what it has found.
    void Interrupt() { runner_.Interrupt(); }
    // The project was replaced: the search under way is cancelled and the last answer dropped.
    void Forget();
    // Takes a finished answer; true when there is a new one.
    bool Take();
    // Blocks until the search under way has finished, then takes its answer.
    void Wait();
    // Called on a worker thread when an answer is ready to be taken.
    void SetNotify(std::function<void()> notify) { runner_.SetNotify(std::move(notify)); }

    // From «Подобрать» until the answer is taken; `total` is 0 until the candidates are known.
    RunProgress progress() const { return runner_.progress(); }
    bool searching() const { return runner_.computing(); }
    // The last answer taken (empty before the first and after Forget).
    const SelectionResult& result() const { return result_; }

  private:
    BackgroundRunner<SelectionResult> runner_;
    SelectionResult result_;
};

}  // namespace vertan
