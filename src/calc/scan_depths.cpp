#include "calc/scan_depths.h"

#include <algorithm>
#include <cmath>

#include "calc/axis_zoning.h"

namespace vertan {

const ScanDepths& ScanDepths::Get() {
    static const ScanDepths depths;  // built once, even when threads ask together
    return depths;
}

// The sum is formed step by step, as the scans form it, and cut into runs wherever the next
// depth is not the run's line continued (a new binade, or a step that rounds to even).
ScanDepths::ScanDepths() {
    const double deepest = zoning::kMaxSteps * zoning::kStep + 1;  // past the 10 m limit
    Run run{.index = 0, .count = 1, .first = 0, .step = 0};
    double t = 0;
    std::size_t k = 0;
    while (t <= deepest) {
        t += zoning::kStep;
        ++k;
        if (run.count == 1) run.step = t - run.first;
        if (run.first + static_cast<double>(run.count) * run.step == t) {
            ++run.count;
        } else {
            runs_.push_back(run);
            run = Run{.index = k, .count = 1, .first = t, .step = 0};
        }
    }
    runs_.push_back(run);
    size_ = k + 1;
}

const ScanDepths::Run& ScanDepths::RunOf(std::size_t k) const {
    const auto next =
        std::upper_bound(runs_.begin(), runs_.end(), k,
                         [](std::size_t index, const Run& r) { return index < r.index; });
    return *(next - 1);
}

template <typename Passes>
std::size_t ScanDepths::FirstPassing(double t, Passes passes) const {
    if (std::isnan(t)) return size_;
    const auto after = std::partition_point(runs_.begin(), runs_.end(),
                                            [&](const Run& r) { return !passes(r.first, t); });
    if (after == runs_.begin()) return 0;
    const Run& r = *(after - 1);
    // The run's line puts t within a step of its place; the comparisons settle it.
    const double estimate = (t - r.first) / r.step;
    std::size_t j = 0;
    if (estimate >= static_cast<double>(r.count))
        j = r.count - 1;
    else if (estimate > 0)
        j = static_cast<std::size_t>(estimate);
    const auto depth = [&r](std::size_t j) { return r.first + static_cast<double>(j) * r.step; };
    while (j > 0 && passes(depth(j), t)) --j;
    while (j < r.count && !passes(depth(j), t)) ++j;
    return r.index + j;
}

std::size_t ScanDepths::FirstAbove(double t) const {
    return FirstPassing(t, [](double depth, double limit) { return depth > limit; });
}

std::size_t ScanDepths::FirstAtLeast(double t) const {
    return FirstPassing(t, [](double depth, double limit) { return depth >= limit; });
}

}  // namespace vertan
