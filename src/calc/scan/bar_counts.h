// How many bars are in tension and in compression at any depth, without a pass over the bars.
// The zoning tests ti − da/2 ≥ t and t ≥ ti + da/2 keep their order along the bars sorted by
// depth (the edges, rounded, never decrease with ti), so the bars in tension are the deepest
// ones and those past their far edge the shallowest: two searches count them. Every bar adds the
// same area Fs, so the areas summed in bar order are the same as Fs added that many times.
#pragma once

#include <cstddef>
#include <vector>

#include "calc/axis_scan.h"

namespace vertan {

class BarCounts {
  public:
    explicit BarCounts(const AxisSection& a);

    struct Counts {
        std::size_t tensioned = 0, compressed = 0;
    };
    Counts At(double t) const;

    // Fs added `count` times, as the zoning adds it.
    double Area(std::size_t count) const { return areas_[count]; }

    // The bars' depths in ascending order, NaNs left out.
    const std::vector<double>& SortedDepths() const { return depths_; }

  private:
    const AxisSection& a_;
    std::vector<double> depths_;  // ascending; a NaN depth is in no zone and left out
    std::vector<double> areas_;
};

}  // namespace vertan
