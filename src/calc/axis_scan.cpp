#include "calc/axis_scan.h"

#include <cmath>

#include "util/checked_math.h"
#include "util/errors.h"

namespace vertan {

namespace {

constexpr double kStep = 0.01;
// The scans give up beyond this many steps instead of running for minutes.
constexpr double kMaxSteps = 2e8;

void AddBar(const AxisSection& a, double ti, double t, Zoning& z) {
    if (ti - a.da / 2 >= t) {
        z.As_t += a.Fs;
        z.S += a.Fs * a.Rs * (a.D - ti);
    } else if (t >= ti + a.da / 2) {
        z.As_c += a.Fs;
    }
}

void AddPlate(const AxisSection& a, const PlateRect& r, double t, Zoning& z) {
    if (r.t1 >= t) {
        z.Ast_t += r.w * (r.t2 - r.t1);
        z.S += r.w * (r.t2 - r.t1) * a.Ry * (a.D - (r.t1 + r.t2) / 2);
    } else if (t <= r.t2) {
        z.Ast_t += r.w * (r.t2 - t);
        z.Ast_c += r.w * (t - r.t1);
        z.S += r.w * (r.t2 - t) * a.Ry * (a.D - (t + r.t2) / 2);
    } else {
        z.Ast_c += r.w * (r.t2 - r.t1);
    }
}

}  // namespace

Zoning ZoneAt(const AxisSection& a, double t) {
    Zoning z;
    for (double ti : a.barDepths) AddBar(a, ti, t, z);
    for (const PlateRect& r : a.plates) AddPlate(a, r, t, z);
    const double denominator = a.Ry * z.Ast_t + a.Rs * z.As_t;
    z.at = denominator == 0 ? 0 : z.S / denominator;
    z.Ab_c = a.W * t - z.As_c - z.Ast_c;
    z.N_int = a.Rb * z.Ab_c + a.Ry * (z.Ast_c - z.Ast_t) + a.Rsc * z.As_c - a.Rs * z.As_t;
    return z;
}

double ObtainedHeight(const AxisSection& a, const Zoning& z, double h0, double Nx, double xi_R) {
    const double numerator = (a.Ry * z.Ast_t + a.Rs * z.As_t) * (1 + xi_R) +
                             (Nx - (a.Ry - a.Rb) * z.Ast_c - a.Rsc * z.As_c) * (1 - xi_R);
    const double denominator = h0 * a.Rb * a.W * (1 - xi_R) + a.Rsc * z.As_c +
                               a.Ry * (z.Ast_c + z.Ast_t) + a.Rs * z.As_t;
    return Div(h0 * numerator, denominator);
}

EquilibriumResult ScanEquilibriumReference(const AxisSection& a, double Nx) {
    EquilibriumResult r;
    r.x = -kStep;
    double N_int = 0;
    const double lastDepth = a.D + a.da;  // beyond it every bar and plate is compressed
    while (Nx > N_int) {
        r.x += kStep;
        r.zoning = ZoneAt(a, r.x);
        N_int = Finite(r.zoning.N_int);
        if (r.x > kMaxSteps * kStep)
            throw ScanError("Высота сжатой зоны не найдена в пределах 2 км: продольная сила "
                            "не уравновешивается сечением");
        if (r.x > lastDepth && !(a.Rb * a.W > 0))
            throw ScanError("Высота сжатой зоны не найдена: при Rb·b ≤ 0 сечение не может "
                            "воспринять продольную силу");
        if (r.x > lastDepth && (Nx - N_int) / (a.Rb * a.W) > kMaxSteps * kStep)
            throw ScanError("Высота сжатой зоны не найдена: продольная сила превышает "
                            "несущую способность сечения более чем в 10⁸ шагов сканирования");
    }
    return r;
}

AcceptedHeightResult ScanAcceptedHeightReference(const AxisSection& a, double Nx, double xi_R) {
    if (a.D / kStep > kMaxSteps)
        throw ScanError("Сечение слишком велико для подбора высоты сжатой зоны с шагом 0,01 мм");
    double best = a.D;
    double kept = 0;
    for (double xi = 0; xi <= a.D; xi += kStep) {
        const Zoning z = ZoneAt(a, xi);
        const double h0 = a.D - z.at;
        const double delta = std::fabs(ObtainedHeight(a, z, h0, Nx, xi_R) - xi);
        if (delta <= best) {
            best = delta;
            kept = xi;
        }
    }
    AcceptedHeightResult r;
    r.xi = kept;
    r.zoning = ZoneAt(a, kept);
    r.h0 = a.D - r.zoning.at;
    r.xz = ObtainedHeight(a, r.zoning, r.h0, Nx, xi_R);
    r.delta = std::fabs(r.xz - r.xi);
    return r;
}

EquilibriumResult ScanEquilibrium(const AxisSection& a, double Nx) {
    return ScanEquilibriumReference(a, Nx);
}

AcceptedHeightResult ScanAcceptedHeight(const AxisSection& a, double Nx, double xi_R) {
    return ScanAcceptedHeightReference(a, Nx, xi_R);
}

}  // namespace vertan
