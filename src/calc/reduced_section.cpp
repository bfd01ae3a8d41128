/*
 * Turns bars and steel section into equivalent concrete through modulus ratios, then sums inertias
 * about both mid-depth axes and the area.
 */
#include "calc/reduced_section.h"

#include "util/checked_math.h"

namespace vertan {

ReducedSection ComputeReducedSection(const MaterialSet& m, const SteelSection& st,
                                     const BarLayout& L, double H, double B,
                                     AreaGrouping grouping) {
    ReducedSection r;
    const double Eb1 =
        NonZero(m.Eb1,
                "Модуль деформации бетона Eb1 равен нулю — коэффициенты приведения к бетону "
                "alfa_st и alfa_s не определены");
    r.alfa_st = Div(m.Est, Eb1);
    r.alfa_s = Div(m.Es, Eb1);
    double iys = 0, izs = 0;
    // Only the first ns entries count; PlaceBars leaves older ones behind them.
    for (int k = 0; k < L.ns; ++k) {
        const double dz = H / 2 - L.bars[k].z;
        const double dy = B / 2 - L.bars[k].y;
        // Own inertia plus area times squared offset: H = 400, z = 50 gives dz = 150.
        iys = iys + (m.Is + m.Fs * (dz * dz));
        izs = izs + (m.Is + m.Fs * (dy * dy));
    }
    r.I_ys = Finite(iys);
    r.I_zs = Finite(izs);
    // Steel and bars are taken out of the gross rectangle, so the weighted sum below counts no
    // area twice.
    r.I_yb = Finite(B * (H * H * H) / 12 - st.Iy - r.I_ys);
    r.I_zb = Finite(H * (B * B * B) / 12 - st.Iz - r.I_zs);
    r.I_y_red = Finite(r.alfa_s * r.I_ys + r.alfa_st * st.Iy + r.I_yb);
    r.I_z_red = Finite(r.alfa_s * r.I_zs + r.alfa_st * st.Iz + r.I_zb);
    // Both branches are algebraically equal, but their rounding can differ.
    if (grouping == AreaGrouping::kNetConcrete)
        r.Ared = r.alfa_st * st.Fst + r.alfa_s * L.ns * m.Fs + (B * H - L.ns * m.Fs - st.Fst);
    else
        r.Ared = r.alfa_st * st.Fst + r.alfa_s * L.ns * m.Fs + B * H - L.ns * m.Fs - st.Fst;
    Finite(r.Ared);
    return r;
}

}  // namespace vertan
