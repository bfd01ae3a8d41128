#include "studies/fixed_force_check.h"

#include <algorithm>

#include "calc/axis_pass.h"
#include "calc/axis_scan.h"
#include "calc/bending_stage.h"
#include "calc/verdict.h"
#include "util/errors.h"

namespace vertan {

namespace {

PassHeight HeightOf(const CheckInputs& c, Axis axis, const AxisPassResult& pass, double xi_R) {
    PassHeight h{pass.x, pass.method2, xi_R * pass.h0_1, pass.m2.xi};
    if (!pass.method2) return h;
    h.delta = pass.m2.delta;
    // the obtained height is affine in N at the kept depth: its value at no force gives the rate
    try {
        const AxisSection a = MakeAxisSection(c, axis);
        const double unloaded = ObtainedHeight(a, pass.m2.zoning, pass.m2.h0, 0, xi_R);
        h.obtainedRate = (pass.m2.xz - unloaded) / c.loads.Nx;
    } catch (const ArithmeticError&) {
        h.obtainedRate = 0;  // not known: nothing is predicted from it
    }
    return h;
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
    f.heightY_ = HeightOf(c, Axis::Y, r.passY, xi_R);
    f.heightZ_ = HeightOf(c, Axis::Z, r.passZ, xi_R);
    f.Eb1_ = c.materials.Eb1;
    f.y_ = r.deflection.bendingY;
    f.z_ = r.deflection.bendingZ;
    f.slendernessY_ = r.deflection.y.slenderness;
    f.slendernessZ_ = r.deflection.z.slenderness;
    return f;
}

namespace {

// N / Ncr of an axis whose deflection counts; 0 of one whose deflection does not.
double StabilityShare(const AxisDeflection& d, double N) {
    return d.Ncr != 0 ? N / d.Ncr : 0;
}

}  // namespace

// The check's stages after the passes, in its order, without a report; where the check would
// stop on an arithmetic fault the load is not ensured.
MomentVerdict FixedForceCheck::Judge(double My, double Mz) const {
    MomentVerdict v;
    try {
        StageOutput silent(nullptr, nullptr);
        const double e0_y = FirstOrderEccentricity(y_, Mz, N_);
        const double e0_z = FirstOrderEccentricity(z_, My, N_);
        const AxisDeflection dy =
            DeflectionAbout(silent, Axis::Y, y_, slendernessY_, Eb1_, N_, e0_y);
        const AxisDeflection dz =
            DeflectionAbout(silent, Axis::Z, z_, slendernessZ_, Eb1_, N_, e0_z);
        v.stability = std::max(StabilityShare(dy, N_), StabilityShare(dz, N_));
        const double e_1_y = EccentricityE1(y_, e0_y, dz.eta);
        const double e_1_z = EccentricityE1(z_, e0_z, dy.eta);
        const Utilisation u =
            ComputeUtilisation(N_, LimitForce(M_maxY_, e_1_z), LimitForce(M_maxZ_, e_1_y), N_ult_);
        v.kmax = u.kmax;
        v.ensured =
            CheckEnsured(runValid_, StrengthEnsured(u.kmax, dy.stabilityLost || dz.stabilityLost));
    } catch (const ArithmeticError&) {
        v.kmax = 0;
        v.ensured = false;
    }
    return v;
}

}  // namespace vertan
