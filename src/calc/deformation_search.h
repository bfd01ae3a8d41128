// The two searches of the deformation model: the largest factor λ by which a set of forces can
// be multiplied while an admissible plane of strains carries them, and the plane of strains
// that carries given forces.
//
// λ is found on the ultimate surface, the resultants of the planes that touch a limit. For one
// direction of the neutral line these planes form one chain, from uniform shortening at eb0,
// through the planes turning about the concrete limit, to the planes turning about the steel's
// tension limit and uniform stretching at that limit. Along the chain the search finds the plane
// whose resultant has the forces' ratio of N to moment; over the directions it finds the one
// whose moment points as the forces' moment does. The plane found is checked to carry the
// forces' direction; what this walk cannot settle (a section whose own moment under uniform
// shortening is large) is found on a grid of limit planes refined by Newton's method. Every
// search is bounded and throws ScanError when it cannot close.
#pragma once

#include "calc/deformation_section.h"

namespace vertan {

struct LoadFactor {
    double lambda = 0;  // 0: the forces' direction lies outside what the section can carry
    StrainPlane plane;  // the limit plane at λ (when λ > 0)
};

// Throws ArithmeticError for zero forces and ScanError when a search does not close.
LoadFactor UltimateLoadFactor(const DeformationSection& s, const SectionForces& forces);

// The plane whose resultant equals `forces`, from a start close to it (Newton's method with a
// halved step while the residual does not fall). False when it does not converge.
bool EquilibriumPlane(const DeformationSection& s, const SectionForces& forces,
                      const StrainPlane& start, StrainPlane& plane);

}  // namespace vertan
