// The converted inputs of one check of the column, and how to take them from a project.
//
// A caller that runs many checks (load cases, interaction diagrams, profile selection) takes the
// inputs from the project as the session holds it after a refresh, changes what it varies and
// runs the check, on any thread:
//
//     CheckInputs in = CheckInputsFrom(session.project());
//     in.loads = LoadsFromKilonewtons(N, My, Mz);  // kN and kN·m as the user types them
//     const CheckResult r = RunColumnCheck(in);    // no report, no messages, fast scans
//
// A different load duration changes the materials too (Rsc, the creep factor) and the
// constructive checks, so it goes through ProjectWithDuration (or CheckInputsWithDuration),
// which does on a copy of the project what picking that duration in the window does.
// The inputs keep a pointer to the project only for section 1 of a report; the project must
// not change while a check that reads it runs.
#pragma once

#include "model/bar_layout.h"
#include "model/materials.h"
#include "model/project_state.h"
#include "model/steel_section.h"

namespace vertan {

enum class LoadDuration {
    kLongTerm,   // «Продолжительные нагрузки»
    kShortTerm,  // «Непродолжительные нагрузки»
    kUnstated,   // no radio button chosen: short-term for the buckling coefficient, no report line
};

LoadDuration LoadDurationOf(ListPosition position);
// The window's choice of a duration: 0 long-term, 1 short-term, −1 none.
ListPosition ListPositionOf(LoadDuration duration);

// Magnitudes of the loads: N, N·mm.
struct CheckLoads {
    double Nx = 0, My = 0, Mz = 0;
};

// The loads as typed (kN, kN·m, any sign). Throws ArithmeticError on an overflow.
CheckLoads LoadsFromKilonewtons(double Nx, double My, double Mz);
// The loads of the input boxes. Throws ConversionError on a text that is not a number.
CheckLoads LoadsFrom(const ColumnInput& input);

struct CheckInputs {
    MaterialSet materials;
    SteelSection steel;
    BarLayout layout;
    CheckLoads loads;
    LoadDuration duration = LoadDuration::kLongTerm;
    // CB_vlazhnost: the humidity that sets the deformation model's concrete strains under
    // long-term loads.
    ListPosition humidity = 1;
    double H = 0, B = 0;    // section, mm
    double a1 = 0, a2 = 0;  // corner bar centres from the faces, mm
    double L = 0;           // column length, mm
    float Ly = 0, Lz = 0;   // effective lengths, held in single precision
    // Heights of the compressed zone (mm) the second method's scans about Y and about Z are
    // expected to end near, 0 when not known. A caller checking many forces close together
    // names them from the forces next to each: the scans then find their heights sooner, and
    // always the same heights.
    double expectedHeightY = 0, expectedHeightZ = 0;
    // The project section 1 of a report describes (list texts, hand-set materials); null when
    // the inputs were made by hand, and then a report starts at section 2.
    const ProjectState* described = nullptr;
};

// The inputs of the project's own check: loads from the boxes, geometry, the materials as a
// recomputation gives them now (the overrides as typed), steel and the laid-out bars as the
// last section update left them. Throws ConversionError on a text that is not a number,
// RangeError on an override outside its range and ArithmeticError on an overflow, loads first.
CheckInputs CheckInputsFrom(const ProjectState& p);

// The geometry part alone, over loads already converted.
CheckInputs CheckInputsFrom(const ProjectState& p, const CheckLoads& loads);

// What picking `duration` in the window does to the project: the materials recomputed for it
// and the section updated, since the constructive checks read the duration too (through
// Eb1). A fault on the way disables «Рассчитать» with its message, as the window does.
void RefreshUnderDuration(ProjectState& p, LoadDuration duration);

// The project as picking `duration` leaves it; under the project's own duration, the project as
// it stands.
ProjectState ProjectWithDuration(const ProjectState& p, LoadDuration duration);

// The inputs of ProjectWithDuration(p, duration), loads from the boxes; section 1 of a report
// describes `p`. Throws as CheckInputsFrom.
CheckInputs CheckInputsWithDuration(const ProjectState& p, LoadDuration duration);

}  // namespace vertan
