// Runs every window test on the offscreen platform, with the program's fonts.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "desktop_test.h"
#include "flows_test.h"
#include "layout_test.h"
#include "qtcanvas/program_fonts.h"
#include "windows_test.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A crash should end the run at once, not wait for a debugger's stack trace.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    QApplication app(argc, argv);
    vertan::LoadProgramFonts();
    // The windows keep «Последние проекты» in the user's settings: never the real ones.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    int failed = 0;
    {
        vertan::ui::test::LayoutTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        vertan::ui::test::WindowsTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        vertan::ui::test::FlowsTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        vertan::ui::test::DesktopTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
