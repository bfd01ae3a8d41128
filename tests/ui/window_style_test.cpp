/*
 * Shows the main window under the styles Qt offers on this machine and checks that its client area
 * needs no scrolling, then checks the shortcuts of the help command. The style is global to the
 * application, so a guard object sets it before the window is built and restores it after the
 * window is gone.
 */
#include "window_style_test.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "ui/main_window_layout.h"
#include "ui/vertan_form.h"
#include "ui_test_support.h"

namespace vertan::ui::test {
namespace {

// Sets the application's style for one test and puts the previous one back after it.
class StyleForTest {
  public:
    // The name is kept rather than a pointer, because setStyle() deletes the style object it
    // replaces.
    explicit StyleForTest(const QString& name) : previous_(QApplication::style()->name()) {
        QApplication::setStyle(name);
    }
    // Being a destructor, this also runs when a failed check leaves the test early.
    ~StyleForTest() { QApplication::setStyle(previous_); }

  private:
    QString previous_;
};

}  // namespace

void WindowStyleTest::theWholeClientShowsWithoutScrollBars_data() {
    QTest::addColumn<QString>("style");
    // One row per installed style, so the number of runs differs between systems.
    for (const QString& style : QStyleFactory::keys()) QTest::newRow(qPrintable(style)) << style;
}

void WindowStyleTest::theWholeClientShowsWithoutScrollBars() {
    QFETCH(QString, style);
    StyleForTest chosen(style);
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.FitToArea(QRect(0, 0, 1280, 1024));
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
    // The layout has had its say once the events are through.
    QTest::qWait(50);
    // On failure the message gives both menu bar heights, since a bar taller than planned takes
    // room from the client area.
    QVERIFY2(!scroll->verticalScrollBar()->isVisible(),
             qPrintable(QStringLiteral("menu bar: %1 px for the width, %2 px preferred")
                            .arg(window.menuBar()->heightForWidth(kClientWidth))
                            .arg(window.menuBar()->sizeHint().height())));
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(scroll->viewport()->size(), QSize(kClientWidth, kClientHeight));
}

void WindowStyleTest::theManualOpensWithF1() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    auto* help = window.findChild<QAction*>(QStringLiteral("Help"));
    QVERIFY(help);
    QVERIFY(help->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    QVERIFY(help->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+T"))));
}

}  // namespace vertan::ui::test
