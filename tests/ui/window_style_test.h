// The main window under the Windows styles, the look the program has on Windows: the window is
// sized from the height the menu bar really takes, so the client area shows whole.
#pragma once

#include <QObject>

namespace vertan::ui::test {

class WindowStyleTest : public QObject {
    Q_OBJECT

  private slots:
    void theWholeClientShowsWithoutScrollBars_data();
    void theWholeClientShowsWithoutScrollBars();
    void theManualOpensWithF1();
};

}  // namespace vertan::ui::test
