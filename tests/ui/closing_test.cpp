#include "closing_test.h"

#include <qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/vertan_form.h"

namespace vertan::ui::test {
namespace {

bool quitOnLastWindow = true;

// A modified project in a window with the real dialogs.
std::unique_ptr<TVertanForm> StartModifiedWindow() {
    auto window = std::make_unique<TVertanForm>(nullptr, ',');
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    if (!QTest::qWaitFor([&] { return window->startedUp(); })) return nullptr;
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("ED_Nx")), QStringLiteral("1"));
    return window;
}

// While `command` runs, `closeDuringQuestion` is done once the save question is showing; a box
// still open afterwards is answered «Отмена» here, so that nothing hangs. Returns how many
// boxes had to be answered here.
int RunWithCloseDuringQuestion(const std::function<void()>& command,
                               const std::function<void()>& closeDuringQuestion) {
    bool closed = false;
    int answeredHere = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (!closed) {
            closed = true;
            closeDuringQuestion();
            return;
        }
        ++answeredHere;
        box->reject();
    });
    timer.start();
    command();
    return answeredHere;
}

}  // namespace

void ClosingTest::init() {
    quitOnLastWindow = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
}

void ClosingTest::cleanup() {
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}

// Qt takes a close request that arrives while the window is being closed as agreed: Exit must
// not ask its question from inside the close. (While the question is open the window system's
// request does not reach the window at all: Qt holds it back from a window a modal box blocks.)
void ClosingTest::theFrameClosedDuringExitsQuestionKeepsTheProgram() {
    const std::unique_ptr<TVertanForm> window = StartModifiedWindow();
    QVERIFY(window);
    RunWithCloseDuringQuestion(
        [&] { window->findChild<QAction*>(QStringLiteral("N3"))->trigger(); },
        [&] {
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window->windowHandle());
        });
    QVERIFY(window->isVisible());
    QVERIFY(window->session().document().modified);
}

// A close the window does receive while its question is open (the program's own, a session
// ending) closes the question as «Отмена» and leaves the window open.
void ClosingTest::aCloseReachingTheWindowDuringAQuestionAnswersItAsCancel() {
    const std::unique_ptr<TVertanForm> window = StartModifiedWindow();
    QVERIFY(window);
    const int answeredHere = RunWithCloseDuringQuestion(
        [&] { window->findChild<QAction*>(QStringLiteral("NNew"))->trigger(); },
        [&] { window->close(); });
    QCOMPARE(answeredHere, 0);
    QVERIFY(window->isVisible());
    QVERIFY(window->session().document().modified);
}

}  // namespace vertan::ui::test
