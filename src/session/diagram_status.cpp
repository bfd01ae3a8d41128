#include "session/diagram_status.h"

namespace vertan {

namespace {

constexpr char kLegend[] =
    "Внутри линии — нагрузки, при которых прочность обеспечена; круг — нагрузки главного окна, "
    "квадраты — сочетания нагрузок (зелёные — прочность обеспечена, красные — нет; подписано "
    "определяющее; на диаграмме My–Mz полые — сочетания с другим N).";

// "N-My" as the diagram's title writes it, "N–My".
std::string DiagramName(const DiagramPlot& plot) {
    std::string name = plot.fileSuffix;
    const std::size_t dash = name.find('-');
    if (dash != std::string::npos) name.replace(dash, 1, "–");
    return name;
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
    if (count == 0) return kLegend;
    if (count == static_cast<int>(plots.size())) return "Диаграммы не построены: " + problem;
    return std::string(kLegend) + (count == 1 ? " Диаграмма " : " Диаграммы ") + missing +
           (count == 1 ? " не построена: " : " не построены: ") + problem;
}

}  // namespace vertan
