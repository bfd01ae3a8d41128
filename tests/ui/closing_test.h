// Closing the main window while one of its questions is open: the real message boxes, with the
// window system's close request as the frame's close button sends it.
#pragma once

#include <QObject>

namespace vertan::ui::test {

class ClosingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void theFrameClosedDuringExitsQuestionKeepsTheProgram();
    void aCloseReachingTheWindowDuringAQuestionAnswersItAsCancel();
};

}  // namespace vertan::ui::test
