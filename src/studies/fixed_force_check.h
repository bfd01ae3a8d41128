// The check at one axial force, for any pair of moments. At a fixed N the axis passes (the
// compressed-zone scans and the limit moments) do not depend on the moments, so they run once,
// through the whole check with both moments zero; what the moments change (the eccentricities
// e0, the stiffness factor kb and with it the critical forces and the deflection factors, the
// eccentricities e_1, the limit forces, Ncr and kmax) is the check's own bending stage
// (calc/bending_stage.h) and verdict (calc/verdict.h), run again for each pair of moments, so
// the verdict is the check's, bit for bit.
#pragma once

#include <optional>
#include <string>

#include "calc/column_check.h"

namespace vertan {

// The compressed zone a pass ends with at this force: its height, whether the second method
// gave it and, from the first method's zoning, the height up to which the first method holds
// (xi_R · h0); with the second method, also the depth its scan kept (the accepted height xi,
// from which x is obtained).
struct PassHeight {
    double x = 0;
    bool method2 = false;
    double firstMethodLimit = 0;
    double accepted = 0;
    // With the second method: how far the obtained height x lies from the kept depth, and how
    // fast x grows with N at that depth (mm per N; at a fixed accepted height x follows a line).
    double delta = 0;
    double obtainedRate = 0;
};

struct MomentVerdict {
    double kmax = 0;
    bool ensured = false;  // RunValid, 0 <= kmax <= 1 and no stability lost
    double stability = 0;  // N / Ncr of the slender axis closer to losing it; lost above 1
};

class FixedForceCheck {
  public:
    // Runs the passes at N (in N; positive). Empty when the check itself stops at this force
    // (a scan that finds no compressed zone, an arithmetic fault); `why` then says why.
    // nearY and nearZ: the heights the passes are expected to end near, 0 when not known (see
    // CheckInputs); they change nothing but the time taken.
    static std::optional<FixedForceCheck> At(const CheckInputs& in, double N,
                                             std::string* why = nullptr, double nearY = 0,
                                             double nearZ = 0);

    // The verdict of the check with the loads (N, My, Mz), moments in N·mm (magnitudes). A load
    // at which the check would stop on an arithmetic fault is not ensured.
    MomentVerdict Judge(double My, double Mz) const;

    double N() const { return N_; }
    bool runValid() const { return runValid_; }
    double M_maxY() const { return M_maxY_; }
    double M_maxZ() const { return M_maxZ_; }
    double N_ult() const { return N_ult_; }
    PassHeight heightY() const { return heightY_; }
    PassHeight heightZ() const { return heightZ_; }

  private:
    double N_ = 0;
    bool runValid_ = false;
    double M_maxY_ = 0, M_maxZ_ = 0, N_ult_ = 0;
    PassHeight heightY_, heightZ_;
    double Eb1_ = 0;
    BendingAxis y_, z_;  // y_: about Y (e0_y from Mz, side B); z_: about Z (e0_z from My, side H)
    double slendernessY_ = 0, slendernessZ_ = 0;
};

}  // namespace vertan
