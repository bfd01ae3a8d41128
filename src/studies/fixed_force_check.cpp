#include "studies/fixed_force_check.h"

#include <algorithm>
#include <cmath>

#include "util/errors.h"

namespace vertan {

namespace {

// The checked operations of the check, answering false where the check would stop.
bool Quotient(double a, double b, double& q) {
    if (b == 0.0) return false;
    q = a / b;
    return std::isfinite(q);
}

}  // namespace

std::optional<FixedForceCheck> FixedForceCheck::At(const CheckInputs& in, double N,
                                                   std::string* why, double nearY, double nearZ) {
    CheckInputs c = in;
    c.loads = CheckLoads{N, 0, 0};
    c.described = nullptr;
    c.expectedHeightY = nearY;
    c.expectedHeightZ = nearZ;
    CheckResult r;
    try {
        r = RunColumnCheck(c);
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
    FixedForceCheck f;
    f.N_ = N;
    f.runValid_ = r.RunValid;
    f.M_maxY_ = r.passY.M_max;
    f.M_maxZ_ = r.passZ.M_max;
    f.N_ult_ = r.N_ult();
    const double xi_R = r.limitingHeight.xi_R;
    f.heightY_ = {r.passY.x, r.passY.method2, xi_R * r.passY.h0_1, r.passY.m2.xi};
    f.heightZ_ = {r.passZ.x, r.passZ.method2, xi_R * r.passZ.h0_1, r.passZ.m2.xi};
    f.Eb1_ = c.materials.Eb1;
    const ReducedSection& red = r.deflection.red;
    f.y_ = MakeAxis(c, r.deflection.y, c.B, red.I_y_red, red.I_ys, c.steel.Iy, c.Ly, c.a1);
    f.z_ = MakeAxis(c, r.deflection.z, c.H, red.I_z_red, red.I_zs, c.steel.Iz, c.Lz, c.a2);
    return f;
}

FixedForceCheck::Axis FixedForceCheck::MakeAxis(const CheckInputs& c, const AxisDeflection& d,
                                                double side, double I_red, double I_s,
                                                double I_steel, float L0, double cornerOffset) {
    const MaterialSet& m = c.materials;
    const double L0d = L0;
    return {d.slenderness > 14,
            side,
            I_red,
            kSteelStiffnessFactor * (m.Es * I_s + m.Est * I_steel),
            L0d * L0d,
            std::max({c.L / 600, side / 30, 10.0}),
            (side - 2 * cornerOffset) / 2};
}

bool FixedForceCheck::Factor(const Axis& a, double e0, double& eta, bool& lost,
                             double& share) const {
    eta = 1;
    lost = false;
    share = 0;
    if (!a.slender) return true;
    double ratio = 0, kb = 0, Ncr = 0;
    if (!Quotient(e0, a.side, ratio) || !Quotient(0.15, 2.0 * (ratio + 0.3), kb)) return false;
    const double D = kb * Eb1_ * a.I_red + a.bars;
    if (!std::isfinite(D) || !Quotient(kPiSquared * D, a.L0squared, Ncr)) return false;
    if (!Quotient(N_, Ncr, share) || !Quotient(1, 1 - share, eta)) return false;
    lost = N_ > Ncr;
    return true;
}

MomentVerdict FixedForceCheck::Judge(double My, double Mz) const {
    MomentVerdict v;
    double ratioY = 0, ratioZ = 0;
    if (!Quotient(Mz, N_, ratioY) || !Quotient(My, N_, ratioZ)) return v;
    const double e0_y = std::max(y_.e0floor, ratioY);
    const double e0_z = std::max(z_.e0floor, ratioZ);
    double etaY = 1, etaZ = 1, shareY = 0, shareZ = 0;
    bool lostY = false, lostZ = false;
    if (!Factor(y_, e0_y, etaY, lostY, shareY) || !Factor(z_, e0_z, etaZ, lostZ, shareZ)) return v;
    v.stability = std::max(shareY, shareZ);
    const double e_1_y = y_.lever + e0_y * etaZ;
    const double e_1_z = z_.lever + e0_z * etaY;
    if (!std::isfinite(e_1_y) || !std::isfinite(e_1_z)) return v;
    double NyMax = 0, NzMax = 0, invY = 0, invZ = 0, invUlt = 0, Ncr = 0;
    if (!Quotient(M_maxY_, e_1_z, NyMax) || !Quotient(M_maxZ_, e_1_y, NzMax)) return v;
    if (!Quotient(1, NyMax, invY) || !Quotient(1, NzMax, invZ) || !Quotient(1, N_ult_, invUlt))
        return v;
    if (!Quotient(1, invY + invZ - invUlt, Ncr) || !Quotient(N_, Ncr, v.kmax)) return v;
    v.ensured = runValid_ && v.kmax >= 0 && v.kmax <= 1 && !lostY && !lostZ;
    return v;
}

}  // namespace vertan
