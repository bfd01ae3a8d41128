/*
 * Drives the started main window, its report window and its material dialog with synthetic keys
 * and clicks, and checks when edits commit, what has focus, how results look and how windows fit a
 * screen. Each test gets its own started window, finds the widgets by object name and judges the
 * outcome by what they show, with «***» in ED_kmax as the sign that the last result no longer
 * applies. A typical path is to edit a box, see the result go stale, then calculate and see a
 * number again. Questions and error messages go through scripted prompts, so answers are queued
 * before the command that asks and errors are read back afterwards.
 */
#include "keyboard_and_screen_test.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ui/box_looks.h"
#include "ui/main_window_layout.h"
#include "ui/material_param_form.h"
#include "ui/report_form.h"
#include "ui/vertan_form.h"

namespace vertan::ui::test {
namespace {

// ED_kmax is left out because it follows other rules: it carries the verdict's colour, and after a
// new project it shows «***» while these boxes are empty.
const char* const kResultBoxes[] = {"Edit_Hcompress", "Edit_exc_Y",  "Edit_exc_Z", "Edit_Ab",
                                    "Edit_As_tot",    "Edit_Ast",    "Edit_Ared",  "Edit_Iyred",
                                    "Edit_Izred",     "Edit_Procent"};
const char* const kPlateBoxes[] = {"ED_bst", "ED_tst", "ED_hwst", "ED_sst"};

// All three conditions must hold: the text can't be edited, focus comes by click but not by Tab,
// and the background matches the window colour of the box's own palette.
bool LooksReadOnly(const QLineEdit* box) {
    return box->isReadOnly() && box->focusPolicy() == Qt::ClickFocus &&
           box->palette().color(QPalette::Base) == box->palette().color(QPalette::Window);
}

// Green or red by which of the two channels dominates the box's background.
QString TintOf(const QLineEdit* box) {
    // The window colour is tested first, because a grey has equal red and green and would
    // otherwise fall through to "red".
    const QColor base = box->palette().color(QPalette::Base);
    if (base == box->palette().color(QPalette::Window)) return QStringLiteral("neutral");
    return base.green() > base.red() ? QStringLiteral("green") : QStringLiteral("red");
}

}  // namespace

KeyboardAndScreenTest::KeyboardAndScreenTest() = default;
KeyboardAndScreenTest::~KeyboardAndScreenTest() = default;

// QtTest runs this before each test function. The window has to be active or hasFocus() stays
// false for its widgets, and activation arrives through the event loop, hence the waiting check.
void KeyboardAndScreenTest::init() {
    StartWindow();
    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());
}

// QtTest runs this after each test function, also when a failed check made the test return early.
void KeyboardAndScreenTest::cleanup() {
    FinishWindow();
}

// Two passes through the same box: the first leaves it unchanged and must keep the result, the
// second leaves it with a new value and must make the result stale.
void KeyboardAndScreenTest::tabCommitsATypedHeight() {
    auto* height = Find<QLineEdit>("ED_H");
    height->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(height->hasFocus());
    QTest::keyClick(height, Qt::Key_Tab);  // walking through commits nothing
    QVERIFY(Text("ED_kmax") != QStringLiteral("***"));

    height->setFocus(Qt::TabFocusReason);
    // Select-all makes the typed text replace the old height instead of being added to it.
    QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(height, QStringLiteral("650,0"));
    // While the caret is still in the box the typed height isn't taken yet, so the old result
    // stands; leaving by Tab is what commits it.
    QVERIFY(Text("ED_kmax") != QStringLiteral("***"));
    QTest::keyClick(height, Qt::Key_Tab);
    QCOMPARE(Text("ED_kmax"), QStringLiteral("***"));
    // Button3 depends on a current result, so it goes disabled together with the «***».
    QVERIFY(!Find<QPushButton>("Button3")->isEnabled());
    QVERIFY(Find<QLineEdit>("ED_B")->hasFocus());
    QVERIFY(window_->session().document().modified);
}

void KeyboardAndScreenTest::clickingElsewhereCommitsATypedWidth() {
    // Kept from before the edit, so the end of the test can tell a result for the new width from a
    // mere repeat of the old one.
    const QString concreteArea = Text("Edit_Ab");
    auto* width = Find<QLineEdit>("ED_B");
    width->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(width, QStringLiteral("650,0"));
    QVERIFY(Text("ED_kmax") != QStringLiteral("***"));
    // Clicking «Рассчитать» takes the typed width first and then calculates with it.
    QTest::mouseClick(Find<QPushButton>("Button_Calculate"), Qt::LeftButton);
    QVERIFY(Text("ED_kmax") != QStringLiteral("***"));
    // A number in ED_kmax alone would also appear if the old width had been used again; the
    // changed Edit_Ab shows that the new width was committed before the calculation ran.
    QVERIFY(Text("Edit_Ab") != concreteArea);
}

void KeyboardAndScreenTest::tabWalksTheInputsInReadingOrder() {
    // The order is the contract here: a control added to the window or moved in its tab chain
    // needs the same change in this list. The RB_ names appear with _0 alone, one Tab stop for
    // each prefix.
    const QStringList expected{QStringLiteral("CB_class_betona"),
                               QStringLiteral("CB_gamma_b"),
                               QStringLiteral("ED_gamma_bi"),
                               QStringLiteral("CB_vlazhnost"),
                               QStringLiteral("ED_H"),
                               QStringLiteral("ED_B"),
                               QStringLiteral("RB_type_dvutavr_0"),
                               QStringLiteral("ComboBox_type_dvutavr"),
                               QStringLiteral("CB_dvutavr_K"),
                               QStringLiteral("CB_steel_norm"),
                               QStringLiteral("CB_steel_GOST"),
                               QStringLiteral("CB_gamma_m_st"),
                               QStringLiteral("ED_gamma_c"),
                               QStringLiteral("ED_L"),
                               QStringLiteral("CB_L0_Y"),
                               QStringLiteral("CB_L0_Z"),
                               QStringLiteral("ED_Nx"),
                               QStringLiteral("ED_My"),
                               QStringLiteral("ED_Mz"),
                               QStringLiteral("RB_time_nagruzki_0"),
                               QStringLiteral("CB_class_armatura"),
                               QStringLiteral("CB_n_row"),
                               QStringLiteral("CB_n_col"),
                               QStringLiteral("ED_da"),
                               QStringLiteral("RB_armatura_0"),
                               QStringLiteral("ED_a1"),
                               QStringLiteral("ED_a2"),
                               QStringLiteral("CheckBox_ext"),
                               QStringLiteral("CheckBox_step"),
                               QStringLiteral("Button_Calculate"),
                               QStringLiteral("Button3"),
                               QStringLiteral("Button4"),
                               QStringLiteral("Button_Selection"),
                               QStringLiteral("Button_Cases"),
                               QStringLiteral("Button_Diagrams")};
    auto* first = Find<QWidget>("CB_class_betona");
    first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(first->hasFocus());
    QStringList walked{first->objectName()};
    // Starts at 1 because the first name is already in the list, so 35 expected names take 34 Tab
    // presses. Each press goes to whatever holds the focus at that moment, so one wrong stop shows
    // up in the compared list.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
    // A calculated value is shown with a decimal comma, which «***» lacks, so the comma proves
    // that the result survived the walk.
    QCOMPARE(Text("ED_kmax").contains(QLatin1Char(',')), true);  // walking committed nothing
}

void KeyboardAndScreenTest::readOnlyBoxesAreSelectableButOutOfTheTabChain() {
    QStringList boxes{QStringLiteral("ED_kmax")};
    for (const char* name : kResultBoxes) boxes << QString::fromUtf8(name);
    for (const char* name : kPlateBoxes) boxes << QString::fromUtf8(name);
    for (const QString& name : boxes) {
        auto* box = Find<QLineEdit>(name.toUtf8().constData());
        // ED_kmax is excused from the look check because its background shows the verdict; focus
        // policy, enabled state and selection are still checked for it.
        QVERIFY2(name == QStringLiteral("ED_kmax") || LooksReadOnly(box), qPrintable(name));
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        QVERIFY2(box->isEnabled(), qPrintable(name));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY2(box->hasFocus(), qPrintable(name));
        // Users must be able to copy a result, so the box has to stay enabled and let its whole
        // text be selected, though it can't be edited.
        box->selectAll();
        QCOMPARE(box->selectedText(), box->text());
    }
    // The counter-check: an editable input must fail the same test, or LooksReadOnly would prove
    // nothing.
    QVERIFY(!LooksReadOnly(Find<QLineEdit>("ED_H")));
}

void KeyboardAndScreenTest::theVerdictFollowsTheLastValidRun() {
    auto* verdict = Find<QLabel>("Label_verdict");
    auto* kmax = Find<QLineEdit>("ED_kmax");
    // The default project is overloaded (kmax above 1).
    QCOMPARE(verdict->text(), QStringLiteral("НЕ обеспечена"));
    QCOMPARE(TintOf(kmax), QStringLiteral("red"));
    QVERIFY(verdict->toolTip().contains(QStringLiteral("НЕ обеспечена")));

    // The key events are sent straight to the box, so it needs no focus first. Unlike ED_H, this
    // box makes the result stale while typing, without Tab or Enter.
    auto* force = Find<QLineEdit>("ED_Nx");
    QTest::keyClick(force, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(force, QStringLiteral("2000"));
    QCOMPARE(kmax->text(), QStringLiteral("***"));
    QCOMPARE(verdict->text(), QString());
    QCOMPARE(TintOf(kmax), QStringLiteral("neutral"));
    // «***» in the window's own text colour, not the last verdict's.
    QCOMPARE(kmax->palette().color(QPalette::Text), window_->palette().color(QPalette::Text));

    QTest::mouseClick(Find<QPushButton>("Button_Calculate"), Qt::LeftButton);
    QCOMPARE(verdict->text(), QStringLiteral("обеспечена"));
    QCOMPARE(TintOf(kmax), QStringLiteral("green"));

    // A new project shows no result of the one it replaced.
    prompts_->saveAnswers.push_back(SaveAnswer::No);
    // The answer has to be queued before the trigger, since the changed force makes the command
    // ask about saving while it runs.
    Find<QAction>("NNew")->trigger();
    QCOMPARE(kmax->text(), QStringLiteral("***"));
    QCOMPARE(kmax->palette().color(QPalette::Text), window_->palette().color(QPalette::Text));
    for (const char* box : kResultBoxes) QCOMPARE(Text(box), QString());
}

void KeyboardAndScreenTest::theCheckMessageIsBold() {
    auto* message = Find<QLabel>("Label_Message");
    // QFontInfo describes the font really used after matching, where QFont would repeat what was
    // asked for. The comparison with the window's font then makes sure the message stands out from
    // ordinary text.
    QVERIFY(QFontInfo(message->font()).bold());
    QVERIFY(QFontInfo(message->font()).weight() > QFontInfo(window_->font()).weight());
}

// 1366 x 768 less a 40-pixel panel and a title bar leaves about 700 pixels for the menu bar
// and the client area: the whole window is shown, every command inside it, nothing scrolls.
void KeyboardAndScreenTest::onA1366By768ScreenEveryCommandIsInView() {
    window_->FitToArea(QRect(0, 0, 1366, 700));
    QVERIFY(window_->height() <= 700);
    QVERIFY(window_->width() <= 1366);
    // Equal minimum and maximum sizes mean that the user can't resize the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    auto* scroll = Find<QScrollArea>("ClientScroll");
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    for (const char* name : {"Button_Calculate", "Button3", "Button4", "Button_Selection",
                             "Button_Cases", "Button_Diagrams", "ED_kmax", "Label_verdict",
                             "GB_armatura", "GroupBox1", "GroupBox_matrix"}) {
        auto* widget = Find<QWidget>(name);
        // The widget's rectangle is moved into window coordinates, because its own position is
        // relative to its parent.
        const QRect shown(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(window_->rect().contains(shown), name);
        // Being inside the window isn't enough: a widget above the scroll area's top edge would
        // lie under the menu bar.
        QVERIFY2(shown.top() >= scroll->mapTo(window_.get(), QPoint(0, 0)).y(), name);
    }
}

void KeyboardAndScreenTest::onASmallScreenTheWindowFitsAndScrolls() {
    // A netbook's 1024 x 600, and a wide screen with little height.
    for (const QRect& available : {QRect(0, 0, 1024, 600), QRect(0, 0, 1366, 560)}) {
        window_->FitToArea(available);
        // The frame geometry includes the title bar and borders, so the decorated window must fit,
        // not just its contents.
        QTRY_VERIFY(available.contains(window_->frameGeometry()));
        auto* scroll = Find<QScrollArea>("ClientScroll");
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        // The horizontal bar is expected exactly when the available width is below the design
        // width; lack of height alone must not bring it up.
        QTRY_COMPARE(scroll->horizontalScrollBar()->isVisible(), available.width() < kClientWidth);
        // The contents keep their design size and are scrolled, not squeezed.
        QCOMPARE(Find<QWidget>("ClientArea")->size(), QSize(kClientWidth, kClientHeight));
        // Everything below the fold can be scrolled to.
        for (const char* name : {"Button_Calculate", "ED_kmax", "Button3", "GB_armatura"}) {
            auto* widget = Find<QWidget>(name);
            scroll->ensureWidgetVisible(widget);
            // Measured against the viewport after scrolling, so the widget must be in view as a
            // whole, not just by an edge.
            const QRect shown(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown), name);
        }
    }
}

void KeyboardAndScreenTest::onALargeScreenTheWindowKeepsItsDesignSize() {
    // The low area comes first to bring up the scrolling layout, so the second call has to undo it
    // rather than start from a fresh window.
    window_->FitToArea(QRect(0, 0, 1366, 560));
    window_->FitToArea(QRect(0, 0, 1280, 1024));
    QCOMPARE(window_->width(), kClientWidth);
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    auto* scroll = Find<QScrollArea>("ClientScroll");
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(Find<QWidget>("ClientArea")->mapTo(window_.get(), QPoint(0, 0)).x(), 0);
}

// F9 and the menu's «Рассчитать» run the calculation, and so does Enter in a load box; Enter
// elsewhere only commits its box.
void KeyboardAndScreenTest::f9AndEnterInALoadBoxCalculate() {
    auto* kmax = Find<QLineEdit>("ED_kmax");
    auto* force = Find<QLineEdit>("ED_Nx");
    QTest::keyClick(force, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(force, QStringLiteral("3000"));
    QCOMPARE(kmax->text(), QStringLiteral("***"));
    QTest::keyClick(force, Qt::Key_F9);
    QVERIFY(kmax->text() != QStringLiteral("***"));

    // One more digit makes the result stale again, which gives Enter something to recalculate.
    QTest::keyClicks(force, QStringLiteral("0"));
    QCOMPARE(kmax->text(), QStringLiteral("***"));
    QTest::keyClick(force, Qt::Key_Return);
    QVERIFY(kmax->text() != QStringLiteral("***"));

    auto* length = Find<QLineEdit>("ED_L");
    QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(length, QStringLiteral("3100"));
    QTest::keyClick(length, Qt::Key_Return);
    // Here Enter has committed the length, which makes the result stale, and the «***» that stays
    // shows that no calculation followed.
    QCOMPARE(kmax->text(), QStringLiteral("***"));

    auto* action = window_->findChild<QAction*>(QStringLiteral("Calculate"));
    // The command must be available while the result is stale, as that is when it is needed.
    QVERIFY(action->isEnabled());
    action->trigger();
    QVERIFY(kmax->text() != QStringLiteral("***"));
}

void KeyboardAndScreenTest::theReportWindowGrowsWithItsText() {
    TReportForm* report = window_->reportForm();
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    auto* memo = report->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    auto* save = report->findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(memo->geometry(), QRect(8, 8, 758, 601));
    QCOMPARE(save->pos(), QPoint(656, 617));

    report->resize(1000, 800);
    QTRY_COMPARE(report->size(), QSize(1000, 800));
    // The memo takes up all the growth: 1000 - 775 = 225 more in width gives 758 + 225 = 983, and
    // 800 - 650 = 150 more in height gives 601 + 150 = 751.
    QCOMPARE(memo->geometry(), QRect(8, 8, 983, 751));
    // QRect's bottom right is the last pixel inside, so 1000 - 9 = 991 leaves pixels 992 to 999, a
    // margin of 8. The button keeps its size and follows the corner.
    QCOMPARE(save->geometry().bottomRight(), QPoint(1000 - 9, 800 - 9));

    report->resize(500, 400);  // never smaller than the design size
    QTRY_COMPARE(report->size(), QSize(775, 650));
    report->hide();
}

void KeyboardAndScreenTest::anUnfinishedMaterialValueIsMarkedNotReported() {
    QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
    TMaterialParamForm* dialog = window_->materialForm();
    auto* eb = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Eb"));
    auto* eb1 = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Eb1"));
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("CH_Eb")), Qt::LeftButton);
    // Both are kept from before the edit: the error text replaces this tip and must give it back,
    // and the dependent value must hold still while the box is empty.
    const QString clauseTip = eb->toolTip();
    const QString followed = eb1->text();

    QTest::keyClick(eb, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(eb, Qt::Key_Delete);
    QCOMPARE(eb->text(), QString());
    QVERIFY(prompts_->errors.empty());  // no message box while typing
    QVERIFY(eb->styleSheet().contains(QStringLiteral("red")));
    QVERIFY(eb->toolTip().contains(QStringLiteral("не является числом")));
    QCOMPARE(eb1->text(), followed);  // the recomputation waits for a number

    QTest::keyClicks(eb, QStringLiteral("30000"));
    QCOMPARE(eb->styleSheet(), QString());
    QCOMPARE(eb->toolTip(), clauseTip);
    // Once the text is a number again the mark goes, the old tip returns and the dependent box is
    // recomputed, all without leaving the box.
    QCOMPARE(eb1->text(), QStringLiteral("9090,9"));
    QVERIFY(prompts_->errors.empty());
    dialog->hide();
}

// εb2 typed as 3,5 (meant 0,0035): «Принять» names the range, the dialog stays open with the
// value selected.
void KeyboardAndScreenTest::aMaterialValueOutsideItsRangeKeepsTheDialogOpen() {
    QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
    TMaterialParamForm* dialog = window_->materialForm();
    auto* eb2 = dialog->findChild<QLineEdit*>(QStringLiteral("ED_eb2"));
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("CH_eb2")), Qt::LeftButton);
    QTest::keyClick(eb2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(eb2, QStringLiteral("3,5"));
    const QString refused =
        QStringLiteral("Значение εb2 = 3,5 вне допустимого диапазона 0,001…0,01.");
    // While typing, the refusal shows as the red mark and the tip alone; the message box waits for
    // the accept button and then uses the same sentence.
    QVERIFY(eb2->styleSheet().contains(QStringLiteral("red")));
    QCOMPARE(eb2->toolTip(), refused);
    QVERIFY(prompts_->errors.empty());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(prompts_->errors.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(prompts_->errors.front()), refused);
    prompts_->errors.clear();
    QVERIFY(dialog->isVisible());
    // With the refused text selected, the next keystroke replaces it.
    QCOMPARE(eb2->selectedText(), QStringLiteral("3,5"));
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("CH_eb2")), Qt::LeftButton);
    dialog->hide();
}

// The boxes are as wide as they always were; a number they cut is in the tool tip whole.
void KeyboardAndScreenTest::aResultTooLongForItsBoxIsWholeInItsTip() {
    auto* box = Find<QLineEdit>("Edit_Iyred");
    const QString stale = QStringLiteral("Результат прежнего расчёта");
    const QString fits = QStringLiteral("1234");
    const QString cut = QStringLiteral("123456789012345");
    const struct {
        QString text, note, tip;
    } cases[] = {
        {fits, QString(), QString()},
        {cut, QString(), cut},
        {fits, stale, stale},
        {cut, stale, stale + QLatin1Char('\n') + cut},
    };
    // The four cases pair a short and a long number with and without a note. They share one real
    // box, because its width decides what is cut, and each call must replace the tip left by the
    // one before: the third expects the note without the long number of the second.
    for (const auto& c : cases) {
        box->setText(c.text);
        TipResult(box, c.note);
        QCOMPARE(box->toolTip(), c.tip);
    }
}

// Esc and «Отмена» close the material dialog with nothing of its changes applied.
void KeyboardAndScreenTest::escapeAndCancelLeaveTheMaterialsAsTheyWere() {
    // The second round opens the same dialog again, so it also shows that the first left nothing
    // behind. Any entry other than "Esc" is used as the object name of the button to click.
    for (const char* way : {"Esc", "ButtonCancel"}) {
        QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
        QWidget* dialog = window_->materialForm();
        QTRY_VERIFY(dialog->isVisible());
        auto* check = dialog->findChild<QCheckBox*>(QStringLiteral("CH_Rb"));
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Rb"));
        const QString computed = box->text();
        // The project's own value is kept besides the displayed text, since restoring the box
        // alone would not prove that the materials were left untouched.
        const double rb = window_->session().project().materials.Rb;
        check->click();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("20,0"));
        if (QLatin1String(way) == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton*>(QString::fromLatin1(way))->click();
        QVERIFY2(!dialog->isVisible(), way);
        // The tick and the text must go back as well, or the next opening would show an override
        // that was never accepted.
        QVERIFY2(!check->isChecked(), way);
        QCOMPARE(box->text(), computed);
        QCOMPARE(window_->session().project().materials.Rb, rb);
    }
}

}  // namespace vertan::ui::test
