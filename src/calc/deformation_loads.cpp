#include "calc/deformation_loads.h"

#include <limits>

#include "calc/deflection.h"
#include "util/errors.h"

namespace vertan {

DeformationLoads::DeformationLoads(const CheckInputs& in) {
    // Section 2 with any force: what it reads of the section does not depend on the loads.
    CheckInputs unit = in;
    unit.loads = CheckLoads{1, 0, 0};
    unit.described = nullptr;
    StageOutput silent(nullptr, nullptr);
    const Deflection d = ComputeDeflection(silent, unit);
    y_ = d.bendingY;
    z_ = d.bendingZ;
    slendernessY_ = d.y.slenderness;
    slendernessZ_ = d.z.slenderness;
    Eb1_ = in.materials.Eb1;
}

double DeformationLoads::Eta(Axis axis, double N, double e0) const {
    constexpr double kLost = std::numeric_limits<double>::infinity();
    const bool Y = axis == Axis::Y;
    StageOutput silent(nullptr, nullptr);
    try {
        const AxisDeflection a = DeflectionAbout(silent, axis, Y ? y_ : z_,
                                                 Y ? slendernessY_ : slendernessZ_, Eb1_, N, e0);
        return a.stabilityLost || a.eta < 0 ? kLost : a.eta;
    } catch (const ArithmeticError&) {
        return kLost;  // N at the critical force exactly
    }
}

}  // namespace vertan
