// What one interaction diagram shows, in the units of its axes (kN, kN·m): the outlines, the
// marked loads and the titles. The session fills it; a chart draws it.
#pragma once

#include <string>
#include <vector>

namespace vertan {

struct PlotPoint {
    double x = 0, y = 0;
    bool operator==(const PlotPoint&) const = default;
};

struct PlotMarker {
    std::string name;  // «Расчётная точка», «Сочетание №3 «Снег»»
    PlotPoint at;
    bool ensured = false;
    double kmax = 0;
    std::string label;    // «kmax = 1,065»; shown beside the design point and the governing case
    bool isCase = false;  // a row of the load-case table rather than the main window's loads
    bool governing = false;  // the governing load case
    // On the My–Mz picture: a case whose N is not the diagram's, drawn hollow, its N told.
    bool otherForce = false;
    double N = 0;  // the load's own axial force, kN
    bool operator==(const PlotMarker&) const = default;
};

enum class DiagramKind { NMy, NMz, MyMz };

struct DiagramPlot {
    DiagramKind kind = DiagramKind::NMy;
    std::string title;           // «N–My при Mz = 196,2 кН·м»
    std::string xTitle, yTitle;  // with units
    std::string fileSuffix;      // "N-My", "N-Mz", "My-Mz"
    // Closed or open outlines, each a polyline; empty with `error` set when there is no curve.
    std::vector<std::vector<PlotPoint>> lines;
    std::vector<PlotMarker> markers;
    std::string error;
    char separator = ',';  // the decimal separator numbers on the picture are written with
    bool operator==(const DiagramPlot&) const = default;
};

}  // namespace vertan
