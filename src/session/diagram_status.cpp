/*
 * Builds the status text from the state of the three plots. DiagramStatus gathers the failed
 * diagrams into one sentence after the legend, then DeformationStatus adds its own about the
 * second boundary, or nothing when no plot shows it. Both list the names but give only the first
 * failure's reason.
 */
#include "session/diagram_status.h"

namespace vertan {

namespace {

constexpr char kLegend[] =
    "Внутри линии — нагрузки, при которых прочность обеспечена; круг — нагрузки главного окна, "
    "квадраты — сочетания нагрузок (зелёные — прочность обеспечена, красные — нет; подписано "
    "определяющее; на диаграмме My–Mz полые — сочетания с другим N).";

// "N-My" as the diagram's title writes it, "N–My".
std::string DiagramName(const DiagramPlot& plot) {
    // The suffix has a plain hyphen; only the first is replaced, and a name without one stays as
    // it is.
    std::string name = plot.fileSuffix;
    const std::size_t dash = name.find('-');
    if (dash != std::string::npos) name.replace(dash, 1, "–");
    return name;
}

// What the second boundary is, where it is drawn, and where it could not be made.
std::string DeformationStatus(const std::array<DiagramPlot, 3>& plots) {
    std::string problem, missing;
    int count = 0;
    bool drawn = false, both = false;
    for (const DiagramPlot& plot : plots) {
        if (!plot.hasDeformation || plot.shown == DiagramBoundaries::kLimitForces) continue;
        // A diagram that failed as a whole is already named by DiagramStatus, so its boundary is
        // not reported again.
        if (!plot.error.empty()) continue;
        drawn = true;
        both = both || plot.shown == DiagramBoundaries::kBoth;
        if (!plot.deformationPieces.empty()) continue;
        if (problem.empty()) problem = plot.deformationError;
        // The separator goes before every name but the first, giving "N–My, N–Mz".
        missing += (count++ ? ", " : "") + DiagramName(plot);
    }
    if (!drawn) return "";
    std::string status = " Штриховая линия — граница по деформационной модели (k (НДМ) ≤ 1)";
    status += both ? ", сплошная — по предельным усилиям (kmax ≤ 1)." : ".";
    if (count > 0)
        status += " Граница по деформационной модели на " +
                  std::string(count == 1 ? "диаграмме " : "диаграммах ") + missing +
                  " не построена: " + problem;
    return status;
}

}  // namespace

std::string DiagramStatus(const std::array<DiagramPlot, 3>& plots) {
    std::string problem, missing;
    int count = 0;
    for (const DiagramPlot& plot : plots) {
        if (plot.error.empty()) continue;
        if (problem.empty()) problem = plot.error;
        missing += (count++ ? ", " : "") + DiagramName(plot);
    }
    // With no picture drawn the legend would explain nothing, so the reason stands alone and the
    // second boundary is not mentioned.
    if (count == static_cast<int>(plots.size())) return "Диаграммы не построены: " + problem;
    std::string status = kLegend;
    if (count > 0)
        status += (count == 1 ? " Диаграмма " : " Диаграммы ") + missing +
                  (count == 1 ? " не построена: " : " не построены: ") + problem;
    return status + DeformationStatus(plots);
}

}  // namespace vertan
