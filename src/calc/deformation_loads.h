// How the deformation check turns a load into its design forces, piece by piece, for whatever
// maps loads onto the ultimate surface and back: each axis's eccentricity e0 with its accidental
// floor, and its deflection factor η at (N, e0), as section 2 computes them. The design forces
// are N, My,d = N·e0_z·η_y and Mz,d = N·e0_y·η_z.
#pragma once

#include "calc/bending_stage.h"
#include "calc/check_inputs.h"

namespace vertan {

class DeformationLoads {
  public:
    // Throws ArithmeticError where section 2 cannot be formed whatever the loads.
    explicit DeformationLoads(const CheckInputs& in);

    // The deflection factor about Y (side B, e0_y from Mz) or Z at N and e0; +∞ where the
    // column has lost its stability there (N at or above the critical force), which is also
    // where the check does not ensure it.
    double EtaY(double N, double e0_y) const { return Eta(Axis::Y, N, e0_y); }
    double EtaZ(double N, double e0_z) const { return Eta(Axis::Z, N, e0_z); }
    double Eta(Axis axis, double N, double e0) const;

    // The least e0 of each axis.
    double AccidentalY() const { return y_.accidental; }
    double AccidentalZ() const { return z_.accidental; }
    double Accidental(Axis axis) const { return axis == Axis::Y ? AccidentalY() : AccidentalZ(); }

  private:
    BendingAxis y_, z_;
    double slendernessY_ = 0, slendernessZ_ = 0, Eb1_ = 0;
};

}  // namespace vertan
