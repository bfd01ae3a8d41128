/*
 * Sorting the depths and tabulating running areas happens once, in the constructor; At then
 * searches the sorted list, and its counts index the area table.
 */
#include "calc/scan/bar_counts.h"

#include <algorithm>
#include <cmath>

namespace vertan {

BarCounts::BarCounts(const AxisSection& a) : a_(a) {
    depths_.reserve(a.barDepths.size());
    for (double ti : a.barDepths)
        if (!std::isnan(ti)) depths_.push_back(ti);
    if (!std::is_sorted(depths_.begin(), depths_.end())) std::sort(depths_.begin(), depths_.end());
    areas_.reserve(depths_.size() + 1);
    double sum = 0;
    areas_.push_back(sum);
    // Entry k is k rounded additions, which k·Fs in one product might not match to the last bit.
    for (std::size_t k = 0; k < depths_.size(); ++k) areas_.push_back(sum += a.Fs);
}

BarCounts::Counts BarCounts::At(double t) const {
    const double halfDa = a_.da / 2;
    // With da = 20, t = 100 and bars at 50, 95, 110 and 150, two are tensioned (110 − 10 ≥ 100),
    // one compressed, and 95 neither.
    const auto tensioned = std::partition_point(depths_.begin(), depths_.end(),
                                                [&](double ti) { return !(ti - halfDa >= t); });
    const auto pastFarEdge = std::partition_point(depths_.begin(), depths_.end(),
                                                  [&](double ti) { return t >= ti + halfDa; });
    // A bar that passes both tests (a diameter of zero or less) is in tension.
    return {
        .tensioned = static_cast<std::size_t>(depths_.end() - tensioned),
        .compressed = static_cast<std::size_t>(std::min(pastFarEdge, tensioned) - depths_.begin())};
}

}  // namespace vertan
