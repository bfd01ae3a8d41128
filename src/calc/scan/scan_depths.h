// The depths the compressed-zone scans try: 0, then 0.01 mm added again and again. Repeated
// addition is not k · 0.01, so the k-th depth comes from a short constant table that gives it,
// bit for bit, for every k down to a little past 10 m without walking to it.
#pragma once

#include <array>
#include <cstddef>

namespace vertan {

class ScanDepths {
  public:
    // The one table of the process: a constant, so any number of threads may share it and
    // nothing is computed at start-up.
    static const ScanDepths& Get();

    // The k-th depth, bit for bit the sum 0 + 0.01 + … + 0.01 (k terms) in double precision,
    // for k < size().
    double At(std::size_t k) const {
        const Run& r = RunOf(k);
        return r.first + static_cast<double>(k - r.index) * r.step;
    }

    // How many depths the table holds: enough to pass the 10 m limit of the scans.
    std::size_t size() const { return size_; }

    // The first k whose depth is above t, or size() when there is none (t NaN or too deep).
    std::size_t FirstAbove(double t) const;
    // The first k whose depth is at least t, or size() when there is none.
    std::size_t FirstAtLeast(double t) const;

    // Within a binade the sum grows by the same rounded step each time, so each run of equal
    // steps is one line: depth(index + j) = first + j · step, exactly.
    struct Run {
        std::size_t index = 0, count = 0;
        double first = 0, step = 0;
    };
    // The runs, in order; the last one ends with the first depth past 10 m + 1 mm.
    static constexpr std::size_t kRuns = 14;

  private:
    constexpr ScanDepths(const std::array<Run, kRuns>& runs, std::size_t size)
        : runs_(runs), size_(size) {}
    const Run& RunOf(std::size_t k) const;
    // The first k whose depth passes t, for a test `passes` false below some depth, true after.
    template <typename Passes>
    std::size_t FirstPassing(double t, Passes passes) const;

    std::array<Run, kRuns> runs_;
    std::size_t size_ = 0;
};

}  // namespace vertan
