/*
 * Converts a project's texts, list choices and material settings into the plain numbers a column
 * check reads. Loads are converted first, then the materials are recomputed on copies, and the
 * geometry follows because the corner offsets need the recomputed bar diameter. A change of
 * duration goes through a refreshed copy of the project, since materials and section both depend
 * on it. The resulting inputs point back to a project they do not own.
 */
#include "calc/check_inputs.h"

#include <cmath>
#include <exception>

#include "calc/section_layout.h"
#include "model/corner_offsets.h"
#include "model/number_text.h"
#include "util/checked_math.h"
#include "util/units.h"

namespace vertan {

LoadDuration LoadDurationOf(ListPosition position) {
    if (position == 0) return LoadDuration::kLongTerm;
    if (position == 1) return LoadDuration::kShortTerm;
    return LoadDuration::kUnstated;
}

// Inverse of LoadDurationOf for 0 and 1. Every other position reads as kUnstated, which comes back
// as −1.
ListPosition ListPositionOf(LoadDuration duration) {
    switch (duration) {
        case LoadDuration::kLongTerm:
            return 0;
        case LoadDuration::kShortTerm:
            return 1;
        case LoadDuration::kUnstated:
            break;
    }
    return -1;
}

// Signs are dropped, so −500 kN and 500 kN give the same 500000 N. The conversion matches
// LoadsFrom step for step, so equal numbers give equal loads from either source.
CheckLoads LoadsFromKilonewtons(double Nx, double My, double Mz) {
    CheckLoads l;
    l.Nx = Finite(units::Newtons(std::fabs(Nx)));
    l.Mz = Finite(units::NewtonMillimetres(std::fabs(Mz)));
    l.My = Finite(units::NewtonMillimetres(std::fabs(My)));
    return l;
}

// The boxes are read in the order Nx, Mz, My, so a fault names the first bad one of these.
CheckLoads LoadsFrom(const ColumnInput& in) {
    CheckLoads l;
    l.Nx = Finite(units::Newtons(std::fabs(NumberFromText(in.ED_Nx))));
    l.Mz = Finite(units::NewtonMillimetres(std::fabs(NumberFromText(in.ED_Mz))));
    l.My = Finite(units::NewtonMillimetres(std::fabs(NumberFromText(in.ED_My))));
    return l;
}

namespace {

// The materials as «Рассчитать» recomputes them before its run: from the inputs and the hand-set
// values as they stand now, whatever the project's last refresh left (a value typed into the
// material dialog is recomputed only by some events).
MaterialSet MaterialsAsCalculated(const ProjectState& p) {
    // Working copies keep the caller's project untouched; only the materials leave this function,
    // and changes to the other copies are dropped.
    ColumnInput input = p.input;
    SteelSection steel = p.steel;
    MaterialSet m = p.materials;
    MaterialOverrides overrides = p.overrides;
    RecomputeMaterials(input, steel, m, overrides, p.decimalSeparator);
    return m;
}

}  // namespace

CheckInputs CheckInputsFrom(const ProjectState& p, const CheckLoads& loads) {
    const ColumnInput& in = p.input;
    CheckInputs c;
    c.materials = MaterialsAsCalculated(p);
    c.steel = p.steel;
    c.layout = p.layout;
    c.loads = loads;
    c.duration = LoadDurationOf(in.RG_time_nagruzki);
    c.humidity = in.CB_vlazhnost;
    c.H = NumberFromText(in.ED_H);
    c.B = NumberFromText(in.ED_B);
    // Must come after the materials are set: it reads the recomputed da, not the one stored in the
    // project.
    const CornerOffsets off = CornerOffsetsFrom(in, c.materials.da);
    c.a1 = off.a1;
    c.a2 = off.a2;
    c.L = std::fabs(NumberFromText(in.ED_L));
    const double muY = LengthFactor(in.CB_L0_Y);
    const double muZ = LengthFactor(in.CB_L0_Z);
    // The product is formed in double and rounded once to float, so 0.7 · 3001 is held as the
    // float nearest 2100.7 and later stages start from that value.
    c.Ly = ToSingle(muY * c.L);
    c.Lz = ToSingle(muZ * c.L);
    // Only the address is kept, so the project must outlive these inputs or the pointer must be
    // replaced.
    c.described = &p;
    return c;
}

CheckInputs CheckInputsFrom(const ProjectState& p) {
    return CheckInputsFrom(p, LoadsFrom(p.input));
}

void RefreshUnderDuration(ProjectState& p, LoadDuration duration) {
    p.input.RG_time_nagruzki = ListPositionOf(duration);
    try {
        // The new duration must already be in the input here, and the section update comes second
        // because it reads the recomputed materials. If either throws, the project keeps what was
        // changed up to then.
        p.Recompute();
        UpdateSection(p);
    } catch (const std::exception& e) {
        p.status.calculateEnabled = false;
        p.status.message = e.what();
    }
}

ProjectState ProjectWithDuration(const ProjectState& p, LoadDuration duration) {
    ProjectState other = p;
    // Durations are compared, not positions, so two different positions that both mean kUnstated
    // cause no refresh.
    if (LoadDurationOf(p.input.RG_time_nagruzki) != duration) RefreshUnderDuration(other, duration);
    return other;
}

CheckInputs CheckInputsWithDuration(const ProjectState& p, LoadDuration duration) {
    const ProjectState other = ProjectWithDuration(p, duration);
    CheckInputs c = CheckInputsFrom(other);
    // Needed for lifetime too: CheckInputsFrom stored the address of the local copy, which is gone
    // once this function returns.
    c.described = &p;
    return c;
}

}  // namespace vertan
