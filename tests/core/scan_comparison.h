// Running an axis pass with the fast and with the straightforward scans and comparing all
// they give, bit for bit, on projects built the way the program builds them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "calc/axis_pass.h"
#include "calc/axis_scan.h"
#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "model/number_text.h"

namespace vertan {

// Bit for bit: tells +0 from −0 and compares NaNs by their bits.
inline ::testing::AssertionResult SameBits(const char* fastExpr, const char* referenceExpr,
                                           double fast, double reference) {
    if (std::memcmp(&fast, &reference, sizeof fast) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << fastExpr << " = " << std::hexfloat << fast << " but " << referenceExpr << " = "
           << reference << std::defaultfloat;
}

#define EXPECT_SAME_BITS(fast, reference) EXPECT_PRED_FORMAT2(SameBits, fast, reference)

inline void ExpectSameZoning(const Zoning& fast, const Zoning& reference) {
    EXPECT_SAME_BITS(fast.Ast_t, reference.Ast_t);
    EXPECT_SAME_BITS(fast.Ast_c, reference.Ast_c);
    EXPECT_SAME_BITS(fast.As_t, reference.As_t);
    EXPECT_SAME_BITS(fast.As_c, reference.As_c);
    EXPECT_SAME_BITS(fast.S, reference.S);
    EXPECT_SAME_BITS(fast.at, reference.at);
    EXPECT_SAME_BITS(fast.Ab_c, reference.Ab_c);
    EXPECT_SAME_BITS(fast.N_int, reference.N_int);
}

inline void ExpectSameAcceptedHeight(const AcceptedHeightResult& fast,
                                     const AcceptedHeightResult& reference) {
    EXPECT_SAME_BITS(fast.xi, reference.xi);
    EXPECT_SAME_BITS(fast.xz, reference.xz);
    EXPECT_SAME_BITS(fast.delta, reference.delta);
    EXPECT_SAME_BITS(fast.h0, reference.h0);
    ExpectSameZoning(fast.zoning, reference.zoning);
}

// A project as the program builds it: the inputs, then materials, steel section and layout.
struct LayoutCase {
    const char* name;
    const char* H;
    const char* B;
    const char* da;
    int rows, cols;
    bool edgesOnly;
    int series = kSeriesK, profile = 1;
    int binding = 0;                       // RG_armatura
    std::vector<double> gapsY{}, gapsZ{};  // custom gaps when not empty
    double Nx = 7.7e6;                     // N
    double xi_R = 0.55;
};

inline ProjectState BuildProject(const LayoutCase& c) {
    ProjectState p;
    ApplyNewDefaults(p.input);
    ColumnInput& in = p.input;
    in.ED_H = c.H;
    in.ED_B = c.B;
    in.ED_da = c.da;
    in.CB_n_row.position = in.CB_n_row.remembered = c.rows - 2;
    in.CB_n_col.position = in.CB_n_col.remembered = c.cols - 2;
    in.CheckBox_ext = c.edgesOnly;
    in.RG_armatura = c.binding;
    in.ComboBox_type_dvutavr = c.series;
    in.series[c.series].position = c.profile;
    if (!c.gapsY.empty() || !c.gapsZ.empty()) in.CheckBox_step = false;
    std::copy(c.gapsY.begin(), c.gapsY.end(), p.spacing.gapY.begin());
    std::copy(c.gapsZ.begin(), c.gapsZ.end(), p.spacing.gapZ.begin());
    p.spacing.customY = !c.gapsY.empty();
    p.spacing.customZ = !c.gapsZ.empty();
    UpdateSteelSection(p.input, p.steel);  // the plate boxes first: the materials read them
    p.Recompute();
    UpdateSection(p);
    return p;
}

// The inputs of the two passes: the project's own, with the case's force and limiting height
// and fixed eccentricities.
struct PassInputs {
    CheckInputs in;
    double Nx, xi_R;
    AxisLoad Load(Axis axis) const { return {Nx, xi_R, axis == Axis::Y ? 251.3 : 143.7}; }
};

inline PassInputs PassInputsOf(const ProjectState& p, const LayoutCase& c) {
    return {CheckInputsFrom(p), c.Nx, c.xi_R};
}

struct PassOutcome {
    AxisPassResult result;
    ReportText lines;
};

inline PassOutcome RunPass(const PassInputs& s, Axis axis, ScanMethod method) {
    PassOutcome o;
    ReportWriter w(o.lines, ',');
    StageOutput out(&w, nullptr);
    o.result = RunAxisPass(out, s.in, s.Load(axis), axis, method);
    return o;
}

inline void ExpectSamePass(const PassOutcome& fast, const PassOutcome& reference) {
    const AxisPassResult& f = fast.result;
    const AxisPassResult& r = reference.result;
    EXPECT_SAME_BITS(f.x1, r.x1);
    ExpectSameZoning(f.zoning1, r.zoning1);
    EXPECT_SAME_BITS(f.h0_1, r.h0_1);
    EXPECT_EQ(f.conditionMet, r.conditionMet);
    EXPECT_EQ(f.method2, r.method2);
    ExpectSameAcceptedHeight(f.m2, r.m2);
    EXPECT_SAME_BITS(f.x, r.x);
    EXPECT_SAME_BITS(f.ac, r.ac);
    EXPECT_SAME_BITS(f.M_max, r.M_max);
    EXPECT_SAME_BITS(f.N_max, r.N_max);
    EXPECT_EQ(fast.lines, reference.lines);
}

}  // namespace vertan
