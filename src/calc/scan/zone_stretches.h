// The scan depths cut into stretches over which no bar and no plate changes zone. Over a
// stretch the bars' sums stay what they are at its first depth, so the zoning at any depth of
// it costs three plates instead of a pass over all bars; the bars' counts of each stretch are
// known without a pass over them at all.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "calc/axis_scan.h"
#include "calc/axis_zoning.h"
#include "calc/scan/bar_counts.h"
#include "calc/scan/scan_depths.h"

namespace vertan {

struct ZoneStretch {
    std::size_t first = 0;  // index of its first scan depth
    std::size_t end = 0;    // index of the first scan depth after it
    BarCounts::Counts bars;
    std::array<PlateZone, 3> plates{};
    bool anySplit = false;
};

class ZoneStretches {
  public:
    // The stretches of the scan depths 0 … end − 1 (end ≤ depths.size()).
    ZoneStretches(const AxisSection& a, const ScanDepths& depths, std::size_t end);

    const std::vector<ZoneStretch>& all() const { return stretches_; }
    const BarCounts& counts() const { return counts_; }

    // The bars' sums of a stretch, formed over all bars in bar order as ZoneAt forms them.
    Zoning BarSums(const ZoneStretch& s) const;
    // The zoning at depth t of stretch s, bit for bit what ZoneAt gives there.
    Zoning ZoningAt(const ZoneStretch& s, const Zoning& barSums, double t) const;

  private:
    const AxisSection& a_;
    const ScanDepths& depths_;
    BarCounts counts_;
    std::vector<ZoneStretch> stretches_;
};

}  // namespace vertan
