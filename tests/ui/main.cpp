// Runs every window test on the offscreen platform, with the program's fonts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "cases_window_test.h"
#ifdef VERTAN_HAVE_QPA
#include "closing_test.h"
#endif
#include "desktop_test.h"
#include "diagrams_window_test.h"
#include "flows_test.h"
#include "keyboard_and_screen_test.h"
#include "layout_test.h"
#include "qtcanvas/program_fonts.h"
#include "selection_window_test.h"
#include "window_style_test.h"
#include "windows_test.h"

namespace {

// The offscreen screen is 800 x 600 unless told otherwise; the window tests run on a
// 1280 x 1024 one, where the main window has its design size.
// The platform's arguments are separated by colons, so on Windows the file is named relative to
// the current folder, without its drive.
QByteArray OffscreenPlatform(const QTemporaryFile& config) {
    return "offscreen:configfile=" +
           QFile::encodeName(QDir::current().relativeFilePath(config.fileName()));
}

// With VERTAN_UI_TEST_LOGS set, each class also writes its results to a file of its own there:
// under Wine the results on standard output are lost.
int Run(QObject& test, int argc, char* argv[]) {
    const QString logs = qEnvironmentVariable("VERTAN_UI_TEST_LOGS");
    if (logs.isEmpty()) return QTest::qExec(&test, argc, argv);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QString name = QString::fromLatin1(test.metaObject()->className()).section(u':', -1);
    arguments << QStringLiteral("-o") << QDir(logs).filePath(name + QStringLiteral(".txt,txt"));
    return QTest::qExec(&test, arguments);
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    QTemporaryFile config(QStringLiteral("vertan_ui_screen_XXXXXX.json"));
#else
    QTemporaryFile config;
#endif
    if (!config.open()) return 1;
    config.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1280,
        "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", OffscreenPlatform(config));
    // A crash should end the run at once, not wait for a debugger's stack trace.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    QApplication app(argc, argv);
    vertan::LoadProgramFonts();
    // The windows keep «Последние проекты» in the user's settings: never the real ones.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    int failed = 0;
    {
        vertan::ui::test::CasesWindowTest test;
        failed += Run(test, argc, argv);
    }
    {
        vertan::ui::test::LayoutTest test;
        failed += Run(test, argc, argv);
    }
    {
        vertan::ui::test::WindowsTest test;
        failed += Run(test, argc, argv);
    }
    {
        vertan::ui::test::FlowsTest test;
        failed += Run(test, argc, argv);
    }
    {
        vertan::ui::test::DesktopTest test;
        failed += Run(test, argc, argv);
    }
    {
        vertan::ui::test::KeyboardAndScreenTest test;
        failed += Run(test, argc, argv);
    }
    {
        vertan::ui::test::SelectionWindowTest test;
        failed += Run(test, argc, argv);
    }
    {
        vertan::ui::test::WindowStyleTest test;
        failed += Run(test, argc, argv);
    }
#ifdef VERTAN_HAVE_QPA
    {
        vertan::ui::test::ClosingTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
#endif
    {
        vertan::ui::test::DiagramsWindowTest test;
        failed += Run(test, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
