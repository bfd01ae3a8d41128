// The arithmetic of one zoning, shared by the straightforward and the fast scans so that both
// evaluate the very same expressions in the very same order and agree to the last bit.
#pragma once

#include "calc/axis_scan.h"
#include "util/checked_math.h"
#include "util/errors.h"

namespace vertan {

// Where a plate lies against the neutral line.
enum class PlateZone { kTension, kSplit, kCompression };

}  // namespace vertan

namespace vertan::zoning {

inline constexpr double kStep = 0.01;
// The scans give up beyond this many steps (10 m of depth), so that any project gets its
// result or its message within a second: a real section is a few metres deep at most, and a
// compressed zone several times deeper than that means a load no column carries.
inline constexpr double kMaxSteps = 1e6;

// A bar at depth ti: in tension while its near edge is at or below the neutral line, in
// compression once the line has passed its far edge, otherwise cut and counted neither way.
inline void AddBar(const AxisSection& a, double ti, double t, Zoning& z) {
    if (ti - a.da / 2 >= t) {
        z.As_t += a.Fs;
        z.S += a.Fs * a.Rs * (a.D - ti);
    } else if (t >= ti + a.da / 2) {
        z.As_c += a.Fs;
    }
}

// A plate wholly below the neutral line at depth t (t ≤ t1).
inline void AddTensionedPlate(const AxisSection& a, const PlateRect& r, Zoning& z) {
    z.Ast_t += r.w * (r.t2 - r.t1);
    z.S += r.w * (r.t2 - r.t1) * a.Ry * (a.D - (r.t1 + r.t2) / 2);
}

// A plate the neutral line splits at depth t (t1 < t ≤ t2).
inline void AddSplitPlate(const AxisSection& a, const PlateRect& r, double t, Zoning& z) {
    z.Ast_t += r.w * (r.t2 - t);
    z.Ast_c += r.w * (t - r.t1);
    z.S += r.w * (r.t2 - t) * a.Ry * (a.D - (t + r.t2) / 2);
}

// A plate wholly above the neutral line.
inline void AddCompressedPlate(const PlateRect& r, Zoning& z) {
    z.Ast_c += r.w * (r.t2 - r.t1);
}

inline void AddPlate(const AxisSection& a, const PlateRect& r, double t, Zoning& z) {
    if (r.t1 >= t)
        AddTensionedPlate(a, r, z);
    else if (t <= r.t2)
        AddSplitPlate(a, r, t, z);
    else
        AddCompressedPlate(r, z);
}

// A plate whose zone at depth t is already known.
inline void AddPlateInZone(const AxisSection& a, const PlateRect& r, PlateZone zone, double t,
                           Zoning& z) {
    switch (zone) {
        case PlateZone::kTension:
            AddTensionedPlate(a, r, z);
            break;
        case PlateZone::kSplit:
            AddSplitPlate(a, r, t, z);
            break;
        case PlateZone::kCompression:
            AddCompressedPlate(r, z);
            break;
    }
}

// The compressed concrete and the internal force at depth t from the zone areas of `z`.
inline void AddConcrete(const AxisSection& a, double t, Zoning& z) {
    z.Ab_c = a.W * t - z.As_c - z.Ast_c;
    z.N_int = a.Rb * z.Ab_c + a.Ry * (z.Ast_c - z.Ast_t) + a.Rsc * z.As_c - a.Rs * z.As_t;
}

// The centroid of the tensioned steel and bars, from the complete sums of `z`.
inline void AddCentroid(const AxisSection& a, Zoning& z) {
    const double denominator = a.Ry * z.Ast_t + a.Rs * z.As_t;
    z.at = denominator == 0 ? 0 : z.S / denominator;
}

// Adds the plates to the bars' sums `z` (every bar already added, in bar order) and derives
// the centroid, the concrete and the internal force.
inline Zoning CompleteZoning(const AxisSection& a, double t, Zoning z) {
    for (const PlateRect& r : a.plates) AddPlate(a, r, t, z);
    AddCentroid(a, z);
    AddConcrete(a, t, z);
    return z;
}

// The height the method-2 formula obtains from an accepted one, at its zoning.
inline double ObtainedHeight(const AxisSection& a, const Zoning& z, double h0, double Nx,
                             double xi_R) {
    const double numerator = (a.Ry * z.Ast_t + a.Rs * z.As_t) * (1 + xi_R) +
                             (Nx - (a.Ry - a.Rb) * z.Ast_c - a.Rsc * z.As_c) * (1 - xi_R);
    const double denominator =
        h0 * a.Rb * a.W * (1 - xi_R) + a.Rsc * z.As_c + a.Ry * (z.Ast_c + z.Ast_t) + a.Rs * z.As_t;
    return Div(h0 * numerator, denominator);
}

// The equilibrium scan has reached depth x with the internal force N_int still below Nx: stop
// it when it can never get there.
inline void GuardEquilibriumScan(const AxisSection& a, double x, double N_int, double Nx) {
    const double lastDepth = a.D + a.da;  // beyond it every bar and plate is compressed
    if (x > kMaxSteps * kStep)
        throw ScanError(
            "Высота сжатой зоны не найдена в пределах 10 м: продольная сила "
            "не уравновешивается сечением");
    if (x > lastDepth && !(a.Rb * a.W > 0))
        throw ScanError(
            "Высота сжатой зоны не найдена: при Rb·b ≤ 0 сечение не может "
            "воспринять продольную силу");
    if (x > lastDepth && (Nx - N_int) / (a.Rb * a.W) > kMaxSteps * kStep)
        throw ScanError(
            "Высота сжатой зоны не найдена: продольная сила так велика, что "
            "сжатая зона вышла бы за 10 м");
}

inline void GuardAcceptedHeightScan(const AxisSection& a) {
    if (a.D / kStep > kMaxSteps)
        throw ScanError("Сечение глубже 10 м: высота сжатой зоны с шагом 0,01 мм не подбирается");
}

}  // namespace vertan::zoning
