/*
 * Runs real main windows on scripted prompts to check a project opened at start-up, the list of
 * recent projects and the names that tie the window to its desktop entry. Before each test the
 * stored list is emptied and new prompts and a new watchdog are made; Start then builds a window
 * on them. The list passes from one window to the next through the settings, so a test destroys
 * its window and starts another to play a later run. After each test the window goes first, and
 * then what the watchdog and the prompts collected is checked.
 */
#include "desktop_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ui/desktop_identity.h"
#include "ui/recent_settings.h"
#include "ui/vertan_form.h"

namespace vertan::ui::test {
namespace {

const QString kNewTitle = QStringLiteral("Вертан v2.1 - [Новый проект]");

// The title and the menu show the path with the system's separators.
QString TitleFor(const QString& path) {
    return QStringLiteral("Вертан v2.1 - [") + QDir::toNativeSeparators(path) + QLatin1Char(']');
}

}  // namespace

// Defined here and not in the header, where TVertanForm is only declared: unique_ptr needs the
// complete type to delete the window.
DesktopTest::DesktopTest() = default;
DesktopTest::~DesktopTest() = default;

void DesktopTest::init() {
    // The settings outlive a window, so entries left by an earlier test would upset the exact list
    // comparisons.
    StoreRecentProjects(RecentProjects());
    prompts_ = std::make_unique<ScriptedPrompts>();
    watchdog_ = std::make_unique<ModalWatchdog>();
}

void DesktopTest::cleanup() {
    // The window was given a raw pointer to the prompts, so it must go before they do; what
    // happens during its destruction is still covered by the checks below.
    window_.reset();
    const QStringList modal = watchdog_->TakeFindings();
    QVERIFY2(modal.isEmpty(), qPrintable(modal.join(QLatin1Char('\n'))));
    const QStringList unscripted = Unscripted(*prompts_);
    QVERIFY2(unscripted.isEmpty(), qPrintable(unscripted.join(", ")));
}

void DesktopTest::Start(const QString& startUpFile) {
    window_ = std::make_unique<TVertanForm>(prompts_.get(), ',');
    // Handed over before show(), so that the path is known by the time start-up runs in the event
    // loop.
    if (!startUpFile.isEmpty()) window_->SetStartUpFile(startUpFile.toStdString());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(window_->startedUp());
}

// The entries as the menu shows them when the user opens it.
QStringList DesktopTest::RecentEntries() const {
    auto* menu = window_->findChild<QMenu*>(QStringLiteral("RecentProjects"));
    // A disabled menu reads as an empty list, just as a missing one does.
    if (!menu || !menu->isEnabled()) return {};
    // QMenu sends this signal before it pops up; sending it by hand lets the entries be brought up
    // to date without a menu on the screen.
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions()) entries << action->text();
    return entries;
}

void DesktopTest::aFileGivenAtStartUpIsOpenedAfterTheFirstCalculation() {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("колонна 2.Vertan"));
    QVERIFY(QFile::copy(QStringLiteral(VERTAN_SOURCE_DIR "/examples/default.Vertan"), path));
    Start(path);
    QCOMPARE(window_->windowTitle(), TitleFor(path));
    QVERIFY(!window_->session().document().modified);
    QVERIFY(prompts_->errors.empty());
    QCOMPARE(prompts_->saveQuestions, 0);
    // The ampersand makes the digit the entry's shortcut key and is part of the action's text.
    QCOMPARE(RecentEntries(), QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(path)});
}

void DesktopTest::anUnreadableFileGivenAtStartUpLeavesTheNewProject() {
    const QString missing = QStringLiteral("/nonexistent/нет.Vertan");
    Start(missing);
    QCOMPARE(prompts_->errors.size(), size_t(1));
    QVERIFY(QString::fromStdString(prompts_->errors[0]).contains(missing));
    QCOMPARE(window_->windowTitle(), kNewTitle);
    // A path that could not be opened must not enter the list.
    QVERIFY(RecentEntries().isEmpty());
}

void DesktopTest::recentProjectsOutliveTheWindowAndOpenTheirFile() {
    QTemporaryDir folder;
    // The ampersand in the name is deliberate: a menu would take a single one for a shortcut mark.
    const QString first = QDir(folder.path()).filePath(QStringLiteral("A&B.Vertan"));
    const QString second = QDir(folder.path()).filePath(QStringLiteral("второй.Vertan"));
    Start();
    QVERIFY(RecentEntries().isEmpty());
    for (const QString& path : {first, second}) {
        // Queued before the click, because the click itself asks for the file name.
        prompts_->files.push_back(path.toStdString());
        QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("ToolButton4")),
                          Qt::LeftButton);  // Сохранить как
    }
    window_.reset();

    Start();  // a later run of the program
    QString shownFirst = QDir::toNativeSeparators(first);
    // A&B.Vertan has to stand in the menu as A&&B.Vertan to be shown with one ampersand.
    shownFirst.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The project saved last comes first, so the second file has number 1.
    QCOMPARE(RecentEntries(), (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(second),
                                           QStringLiteral("&2 ") + shownFirst}));
    auto* menu = window_->findChild<QMenu*>(QStringLiteral("RecentProjects"));
    menu->actions().at(1)->trigger();
    QCOMPARE(window_->windowTitle(), TitleFor(first));
    // Opening an entry moves it to the top: the first file goes from number 2 to number 1.
    QCOMPARE(RecentEntries().first(), QStringLiteral("&1 ") + shownFirst);
}

void DesktopTest::anEntryWhoseFileHasGoneLeavesTheMenu() {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("удалённый.Vertan"));
    Start();
    prompts_->files.push_back(path.toStdString());
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("ToolButton4")),
                      Qt::LeftButton);
    QVERIFY(QFile::remove(path));
    // Called for its effect, not its result: it announces the menu, so that the entry is there to
    // be triggered.
    RecentEntries();
    window_->findChild<QMenu*>(QStringLiteral("RecentProjects"))->actions().at(0)->trigger();
    QCOMPARE(prompts_->errors.size(), size_t(1));
    QVERIFY(RecentEntries().isEmpty());
    window_.reset();
    // The entry must be gone from the settings too, not just from this window's menu.
    QVERIFY(LoadRecentProjects().paths().empty());
}

// The window is linked to its menu entry: the desktop file name the program gives is the menu
// entry's file name, and the window class it gives is the one the entry names.
void DesktopTest::theWindowNamesTheMenuEntryItBelongsTo() {
    const QString oldName = QCoreApplication::applicationName();
    IdentifyToTheDesktop();
    const QString id = QGuiApplication::desktopFileName();
    const QString windowClass = QCoreApplication::applicationName();
    // The names are global to the test program, so they are put back before the first check: a
    // failing check returns at once.
    QCoreApplication::setApplicationName(oldName);
    QGuiApplication::setDesktopFileName(QString());
    QCOMPARE(id, QString::fromLatin1(DesktopFileId()));
#ifdef Q_OS_WIN
    QSKIP("Windows has no desktop entries: the installer's shortcuts stand for them");
#endif
    QFile entry(QStringLiteral(VERTAN_DESKTOP_DIR "/") + id + QStringLiteral(".desktop"));
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    // The list is searched for a whole line, so a longer or shorter class name does not match.
    QVERIFY(lines.contains(QStringLiteral("StartupWMClass=") + windowClass));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + id));
}

}  // namespace vertan::ui::test
