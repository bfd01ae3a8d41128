// What is drawn of one interaction diagram, in the units of its axes (kN, kN·m): the pieces of
// its boundary, the marks and the titles. The studies fill it; a chart draws it.
//
// The diagram files use one word for each idea:
//   diagram  — what is computed for one plane (N–My, N–Mz or My–Mz): the boundary of the loads
//              the check ensures, first quadrant, in N and N·mm, with the load held
//              (`PlaneDiagram`; the three of a project together are `InteractionDiagrams`).
//   boundary — the line of strength of one diagram, the legend's «Граница прочности»; a plot may
//              have a second, the deformation check's (the legend then names each by its
//              method: «Предельные усилия», «НДМ»).
//   piece    — one stretch of a boundary without a gap, a polyline. A diagram's pieces are in
//              the computed units; a plot's pieces are the same stretches mirrored to both signs
//              of the moments and closed, in kN and kN·m.
//   mark     — a load shown on a plot with its verdict (`PlotMark`): the design point (the main
//              window's loads) or a row of the load-case table. Apart from «Расчётная точка»,
//              "point" is only a position (`PlotPoint`, `DiagramPoint`); "marker" stays Qt's
//              word for the symbol a chart draws.
//   plot     — what is drawn of one diagram: the pieces, the marks, the titles (`DiagramPlot`).
//   chart    — a plot drawn by Qt Charts, in the window or painted anywhere (`MakeDiagramChart`).
//   picture  — a plot's chart written to a PNG or SVG file (`DiagramSvgBytes`).
//   figure   — a plot's chart in the printed document (`DiagramFigures`).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vertan {

struct PlotPoint {
    double x = 0, y = 0;
    bool operator==(const PlotPoint&) const = default;
};

struct PlotMark {
    std::string name;  // «Расчётная точка», «Сочетание №3 «Снег»»
    PlotPoint at;
    bool ensured = false;
    double kmax = 0;
    std::string label;    // «kmax = 1,065»; shown beside the design point and the governing case
    bool isCase = false;  // a row of the load-case table rather than the main window's loads
    bool governing = false;  // the governing load case
    // On the My–Mz plot: a case whose N is not the diagram's, drawn hollow, its N told.
    bool otherForce = false;
    double N = 0;  // the load's own axial force, kN
    // The deformation check's verdict, where known: the colour of a plot that shows that
    // check's boundary alone.
    std::optional<bool> deformationEnsured;
    std::string deformationText;  // its k (НДМ), «0,450»
    bool operator==(const PlotMark&) const = default;
};

enum class DiagramKind { NMy, NMz, MyMz };

// Of a plot's two boundaries, which a chart draws.
enum class DiagramBoundaries { kLimitForces, kDeformation, kBoth };

struct DiagramPlot {
    DiagramKind kind = DiagramKind::NMy;
    std::string title;           // «N–My при Mz = 196,2 кН·м»
    std::string xTitle, yTitle;  // with units
    std::string fileSuffix;      // "N-My", "N-Mz", "My-Mz"
    // The boundary's pieces, closed or open; none, with `error` set, when the diagram was not made.
    std::vector<std::vector<PlotPoint>> pieces;
    std::vector<PlotMark> marks;
    std::string error;
    // The deformation check's boundary, its pieces made as `pieces` are; a plot without it
    // is drawn as it always was.
    bool hasDeformation = false;
    std::vector<std::vector<PlotPoint>> deformationPieces;
    std::string deformationError;                        // why it was not made
    DiagramBoundaries shown = DiagramBoundaries::kBoth;  // when the plot has both
    char separator = ',';  // the decimal separator numbers on the plot are written with
    bool operator==(const DiagramPlot&) const = default;
};

}  // namespace vertan
