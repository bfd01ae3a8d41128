#include "calc/scan/scan_depths.h"

#include <algorithm>
#include <cmath>

namespace vertan {

// The runs of the sum 0 + 0.01 + 0.01 + … formed step by step in double precision, cut wherever
// the next depth is not the run's line continued (a new binade, or a step that rounds the other
// way). Each step within a binade is the same because 0.01 rounds the same way against the same
// spacing of doubles; the first binades are short, so their runs are too. The test of the table
// forms every one of the 1 000 101 sums again and compares it with At(k).
constexpr std::array<ScanDepths::Run, ScanDepths::kRuns> kDepthRuns{{
    {0, 6, 0x0p+0, 0x1.47ae147ae147bp-7},
    {6, 2, 0x1.eb851eb851eb9p-5, 0x1.47ae147ae147cp-7},
    {8, 6, 0x1.47ae147ae147bp-4, 0x1.47ae147ae1478p-7},
    {14, 11, 0x1.1eb851eb851ebp-3, 0x1.47ae147ae148p-7},
    {25, 175, 0x1.0000000000001p-2, 0x1.47ae147ae148p-7},
    {200, 1402, 0x1.0000000000003p+1, 0x1.47ae147ae14p-7},
    {1602, 1599, 0x1.0051eb851eb32p+4, 0x1.47ae147ae18p-7},
    {3201, 3201, 0x1.00147ae147c17p+5, 0x1.47ae147ae1p-7},
    {6402, 6398, 0x1.00147ae1479bdp+6, 0x1.47ae147ae2p-7},
    {12800, 12801, 0x1.00000000003edp+7, 0x1.47ae147aep-7},
    {25601, 179200, 0x1.00028f5c28953p+8, 0x1.47ae147aep-7},
    {204801, 204799, 0x1.000051eb8432bp+11, 0x1.47ae147bp-7},
    {409600, 409600, 0x1.000000000b89fp+12, 0x1.47ae147bp-7},
    {819200, 180901, 0x1.0000000011c4fp+13, 0x1.47ae147bp-7},
}};

const ScanDepths& ScanDepths::Get() {
    static constexpr ScanDepths depths(kDepthRuns,
                                       kDepthRuns.back().index + kDepthRuns.back().count);
    return depths;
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
