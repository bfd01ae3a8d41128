#include "studies/diagram_plots.h"

#include <algorithm>
#include <cmath>

#include "calc/column_check.h"
#include "calc/deformation_check.h"
#include "calc/verdict.h"
#include "model/number_text.h"
#include "project/project_file.h"
#include "util/number_format.h"
#include "util/units.h"

namespace vertan {

namespace {

// The diagrams of kind D (with an `error`) computed by `compute` from the project's inputs;
// none, with the reason, while the constructive checks disable «Рассчитать» or a box does not
// hold a number.
template <typename D, typename Compute>
D FromProjectInputs(const ProjectState& p, const Compute& compute) {
    D d;
    if (!p.status.calculateEnabled) {
        d.error = p.status.message;
        return d;
    }
    CheckInputs in;
    try {
        in = CheckInputsFrom(p);
    } catch (const std::exception& e) {
        d.error = e.what();
        return d;
    }
    in.described = nullptr;
    return compute(in);
}

}  // namespace

InteractionDiagrams ProjectDiagrams(const ProjectState& p, const DiagramControl& control) {
    return FromProjectInputs<InteractionDiagrams>(
        p, [&](const CheckInputs& in) { return ComputeInteractionDiagrams(in, control); });
}

DeformationDiagrams ProjectDeformationDiagrams(const ProjectState& p,
                                               const DiagramControl& control) {
    return FromProjectInputs<DeformationDiagrams>(
        p, [&](const CheckInputs& in) { return ComputeDeformationDiagrams(in, control); });
}

namespace {

// The signed loads as typed, kN and kN·m; zero where a box does not hold a number.
struct TypedLoads {
    double N = 0, My = 0, Mz = 0;
};

TypedLoads Typed(const ProjectState& p) {
    TypedLoads t;
    try {
        t.N = std::fabs(NumberFromText(p.input.ED_Nx));
        t.My = NumberFromText(p.input.ED_My);
        t.Mz = NumberFromText(p.input.ED_Mz);
    } catch (const std::exception&) {
    }
    return t;
}

// Where loads (kN, kN·m; the moments signed) go on a plot.
PlotPoint OnPlot(DiagramKind kind, double N, double My, double Mz) {
    if (kind == DiagramKind::NMy) return {My, N};
    if (kind == DiagramKind::NMz) return {Mz, N};
    return {My, Mz};
}

// An N–M diagram's pieces on its plot, over both signs of the moment: down the negative side, up
// the positive one, each piece on its own and closed. Above a piece's last force no moment is
// ensured, not even none: its top runs across at that force through M = 0, as its bottom does.
std::vector<std::vector<PlotPoint>> ForcePieces(const PlaneDiagram& c) {
    std::vector<std::vector<PlotPoint>> pieces;
    for (const auto& piece : c.pieces) {
        std::vector<PlotPoint> closed;
        for (auto it = piece.rbegin(); it != piece.rend(); ++it)
            closed.push_back({-it->b / 1e6, it->a / 1000});
        for (const DiagramPoint& v : piece) closed.push_back({v.b / 1e6, v.a / 1000});
        if (!closed.empty() && !(closed.back() == closed.front())) closed.push_back(closed.front());
        pieces.push_back(std::move(closed));
    }
    return pieces;
}

// The My–Mz quarter mirrored into the four quadrants, as one closed piece.
std::vector<std::vector<PlotPoint>> MomentPieces(const PlaneDiagram& c) {
    if (c.pieces.empty()) return {};
    const auto& q = c.pieces.front();
    std::vector<PlotPoint> closed;
    for (const DiagramPoint& v : q) closed.push_back({v.a / 1e6, v.b / 1e6});
    for (auto it = q.rbegin(); it != q.rend(); ++it) closed.push_back({-it->a / 1e6, it->b / 1e6});
    for (const DiagramPoint& v : q) closed.push_back({-v.a / 1e6, -v.b / 1e6});
    for (auto it = q.rbegin(); it != q.rend(); ++it) closed.push_back({it->a / 1e6, -it->b / 1e6});
    closed.push_back(closed.front());
    return {closed};
}

}  // namespace

namespace {

// The check's inputs with the loads at a point of a plot, the load the diagram holds as the
// main window has it.
CheckInputs InputsAt(const ProjectState& p, DiagramKind kind, PlotPoint at) {
    CheckInputs in = CheckInputsFrom(p);
    in.described = nullptr;
    const CheckLoads held = in.loads;
    const double x = std::fabs(at.x), y = std::fabs(at.y);
    if (kind == DiagramKind::NMy) in.loads = LoadsFromKilonewtons(y, x, held.Mz / 1e6);
    if (kind == DiagramKind::NMz) in.loads = LoadsFromKilonewtons(y, held.My / 1e6, x);
    if (kind == DiagramKind::MyMz) in.loads = LoadsFromKilonewtons(held.Nx / 1000, x, y);
    return in;
}

}  // namespace

std::string DiagramDeformationFactorAt(const ProjectState& p, DiagramKind kind, PlotPoint at) {
    try {
        return DeformationFactorText(RunDeformationCheck(InputsAt(p, kind, at)),
                                     p.decimalSeparator);
    } catch (const std::exception&) {
        return "";
    }
}

double DiagramKmaxAt(const ProjectState& p, DiagramKind kind, PlotPoint at) {
    try {
        const CheckResult r = RunColumnCheck(InputsAt(p, kind, at));
        return r.RunValid ? r.kmax() : std::nan("");
    } catch (const std::exception&) {
        return std::nan("");
    }
}

std::array<DiagramPlot, 3> DiagramPlots(const InteractionDiagrams& d, const ProjectState& p) {
    const char sep = p.decimalSeparator;
    const TypedLoads t = Typed(p);
    PlotMark design;
    design.name = "Расчётная точка";
    try {
        CheckInputs in = CheckInputsFrom(p);
        in.described = nullptr;
        const CheckResult r = RunColumnCheck(in);
        design.ensured = CheckEnsured(r.RunValid, r.ensured());
        design.kmax = r.kmax();
        design.label = "kmax = " + FormatFixed(r.kmax(), 3, sep);
    } catch (const std::exception&) {
    }

    // One plot: the design point goes where its two loads put it; a plot without a boundary
    // shows no mark. The held load is named only when the diagrams were computed with it.
    auto plot = [&](DiagramKind kind, const char* name, const std::string& held, const char* xTitle,
                    const char* yTitle, const char* fileSuffix,
                    std::vector<std::vector<PlotPoint>> pieces, const std::string& diagramError) {
        DiagramPlot out;
        out.kind = kind;
        out.title = d.error.empty() ? std::string(name) + " при " + held : name;
        out.xTitle = xTitle;
        out.yTitle = yTitle;
        out.fileSuffix = fileSuffix;
        out.pieces = std::move(pieces);
        out.error = d.error.empty() ? diagramError : d.error;
        out.separator = sep;
        if (out.error.empty()) {
            out.marks = {design};
            out.marks[0].at = OnPlot(kind, t.N, t.My, t.Mz);
            out.marks[0].N = t.N;
        }
        return out;
    };
    return {
        plot(DiagramKind::NMy, "N–My",
             "Mz = " + FormatGeneral(units::KilonewtonMetres(d.nMy.held), sep) + " кН·м",
             "My, кН·м", "N, кН", "N-My", ForcePieces(d.nMy), d.nMy.error),
        plot(DiagramKind::NMz, "N–Mz",
             "My = " + FormatGeneral(units::KilonewtonMetres(d.nMz.held), sep) + " кН·м",
             "Mz, кН·м", "N, кН", "N-Mz", ForcePieces(d.nMz), d.nMz.error),
        plot(DiagramKind::MyMz, "My–Mz",
             "N = " + FormatGeneral(units::Kilonewtons(d.myMz.held), sep) + " кН", "My, кН·м",
             "Mz, кН·м", "My-Mz", MomentPieces(d.myMz), d.myMz.error),
    };
}

void AddDeformationBoundaries(std::array<DiagramPlot, 3>& plots, const DeformationDiagrams& d,
                              const ProjectState& p) {
    const PlaneDiagram* curves[3] = {&d.nMy, &d.nMz, &d.myMz};
    std::string k;
    std::optional<bool> ensured;
    try {
        CheckInputs in = CheckInputsFrom(p);
        in.described = nullptr;
        const DeformationCheck r = RunDeformationCheck(in);
        k = DeformationFactorText(r, p.decimalSeparator);
        ensured = r.ensured();
    } catch (const std::exception&) {
    }
    for (int i = 0; i < 3; ++i) {
        DiagramPlot& plot = plots[i];
        const PlaneDiagram& c = *curves[i];
        plot.hasDeformation = true;
        plot.shown = DiagramBoundaries::kBoth;
        plot.deformationPieces = plot.kind == DiagramKind::MyMz ? MomentPieces(c) : ForcePieces(c);
        plot.deformationError = !d.error.empty() ? d.error
                                : c.empty() ? (c.error.empty() ? "Граница не построена" : c.error)
                                            : "";
        for (PlotMark& m : plot.marks) {
            if (m.isCase) continue;
            if (!k.empty()) m.label += "; k (НДМ) = " + k;
            m.deformationEnsured = ensured;
            m.deformationText = k;
        }
    }
}

void ShowBoundaries(std::array<DiagramPlot, 3>& plots, DiagramBoundaries which) {
    for (DiagramPlot& plot : plots)
        if (plot.hasDeformation) plot.shown = which;
}

void AddCaseMarks(std::array<DiagramPlot, 3>& plots, const ProjectState& p,
                  const CaseCheckState& checks) {
    const auto& rows = p.cases.rows;
    const double held = Typed(p).N;
    for (std::size_t i = 0; i < rows.size() && i < checks.results.size(); ++i) {
        const std::optional<CaseResult>& r = checks.results[i];
        // Only a run that reached its verdict has a mark: a row in tension, with a bad text or
        // under a duration the constructive checks refuse has none.
        if (!r || r->outcome != CaseOutcome::Completed) continue;
        double N = 0, My = 0, Mz = 0;
        try {
            N = std::fabs(NumberFromText(rows[i].Nx));
            My = NumberFromText(rows[i].My);
            Mz = NumberFromText(rows[i].Mz);
        } catch (const std::exception&) {
            continue;
        }
        PlotMark m;
        m.name = "Сочетание №" + std::to_string(i + 1) +
                 (rows[i].name.empty() ? "" : " «" + rows[i].name + "»");
        m.ensured = r->ensured();
        m.kmax = r->kmax;
        m.label = (rows[i].name.empty() ? "№" + std::to_string(i + 1) : rows[i].name) +
                  ": kmax = " + r->kmaxText;
        m.isCase = true;
        m.governing = checks.complete && checks.governing == i;
        if (r->deformation) {
            m.deformationEnsured = r->deformation->ensured;
            m.deformationText = r->deformation->kText;
        }
        m.N = N;
        // The My–Mz diagram belongs to the main window's N: a case of another N lies on another
        // diagram, so where it falls against this boundary says nothing.
        const bool sameForce = std::fabs(N - held) <= 1e-9 * std::max(1.0, std::fabs(held));
        for (DiagramPlot& plot : plots) {
            if (!plot.error.empty()) continue;
            m.at = OnPlot(plot.kind, N, My, Mz);
            m.otherForce = plot.kind == DiagramKind::MyMz && !sameForce;
            plot.marks.push_back(m);
        }
    }
}

std::string DiagramInputsKey(const ProjectState& p) {
    ProjectState withoutCases = p;
    withoutCases.cases = {};
    std::string key = std::string(1, p.decimalSeparator) + (p.status.calculateEnabled ? "1" : "0") +
                      p.status.message + "\n";
    try {
        for (const std::string& line : WriteProjectLines(withoutCases)) key += line + "\n";
    } catch (const std::exception&) {
        return {};  // a text no file could hold: no key, so every change is computed again
    }
    return key;
}

}  // namespace vertan
