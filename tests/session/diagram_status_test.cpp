// The line above the diagrams names the diagram that could not be drawn; «Диаграммы не
// построены» is kept for when none could.
#include "session/diagram_status.h"

#include <gtest/gtest.h>

namespace vertan {
namespace {

TEST(DiagramStatus, NamesOnlyTheDiagramsThatCouldNotBeDrawn) {
    std::array<DiagramPlot, 3> plots;
    const char* suffixes[] = {"N-My", "N-Mz", "My-Mz"};
    for (int i = 0; i < 3; ++i) plots[i].fileSuffix = suffixes[i];
    EXPECT_EQ(DiagramStatus(plots).find("не построен"), std::string::npos);
    plots[2].error = "Кривая не найдена";
    const std::string one = DiagramStatus(plots);
    EXPECT_EQ(one.find("Диаграммы не построены"), std::string::npos);
    EXPECT_NE(one.find("Диаграмма My–Mz не построена: Кривая не найдена"), std::string::npos);
    plots[1].error = "Кривая не найдена";
    EXPECT_NE(DiagramStatus(plots).find("Диаграммы N–Mz, My–Mz не построены: Кривая не найдена"),
              std::string::npos);
    for (DiagramPlot& plot : plots) plot.error = "Кривая не найдена";
    EXPECT_EQ(DiagramStatus(plots), "Диаграммы не построены: Кривая не найдена");
}

// With the deformation check's boundary drawn, the line says which line is which method, and
// names a diagram whose second boundary could not be made.
TEST(DiagramStatus, TellsTheTwoBoundariesApart) {
    std::array<DiagramPlot, 3> plots;
    const char* suffixes[] = {"N-My", "N-Mz", "My-Mz"};
    for (int i = 0; i < 3; ++i) {
        plots[i].fileSuffix = suffixes[i];
        plots[i].hasDeformation = true;
        plots[i].deformationPieces = {{{0, 0}, {1, 1}, {0, 0}}};
    }
    EXPECT_NE(DiagramStatus(plots).find("Штриховая линия — граница по деформационной модели (k "
                                        "(НДМ) ≤ 1), сплошная — по предельным усилиям"),
              std::string::npos);
    plots[1].deformationPieces.clear();
    plots[1].deformationError = "Нет продольной силы";
    EXPECT_NE(DiagramStatus(plots).find(
                  "Граница по деформационной модели на диаграмме N–Mz не построена: Нет "
                  "продольной силы"),
              std::string::npos);
    for (DiagramPlot& plot : plots) plot.shown = DiagramBoundaries::kLimitForces;
    EXPECT_EQ(DiagramStatus(plots).find("деформационной"), std::string::npos);
}

}  // namespace
}  // namespace vertan
