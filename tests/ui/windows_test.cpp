/*
 * Checks the about box, the report window and the manual window, reached through a main window
 * that is itself never shown, and the version text on its own. Links are tested without starting a
 * browser or mail program: QDesktopServices is told to hand a URL scheme to this object's openUrl
 * slot, and the test then reads openedUrls. That list is shared between tests, so it is cleared
 * before use, and the handlers are removed again afterwards.
 */
#include "windows_test.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "ui/about_program_form.h"
#include "ui/manual_form.h"
#include "ui/report_form.h"
#include "ui/version_line.h"
#include "ui/vertan_form.h"
#include "ui_test_support.h"

#ifdef VERTAN_MANUAL_IN_WINDOW
#include <QPdfDocument>
#include <QPdfView>
#endif

namespace vertan::ui::test {

// The rows fix the format: minutes always take two digits and hours do not, so 9 and 5 give "9:05"
// and 0 and 0 give "0:00". The month is in the genitive, and the line ends with a space.
void WindowsTest::versionLine_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("expected");
    QTest::newRow("9:05, minutes get a leading zero")
        << 5 << 12 << 2022 << 9 << 5 << QStringLiteral("Версия 2.1 от 5 декабря 2022 г, 9:05 ");
    QTest::newRow("10:30, no leading zero on the hour")
        << 17 << 3 << 2023 << 10 << 30 << QStringLiteral("Версия 2.1 от 17 марта 2023 г, 10:30 ");
    QTest::newRow("midnight in January")
        << 1 << 1 << 2024 << 0 << 0 << QStringLiteral("Версия 2.1 от 1 января 2024 г, 0:00 ");
    QTest::newRow("May, the short genitive")
        << 31 << 5 << 2021 << 23 << 59 << QStringLiteral("Версия 2.1 от 31 мая 2021 г, 23:59 ");
    QTest::newRow("August") << 9 << 8 << 2020 << 12 << 10
                            << QStringLiteral("Версия 2.1 от 9 августа 2020 г, 12:10 ");
    QTest::newRow("September") << 2 << 9 << 2019 << 7 << 9
                               << QStringLiteral("Версия 2.1 от 2 сентября 2019 г, 7:09 ");
}

void WindowsTest::versionLine() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, expected);
    // The fields are passed by position, day first and minute last, in the order of the columns.
    QCOMPARE(QString::fromStdString(VersionLine({day, month, year, hour, minute})), expected);
}

void WindowsTest::aboutBoxShowsTheProgramFilesTimeStamp() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    TAboutProgramForm* about = window.aboutForm();
    about->show();
    auto* version = about->findChild<QLabel*>(QStringLiteral("Label_Prog"));
    // The running program's own file, found by its full path, not by a name in the working
    // directory.
    const QString expected = VersionLineOf(QCoreApplication::applicationFilePath());
    // VersionLineOf returns an empty string for a file that does not exist, as checked below.
    // Without these two checks an empty label would match an empty expectation.
    QVERIFY(expected.startsWith(QStringLiteral("Версия 2.1 от ")));
    QVERIFY(expected.endsWith(QLatin1Char(' ')));
    QCOMPARE(version->text(), expected);
    QVERIFY(version->geometry().right() < about->width());
    QCOMPARE(version->pos(), QPoint(16, 35));
    QCOMPARE(VersionLineOf(QStringLiteral("/nonexistent/VertanApp_v2.1.exe")), QString());

    // Shown again, the line is computed again.
    about->hide();
    // The text is wiped while the box is hidden, so it can only come back if showing the box
    // computes it anew.
    version->setText(QString());
    about->show();
    QCOMPARE(version->text(), expected);

    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Программа для расчёта сталежелезобетонных колонн"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label6"))->text(),
             QStringLiteral("Разработчик: Квирон"));
    QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
}

// Clicks both links and checks the URLs that would have been opened, in click order, and the
// address left on the clipboard.
void WindowsTest::aboutBoxLinksOpenTheWebPageAndTheMail() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    TAboutProgramForm* about = window.aboutForm();
    about->show();
    const QUrl web(QString::fromUtf8(VERTAN_MAKER_WEB_PAGE));
    // The scheme is taken from the page's own address, so the handler matches whatever scheme the
    // build sets.
    QDesktopServices::setUrlHandler(web.scheme(), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openUrl");
    openedUrls.clear();

    auto* webLink = about->findChild<QLabel*>(QStringLiteral("Label4"));
    auto* mailLink = about->findChild<QLabel*>(QStringLiteral("Label5"));
    QCOMPARE(webLink->text(), QStringLiteral("Инженерные программы (") +
                                  QString::fromUtf8(VERTAN_MAKER_DOMAIN) + QLatin1Char(')'));
    QCOMPARE(mailLink->text(), QStringLiteral("mailto: ") + QString::fromUtf8(VERTAN_MAKER_EMAIL));
    QVERIFY(webLink->font().underline());
    QCOMPARE(webLink->palette().color(QPalette::WindowText), QColor(Qt::blue));

    QTest::mouseClick(webLink, Qt::LeftButton);
    QTest::mouseClick(mailLink, Qt::LeftButton);
    // The handlers are removed before the comparisons, because a failed one returns at once and
    // would leave later tests with URLs redirected to this object.
    QDesktopServices::unsetUrlHandler(web.scheme());
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    // The count comes first: the entries below are read by index, which needs two of them.
    QCOMPARE(openedUrls.size(), 2);
    QCOMPARE(openedUrls[0], web);
    QCOMPARE(openedUrls[1].toString(),
             QStringLiteral("mailto:") + QString::fromUtf8(VERTAN_MAKER_EMAIL));
    // Clicking the mail link does two things: it opens the mailto address and also copies the bare
    // address to the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(VERTAN_MAKER_EMAIL));
}

void WindowsTest::reportWindowIsReadOnlyMonospacedAndWraps() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    auto* memo = window.reportForm()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QCOMPARE(memo->geometry(), QRect(8, 8, 758, 601));
    QVERIFY(memo->isReadOnly());
    // Read-only text can still be selected with the mouse, so a user can copy from the report.
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // QFontInfo describes the font really in use, not the one asked for, so a proportional
    // substitute would fail here.
    QVERIFY(QFontInfo(memo->font()).fixedPitch());
    QCOMPARE(memo->font().pointSize(), 8);
    QCOMPARE(window.reportForm()->windowTitle(), QStringLiteral("Отчёт"));
}

// Has two valid outcomes, chosen by whether FindManual() finds the file on this machine, so the
// test can run with or without it. The title, the size and the resizing are checked either way.
void WindowsTest::manualWindowShowsTheManualOrSaysWhyNot() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    TManualForm* manual = window.manualForm();
    manual->ShowManual();
    QVERIFY(manual->isVisible());
    QCOMPARE(manual->windowTitle(), QStringLiteral("Руководство пользователя"));
    QCOMPARE(manual->size(), QSize(861, 637));
    auto* pages = manual->findChild<QStackedWidget*>();
    if (FindManual().isEmpty()) {
        QVERIFY(!manual->manualLoaded());
        // The message has to name the missing file, so that the user knows what to look for.
        auto* message = manual->findChild<QLabel*>(QStringLiteral("ManualMissing"));
        QCOMPARE(pages->currentWidget(), message);
        QVERIFY(message->text().contains(QString::fromStdString(kManualFileName)));
    } else {
        QVERIFY(manual->manualLoaded());
#ifdef VERTAN_MANUAL_IN_WINDOW
        auto* view = manual->findChild<QPdfView*>(QStringLiteral("ManualView"));
        QCOMPARE(pages->currentWidget(), view);
        QCOMPARE(view->pageMode(), QPdfView::PageMode::MultiPage);
        // A page count above zero shows that the document was really loaded, not just that the
        // viewer page is in front.
        QVERIFY(view->document()->pageCount() > 0);
#else
        // Without Qt Pdf the window offers the file to the system's viewer.
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("ManualOutside"));
        openedUrls.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        // The handler for "file" is already set, so the click is recorded instead of starting a
        // viewer.
        QTest::mouseClick(manual->findChild<QPushButton*>(QStringLiteral("ManualOpen")),
                          Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(FindManual())});
#endif
    }
    // Resizable: the view follows the window.
    manual->resize(600, 400);
    // The pages take up the whole window with no margin, so their size equals the new window size.
    QCOMPARE(pages->size(), QSize(600, 400));
}

}  // namespace vertan::ui::test
