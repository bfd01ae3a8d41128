// The diagrams window: opened from the main window, computed off the user-interface thread,
// following an input change, saying why while the checks disable the calculation, exporting.
#pragma once

#include <QObject>

namespace vertan::ui::test {

class DiagramsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void opensFollowsAnInputChangeAndExports();
    void saysWhyWhileTheChecksDisableTheCalculation();
    void hoverZoomAndPictureFollowTheProgramsWays();
    void labelsOfMarksCloseTogetherDoNotOverlap();
    void theChoiceOfBoundariesIsTheSessionsAndRedraws();
};

}  // namespace vertan::ui::test
