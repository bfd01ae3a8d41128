// The interaction diagrams the diagrams window shows: computed in the background for the
// project as it stands, a newer request superseding the one under way, the latest plots
// kept until newer ones are taken. While the constructive checks disable «Рассчитать» the
// plots say why, at once, without a computation.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "drawing/diagram_plot.h"
#include "model/project_state.h"
#include "util/background_runner.h"

namespace vertan {

class DiagramStudy {
  public:
    // The diagrams of `p`'s inputs and loads, computed on the runner; when the checks disable
    // the calculation, the computation under way is cancelled and the plots with the reason
    // are the latest at once.
    void Request(const ProjectState& p);
    // Takes finished plots; true when there are new ones.
    bool Take();
    // Blocks until the computation under way has finished, then takes it.
    void Wait();
    // Called on a worker thread when plots are ready to be taken.
    void SetNotify(std::function<void()> notify) { runner_.SetNotify(std::move(notify)); }

    bool computing() const { return runner_.computing(); }
    // The latest plots (without the load cases' marks) and how many have been taken.
    const std::array<DiagramPlot, 3>& plots() const { return plots_; }
    std::uint64_t number() const { return number_; }
    // How long the diagrams wait after a change of the inputs (session/diagram_start.h).
    std::chrono::milliseconds startDelay() const;

  private:
    struct Computed {
        std::array<DiagramPlot, 3> plots;
        std::chrono::steady_clock::duration took{};
    };

    BackgroundRunner<Computed> runner_;
    std::array<DiagramPlot, 3> plots_;
    std::uint64_t number_ = 0;
    std::chrono::steady_clock::duration lastTook_{};
};

}  // namespace vertan
