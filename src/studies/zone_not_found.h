// Where the second method does not find the compressed zone of a pass (its least delta stays
// above the limit, which makes the run invalid), told over a stretch of N from the passes at
// the stretch's ends, without checks between them.
//
// At a fixed accepted height the zoning does not depend on N and the obtained height is affine
// in N, rising at a rate the section bounds. So the least delta of the scan, the least over
// its depths of |obtained − accepted|, changes no faster than that rate, and a depth whose
// obtained height lay below it by more than the limit at one force and above it at another
// has risen by both distances between them.
#pragma once

#include "calc/axis_scan.h"
#include "studies/fixed_force_check.h"

namespace vertan {

// The most the obtained height at any accepted height of the scan rises per newton of N
// (mm/N) for the section of one axis pass; 0 when it cannot be bounded.
double ObtainedHeightRateBound(const AxisSection& a, double xi_R);

// The pass did not find its compressed zone.
bool ZoneNotFound(const PassHeight& h);

// How far in N either side of a pass that did not find its zone it surely stays not found,
// 0 when nothing can be told. `other`: the pass at the far end of the stretch; the second
// method is taken to hold over a stretch at both ends of which it holds.
double NotFoundReach(const PassHeight& h, const PassHeight& other, double rate);

// Whether the zone is surely not found at every force between two forces `width` apart at
// which it was not found.
bool NotFoundThroughout(const PassHeight& a, const PassHeight& b, double width, double rate);

}  // namespace vertan
