#include "calc/calculation_run.h"

#include <cmath>

#include "calc/axis_pass.h"
#include "calc/biaxial_check.h"
#include "calc/calc_state.h"
#include "calc/deflection.h"
#include "calc/eccentricities.h"
#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "model/number_text.h"
#include "report/input_section.h"
#include "util/checked_math.h"

namespace vertan {

namespace {

// A check of the run: its message pauses the run and marks it invalid, never stops it.
void Check(bool failed, const std::string& message, CalcState& s, RunMessages& messages) {
    if (!failed) return;
    messages.ShowRunMessage(message);
    s.RunValid = false;
}

void ReadLoads(const ColumnInput& in, CalcState& s) {
    s.Nx = Finite(std::fabs(NumberFromText(in.ED_Nx)) * 1000);
    s.Mz = Finite(std::fabs(NumberFromText(in.ED_Mz)) * 1000000);
    s.My = Finite(std::fabs(NumberFromText(in.ED_My)) * 1000000);
}

void ReadGeometry(const ProjectState& p, CalcState& s) {
    const ColumnInput& in = p.input;
    s.H = NumberFromText(in.ED_H);
    s.B = NumberFromText(in.ED_B);
    const CornerOffsets off = CornerOffsetsFrom(in, p.materials.da);
    s.a1 = off.a1;
    s.a2 = off.a2;
    s.L = std::fabs(NumberFromText(in.ED_L));
    const double muY = LengthFactor(in.CB_L0_Y);
    const double muZ = LengthFactor(in.CB_L0_Z);
    s.Ly = ToSingle(muY * s.L);
    s.Lz = ToSingle(muZ * s.L);
    s.c_H = (s.H - p.steel.hst) / 2;
    s.c_B = (s.B - p.steel.bst) / 2;
}

void CoverChecks(const ProjectState& p, CalcState& s, RunMessages& messages) {
    const double r = p.materials.da / 2;
    Check(s.a1 - r < 15,
          "1 Толщина защитного слоя бетона менее 15 мм, требуется увеличить параметр a1.", s,
          messages);
    Check(s.a2 - r < 15,
          "2 Толщина защитного слоя бетона менее 15 мм, требуется увеличить параметр a2.", s,
          messages);
    Check(s.c_H - s.a2 - r < 15,
          "Жёсткая арматура не помещается в габариты колонны. Требуется уменьшить высоту "
          "двутавра hs или увеличить высоту колонны H.",
          s, messages);
    Check(s.c_B < 15,
          "Толщина защитного слоя бетона менее 15 мм. Требуется уменьшить ширину полок двутавра "
          "bs или увеличить ширину колонны B.",
          s, messages);
}

}  // namespace

void RunCalculation(ProjectState& p, ReportText& report, ResultsDisplay& display,
                    RunMessages& messages, Canvas* canvas) {
    p.Recompute();
    report.clear();
    CalcState s;
    UpdateSteelSection(p.input, p.steel);
    UpdateSection(p, canvas);

    ReportWriter w(report, p.decimalSeparator);
    WriteSteelAndConcrete(w, p);
    const double Ybi = p.materials.Ybi;
    Check(Ybi <= 0 || Ybi > 1,
          "Коэффициент условия работы бетона gamma_bi должен соответствовать требованию \n"
          "0 < gamma_bi <= 1",
          s, messages);
    WriteBars(w, p);
    ReadLoads(p.input, s);
    WriteLoads(w, p, s);
    ReadGeometry(p, s);
    WriteGeometry(w, p, s);
    CoverChecks(p, s, messages);

    ComputeDeflection(w, p, s, messages);
    ComputeEccentricities(w, s);
    ComputeLimitingHeight(w, p.materials, s);
    const AxisPassResult passY = RunAxisPass(w, p, s, Axis::Y);
    s.x_Y = passY.x;
    s.Ny_max = passY.N_max;
    const AxisPassResult passZ = RunAxisPass(w, p, s, Axis::Z);
    s.Nz_max = passZ.N_max;
    ComputeBiaxialCheck(w, p, s, display);
}

}  // namespace vertan
