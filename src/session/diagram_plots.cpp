/*
 * Computes a project's interaction diagrams and shapes them for drawing. ProjectDiagrams yields
 * curves, or an error text when the inputs cannot be used; DiagramPlots turns the curves into
 * outlines and titles and runs the column check again for the design marker. Curves come from one
 * argument and the marker from the other, so both must describe the same project state.
 */
#include "session/diagram_plots.h"

#include <cmath>

#include "calc/column_check.h"
#include "model/number_text.h"
#include "util/number_format.h"

namespace vertan {

InteractionDiagrams ProjectDiagrams(const ProjectState& p, const DiagramControl& control) {
    InteractionDiagrams d;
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
    return ComputeInteractionDiagrams(in, control);
}

namespace {

// The signed loads as typed, kN and kN·m; zero where a box does not hold a number.
struct TypedLoads {
    double N = 0, My = 0, Mz = 0;
};

TypedLoads Typed(const ProjectState& p) {
    TypedLoads t;
    try {
        // N loses its sign, while the moments keep theirs: the outlines cover both signs of a
        // moment, so the marker lands on the side that was typed.
        t.N = std::fabs(NumberFromText(p.input.ED_Nx));
        t.My = NumberFromText(p.input.ED_My);
        t.Mz = NumberFromText(p.input.ED_Mz);
    } catch (const std::exception&) {
    }
    return t;
}

// An N–M curve as an outline over both signs of the moment: down the negative side, up the
// positive one, each piece on its own.
std::vector<std::vector<PlotPoint>> ForceOutline(const DiagramCurve& c) {
    std::vector<std::vector<PlotPoint>> lines;
    for (const auto& piece : c.pieces) {
        std::vector<PlotPoint> line;
        // The reversed walk ends at the piece's first point, where the forward walk begins, so the
        // halves join there. A point a = 500000, b = 20e6 gives (-20, 500) here and (20, 500)
        // below.
        for (auto it = piece.rbegin(); it != piece.rend(); ++it)
            line.push_back({-it->b / 1e6, it->a / 1000});
        for (const DiagramPoint& v : piece) line.push_back({v.b / 1e6, v.a / 1000});
        lines.push_back(std::move(line));
    }
    return lines;
}

// The My–Mz quarter mirrored into the four quadrants, as one closed outline.
std::vector<std::vector<PlotPoint>> MomentOutline(const DiagramCurve& c) {
    if (c.pieces.empty()) return {};
    const auto& q = c.pieces.front();
    std::vector<PlotPoint> line;
    for (const DiagramPoint& v : q) line.push_back({v.a / 1e6, v.b / 1e6});
    // Reversed and forward passes alternate so that each starts where the last one ended. A
    // quarter from (30, 0) to (0, 20) goes on to (-30, 0), (0, -20) and back to (30, 0).
    for (auto it = q.rbegin(); it != q.rend(); ++it) line.push_back({-it->a / 1e6, it->b / 1e6});
    for (const DiagramPoint& v : q) line.push_back({-v.a / 1e6, -v.b / 1e6});
    for (auto it = q.rbegin(); it != q.rend(); ++it) line.push_back({it->a / 1e6, -it->b / 1e6});
    line.push_back(line.front());
    return {line};
}

}  // namespace

std::array<DiagramPlot, 3> DiagramPlots(const InteractionDiagrams& d, const ProjectState& p) {
    const char sep = p.decimalSeparator;
    const TypedLoads t = Typed(p);
    PlotMarker design;
    design.name = "Расчётная точка";
    design.governing = true;
    try {
        CheckInputs in = CheckInputsFrom(p);
        in.described = nullptr;
        const CheckResult r = RunColumnCheck(in);
        // An invalid run never counts as ensured. When reading or checking throws, the marker
        // keeps its defaults and the pictures are still built.
        design.ensured = r.RunValid && r.ensured();
        design.kmax = r.kmax();
    } catch (const std::exception&) {
    }

    std::array<DiagramPlot, 3> plots;
    DiagramPlot& nMy = plots[0];
    nMy.kind = DiagramKind::NMy;
    nMy.title = "N–My при Mz = " + FormatGeneral(d.nMy.held / 1e6, sep) + " кН·м";
    nMy.xTitle = "My, кН·м";
    nMy.yTitle = "N, кН";
    nMy.fileSuffix = "N-My";
    nMy.lines = ForceOutline(d.nMy);
    // An error of the whole computation takes precedence over the curve's own.
    nMy.error = d.error.empty() ? d.nMy.error : d.error;
    nMy.markers = {design};
    nMy.markers[0].at = {t.My, t.N};

    DiagramPlot& nMz = plots[1];
    nMz.kind = DiagramKind::NMz;
    nMz.title = "N–Mz при My = " + FormatGeneral(d.nMz.held / 1e6, sep) + " кН·м";
    nMz.xTitle = "Mz, кН·м";
    nMz.yTitle = "N, кН";
    nMz.fileSuffix = "N-Mz";
    nMz.lines = ForceOutline(d.nMz);
    nMz.error = d.error.empty() ? d.nMz.error : d.error;
    nMz.markers = {design};
    nMz.markers[0].at = {t.Mz, t.N};

    DiagramPlot& myMz = plots[2];
    myMz.kind = DiagramKind::MyMz;
    myMz.title = "My–Mz при N = " + FormatGeneral(d.myMz.held / 1000, sep) + " кН";
    myMz.xTitle = "My, кН·м";
    myMz.yTitle = "Mz, кН·м";
    myMz.fileSuffix = "My-Mz";
    myMz.lines = MomentOutline(d.myMz);
    myMz.error = d.error.empty() ? d.myMz.error : d.error;
    myMz.markers = {design};
    myMz.markers[0].at = {t.My, t.Mz};
    // Runs last, once errors and markers are set: a picture without its curve shows no design
    // point either.
    for (DiagramPlot& plot : plots)
        if (!plot.error.empty()) plot.markers.clear();
    return plots;
}

}  // namespace vertan
