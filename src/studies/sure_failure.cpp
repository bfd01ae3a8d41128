#include "studies/sure_failure.h"

#include <optional>

#include "calc/axis_pass.h"
#include "calc/biaxial_check.h"
#include "calc/column_check.h"
#include "calc/deflection.h"
#include "calc/eccentricities.h"
#include "calc/scan/accepted_height_bounds.h"
#include "util/checked_math.h"

namespace vertan {

namespace {

// kmax is called surely above 1 only past this margin, far beyond the rounding of the bounds;
// the least kmax told is lowered by it for the same reason.
constexpr double kMargin = 1e-6;

// The limit moment about the tensioned bars' line tr never falls while the compressed zone
// deepens up to tr, as long as compressed steel and bars resist at least as much as the
// concrete they replace and no bar lies beyond tr: concrete enters with a lever tr − x ≥ 0,
// a bar or a slice of a plate that leaves the tensioned side stops pulling against the moment,
// and one that joins the compressed side adds (R − Rb) times its lever.
bool MomentGrowsWithZone(const AxisSection& a, double tr) {
    if (!(a.Rb >= 0 && a.Rs >= 0 && a.Ry >= a.Rb && a.Rsc >= a.Rb && a.W >= 0)) return false;
    for (const double ti : a.barDepths)
        if (!(ti <= tr)) return false;
    return true;
}

struct ForceBounds {
    double lo = 0, hi = 0;
};

// Bounds on N_max of one axis pass, as RunAxisPass computes it; nothing when they cannot be
// told.
std::optional<ForceBounds> LimitForceBounds(const CheckInputs& c, const AxisLoad& load, Axis axis) {
    const AxisSection a = MakeAxisSection(c, axis);
    const double tr = a.D - (axis == Axis::Y ? c.a2 : c.a1);
    const EquilibriumResult eq = ScanEquilibrium(a, load.Nx, ScanMethod::kFast);
    double ac = 0, moment = 0;
    if (Div(eq.x, a.D - eq.zoning.at) <= load.xi_R) {
        // Method 1: the pass itself, operation for operation.
        LimitMoment(a, eq.x, tr, ac, moment);
        const double N = LimitForce(moment, load.e);
        return ForceBounds{N, N};
    }
    if (!(load.e > 0) || !MomentGrowsWithZone(a, tr)) return std::nullopt;
    const std::optional<HeightRange> x = KeptHeightRange(a, load.Nx, load.xi_R);
    if (!x || !(x->lo >= 0 && x->hi <= tr)) return std::nullopt;
    double least = 0, most = 0;
    LimitMoment(a, x->lo, tr, ac, least);
    LimitMoment(a, x->hi, tr, ac, most);
    return ForceBounds{LimitForce(least, load.e), LimitForce(most, load.e)};
}

}  // namespace

SureFailure JudgeBeforeCheck(const CheckInputs& c) {
    SureFailure verdict;
    try {
        if (!RunChecksPass(c)) {
            verdict.sure = verdict.runInvalid = true;
            return verdict;
        }
        StageOutput silent(nullptr, nullptr);
        const Deflection deflection = ComputeDeflection(silent, c);
        if (deflection.y.stabilityLost || deflection.z.stabilityLost) {
            verdict.sure = true;
            return verdict;
        }
        const Eccentricities e = ComputeEccentricities(silent, deflection);
        const double xi_R = ComputeLimitingHeight(silent, c.materials).xi_R;
        const double Nx = c.loads.Nx;
        if (!(Nx > 0)) return verdict;
        const std::optional<ForceBounds> Ny = LimitForceBounds(c, {Nx, xi_R, e.e_1_z}, Axis::Y);
        if (!Ny || !(Ny->lo > 0)) return verdict;
        const std::optional<ForceBounds> Nz = LimitForceBounds(c, {Nx, xi_R, e.e_1_y}, Axis::Z);
        if (!Nz || !(Nz->lo > 0)) return verdict;
        // kmax = Nx · (1/Ny_max + 1/Nz_max − 1/N_ult) falls as either limit force grows, so the
        // largest forces give the least kmax.
        const BiaxialCheck least = ComputeBiaxialCheck(silent, c, Ny->hi, Nz->hi, false);
        verdict.sure = least.kmax > 1 + kMargin;
        verdict.leastKmax = least.kmax - kMargin;
        return verdict;
    } catch (const std::exception&) {
        // The check meets the same fault, or settles what could not be bounded here.
        return SureFailure{};
    }
}

bool SurelyNotEnsured(const CheckInputs& c) {
    return JudgeBeforeCheck(c).sure;
}

}  // namespace vertan
