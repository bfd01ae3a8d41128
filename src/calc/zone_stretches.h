// The scan depths cut into stretches over which no bar and no plate changes zone. Over a
// stretch the bars' sums stay what they are at its first depth, so the zoning at any depth of
// it costs three plates instead of a pass over all bars.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "calc/axis_scan.h"
#include "calc/axis_zoning.h"
#include "calc/scan_depths.h"

namespace vertan {

struct ZoneStretch {
    std::size_t first = 0;  // index of its first scan depth
    std::size_t end = 0;    // index of the first scan depth after it
    Zoning bars;            // the bars' sums alone, formed in bar order
    std::array<PlateZone, 3> plates{};
    bool anySplit = false;
};

class ZoneStretches {
  public:
    // The stretches of the scan depths 0 … end − 1 (end ≤ depths.size()).
    ZoneStretches(const AxisSection& a, const ScanDepths& depths, std::size_t end);

    const std::vector<ZoneStretch>& all() const { return stretches_; }
    const ZoneStretch& Containing(std::size_t k) const;

    // The zoning at scan depth k, bit for bit what ZoneAt gives there.
    Zoning ZoningAt(std::size_t k) const { return ZoningAt(Containing(k), depths_.At(k)); }
    Zoning ZoningAt(const ZoneStretch& s, double t) const;

  private:
    const AxisSection& a_;
    const ScanDepths& depths_;
    std::vector<ZoneStretch> stretches_;
};

}  // namespace vertan
