// The zoning followed down the section one scan step after another. A bar changes zone only
// where the depth passes one of its edges, a plate only where it passes t1 or t2; between such
// depths the bars' sums stay what they were, only a split plate and the concrete move with the
// depth, and a step costs the same whatever the number of bars.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <tuple>
#include <vector>

#include "calc/axis_scan.h"
#include "calc/axis_zoning.h"

namespace vertan {

class ZoningWalk {
  public:
    explicit ZoningWalk(const AxisSection& a);

    // The zoning at depth t, bit for bit what ZoneAt(a, t) gives. The depths must not
    // decrease from one call to the next.
    const Zoning& StepTo(double t) {
        if (t <= zonesThrough_ && t < zonesBefore_) {  // every bar and plate keeps its zone
            sumsChanged_ = anySplit_;
            if (anySplit_)
                ZoneInKnownZones(t);
            else
                zoning::AddConcrete(a_, t, zoning_);
            return zoning_;
        }
        return Advance(t);
    }

    // False when the last step kept the zone sums (areas, S and so at) of the step before:
    // then only the concrete and the internal force moved with the depth.
    bool sumsChanged() const { return sumsChanged_; }

  private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    // A step at which some zone may change: the zones are found again by the zoning's tests.
    const Zoning& Advance(double t);

    // The bars' sums formed afresh over all bars in bar order, exactly as ZoneAt forms them.
    void AddBars(double t);

    // A bar leaves tension once t exceeds its near edge (ti − da/2 ≥ t no longer holds) and
    // enters compression once t reaches its far edge (t ≥ ti + da/2).
    bool BarsChangeZone(double t) {
        bool changed = false;
        for (; nextNear_ < nearEdges_.size() && nearEdges_[nextNear_] < t; ++nextNear_)
            changed = true;
        for (; nextFar_ < farEdges_.size() && t >= farEdges_[nextFar_]; ++nextFar_) changed = true;
        return changed;
    }

    // The tests of the plate zoning; a split plate changes with every step.
    bool PlatesChangeZone(double t) {
        bool changed = false;
        anySplit_ = false;
        for (std::size_t k = 0; k < plateZones_.size(); ++k) {
            const PlateRect& r = a_.plates[k];
            const PlateZone zone = r.t1 >= t   ? PlateZone::kTension
                                   : t <= r.t2 ? PlateZone::kSplit
                                               : PlateZone::kCompression;
            anySplit_ = anySplit_ || zone == PlateZone::kSplit;
            changed = changed || zone != plateZones_[k];
            plateZones_[k] = zone;
        }
        return changed || anySplit_;
    }

    // The zones hold until t passes the next near edge of a bar, the t1 of a plate in tension
    // or the t2 of a split plate, or reaches the next far edge of a bar; a plate in compression
    // stays so as t grows.
    void FindNextZoneChange() {
        double through = nextNear_ < nearEdges_.size() ? nearEdges_[nextNear_] : kInfinity;
        for (std::size_t k = 0; k < plateZones_.size(); ++k) {
            if (plateZones_[k] == PlateZone::kTension)
                through = std::min(through, a_.plates[k].t1);
            else if (plateZones_[k] == PlateZone::kSplit)
                through = std::min(through, a_.plates[k].t2);
        }
        zonesThrough_ = through;
        zonesBefore_ = nextFar_ < farEdges_.size() ? farEdges_[nextFar_] : kInfinity;
    }

    // What CompleteZoning gives at t when every zone is the one found at the last Advance.
    void ZoneInKnownZones(double t) {
        static_assert(std::tuple_size_v<decltype(AxisSection::plates)> == 3);
        Zoning z = bars_;
        AddPlateInItsZone(0, t, z);  // written out: a loop costs as much as the sums
        AddPlateInItsZone(1, t, z);
        AddPlateInItsZone(2, t, z);
        zoning::AddCentroid(a_, z);
        zoning::AddConcrete(a_, t, z);
        zoning_ = z;
    }

    void AddPlateInItsZone(std::size_t k, double t, Zoning& z) const {
        zoning::AddPlateInZone(a_, a_.plates[k], plateZones_[k], t, z);
    }

    const AxisSection& a_;
    std::vector<double> nearEdges_, farEdges_;  // ti − da/2 and ti + da/2, ascending
    std::size_t nextNear_ = 0, nextFar_ = 0;
    std::array<PlateZone, 3> plateZones_{};
    bool anySplit_ = false;
    // Every zone holds while t ≤ zonesThrough_ and t < zonesBefore_.
    double zonesThrough_ = -kInfinity, zonesBefore_ = -kInfinity;
    bool started_ = false;
    bool sumsChanged_ = true;
    Zoning bars_;    // the bars' sums alone
    Zoning zoning_;  // the whole zoning at the last depth
};

}  // namespace vertan
