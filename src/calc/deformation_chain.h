// The planes of strains at a limit, the ultimate surface's parameters. For one direction of the
// neutral line (a pseudo-angle φ) they form one chain over a position t: from uniform shortening
// at eb0 (t = 0), through the planes turning about the concrete limit at the most compressed
// corner (t from 1 to 2), to the planes turning about the steel's tension limit and uniform
// stretching at that limit (t = 3). The resultant of a chain plane is a point of the ultimate
// surface.
//
// Directions are told by a pseudo-angle made of divisions alone, not by cos, sin and atan2,
// whose last bits differ between mathematical libraries. φ runs from 0 to 4 round the circle;
// the strain falls along the unit vector n of φ, so the planes of φ in [0, 1] shorten the faces
// y = 0 and z = 0 and give both moments positive (φ = 0: Mz alone, φ = 1: My alone, for a
// symmetric section).
#pragma once

#include "calc/deformation_section.h"

namespace vertan {

// The strain falls along n from the most compressed corner Pc, over the depth D of the
// rectangle; ds is the depth of the steel fibre or bar farthest from Pc (0 without steel).
struct ChainDirection {
    double ny = 0, nz = 0;
    double cornerDot = 0;  // n·Pc
    double D = 0, ds = 0;
};

ChainDirection ChainDirectionAt(const DeformationSection& s, double phi);

// The limit plane at the chain position t, 0 ≤ t ≤ ChainEnd(d).
StrainPlane ChainPlane(const DeformationSection& s, const ChainDirection& d, double t);

// 3 where the steel has a tension limit on this chain, 2 (a compressed zone of a thousandth
// of the depth) for a section without steel.
double ChainEnd(const ChainDirection& d);

}  // namespace vertan
