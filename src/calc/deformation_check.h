// The check of the normal section by the nonlinear deformation model, beside the limit-force
// check: the design forces (N, and the moments grown by the deflection factors), the largest
// factor λ on them that a plane of strains within the strain limits can carry, kНДМ = 1/λ, and
// the strains at the design forces.
#pragma once

#include <string>

#include "calc/check_inputs.h"
#include "calc/deflection.h"
#include "calc/deformation_section.h"

namespace vertan {

// eb0 and eb1,red of the two-linear diagram for the load duration and the air humidity
// (CB_vlazhnost: 0 above 75 %, 1 40–75 %, 2 below 40 %). False for a humidity outside the
// list under long-term loads.
bool ConcreteDiagramStrains(LoadDuration duration, ListPosition humidity, double& eb0,
                            double& eb1red);

// The section of the model from the check's inputs. Throws ArithmeticError when a diagram
// cannot be formed (a strength or modulus not above zero, eb2 below eb0, a humidity outside
// the list).
DeformationSection DeformationSectionFrom(const CheckInputs& in);

// The strains of one plane, as the report and the window show them.
struct PlaneReading {
    double concreteStrain = 0, concreteLimit = 0;  // largest corner shortening, its limit
    double tensionStrain = 0;                      // largest steel or bar elongation
    double neutralDepth = 0;  // from the most compressed corner, square to the line, mm
    double neutralAngle = 0;  // of the neutral line to the Y axis, degrees (−90, 90]
    bool hasNeutralLine = false;
};

PlaneReading ReadPlane(const DeformationSection& s, const StrainPlane& p);

struct DeformationCheck {
    DeformationSection section;
    Deflection deflection;       // section 2's e0 and η
    SectionForces design;        // N, My,d, Mz,d
    bool stabilityLost = false;  // η negative or N at a critical force: not ensured
    double lambda = 0;           // largest load factor (0 when stability is lost)
    PlaneReading atLimit;        // the plane at λ
    bool designPlaneFound = false;
    PlaneReading atDesign;  // the plane at the design forces, where λ ≥ 1

    bool ensured() const { return !stabilityLost && lambda >= 1; }
    // kНДМ = 1/λ; +∞ when λ is 0.
    double k() const;
};

// Runs the check. Throws ArithmeticError or ScanError on a fault, as the limit-force check does.
DeformationCheck RunDeformationCheck(const CheckInputs& in);

// kНДМ as shown: "0.000" with the separator, "—" when the section carries no part of the forces
// or the column has lost its stability.
std::string DeformationFactorText(const DeformationCheck& r, char separator);

}  // namespace vertan
