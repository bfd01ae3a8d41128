/*
 * Measures windows that are built but not shown, so their geometry and fonts have to be final once
 * the constructor returns. CheckArea walks down the widget tree from a given parent and appends a
 * line to a shared list for a child that sticks out, overlaps a sibling or is too small for its
 * text. The list is checked once at the end, so one failure names the defects found together.
 * Texts that need not be on screen at start, such as check messages and verdicts, are measured
 * separately in the font of the label meant for them.
 */
#include "layout_test.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

#include "calc/constructive_checks.h"
#include "ui/about_program_form.h"
#include "ui/main_window_layout.h"
#include "ui/material_param_form.h"
#include "ui/program_font.h"
#include "ui/report_form.h"
#include "ui/vertan_form.h"
#include "ui_test_support.h"

namespace vertan::ui::test {
namespace {

QString Name(const QWidget* w) {
    return w->objectName();
}

// Our own widgets carry object names; Qt's internal children (viewports, scroll bars, combo
// popups) carry none or a "qt_" one.
QList<QWidget*> OwnChildren(QWidget* parent) {
    // Only direct children are taken: their geometries share the parent's coordinates and can be
    // compared, while CheckArea reaches deeper levels by recursion.
    QList<QWidget*> own;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own, such as a dialog, is placed in screen coordinates,
        // so comparing it with the parent's rectangle would mean nothing.
        if (child->isWindow()) continue;
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        own << child;
    }
    return own;
}

// The text area of a drop-down list, where the selected item is drawn.
int ComboTextWidth(QComboBox* list) {
    // The style works out the width from the option: initFrom copies the list's rectangle and
    // font, and the edit field sub-rectangle leaves out the arrow and the frame. The answer
    // therefore depends on the style in use.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

// Compares the room a widget's text needs with the room it has, by widget type. A type not named
// here, or a label with no text, adds no problem.
void CheckText(QWidget* w, QStringList& problems) {
    const QFontMetrics fm(w->font());
    // A text that needs exactly the available pixels still fits; only a larger need is recorded.
    auto report = [&](const QString& what, int need, int have) {
        if (need > have)
            problems << QStringLiteral("%1: %2 needs %3 px, has %4")
                            .arg(Name(w), what)
                            .arg(need)
                            .arg(have);
    };
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
        if (label->wordWrap()) {
            // The rectangle is as wide as the label but 10000 px high, so only the width limits
            // the wrapping and the height that comes back is what the whole text needs.
            const QRect box = fm.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap,
                                              label->text());
            report(QStringLiteral("wrapped text height"), box.height(), label->height());
        } else {
            report(QStringLiteral("text width"), fm.horizontalAdvance(label->text()),
                   label->width());
            report(QStringLiteral("text height"), fm.height(), label->height());
        }
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        // The caption must leave 12 px of the button's width over: a button 111 px wide passes
        // with a caption of up to 99 px.
        report(QStringLiteral("caption width"), fm.horizontalAdvance(button->text()) + 12,
               button->width());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // The size hint covers the indicator and its spacing as well as the caption, so the text
        // width alone would be too lenient here.
        report(QStringLiteral("caption width"), w->sizeHint().width(), w->width());
        report(QStringLiteral("caption height"), fm.height(), w->height());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        report(QStringLiteral("title width"), fm.horizontalAdvance(group->title()) + 16,
               group->width());
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // The whole list is measured, not just the current item, because a long item would be cut
        // only after the user selects it.
        for (int i = 0; i < list->count(); ++i)
            report(QStringLiteral("item \"%1\"").arg(list->itemText(i)),
                   fm.horizontalAdvance(list->itemText(i)), ComboTextWidth(list));
    }
}

// The exemption needs identical rectangles and two drop-down lists. Lists that overlap only partly
// are still reported.
bool SharePlace(const QWidget* a, const QWidget* b) {
    // The six series lists share one place, and so do the two grade lists: only one of each
    // set is ever visible.
    return a->geometry() == b->geometry() && qobject_cast<const QComboBox*>(a) &&
           qobject_cast<const QComboBox*>(b);
}

// Checks the children of `parent` and then theirs. The parent's own text is not measured, so a
// caller passes the container whose contents matter.
void CheckArea(QWidget* parent, QStringList& problems) {
    const QList<QWidget*> children = OwnChildren(parent);
    for (int i = 0; i < children.size(); ++i) {
        QWidget* child = children[i];
        // The parent's rect() starts at (0, 0), the origin of the child's geometry. A child that
        // touches the edge from inside is still contained.
        if (!parent->rect().contains(child->geometry()))
            problems << QStringLiteral("%1 lies outside %2").arg(Name(child), Name(parent));
        // Starting at i + 1 looks at a pair of siblings once. Neighbours that merely touch do not
        // intersect: a widget at x = 10, 20 px wide, covers 10 to 29, so the next may start at 30.
        for (int j = i + 1; j < children.size(); ++j) {
            QWidget* other = children[j];
            if (child->geometry().intersects(other->geometry()) && !SharePlace(child, other))
                problems << QStringLiteral("%1 overlaps %2").arg(Name(child), Name(other));
        }
        CheckText(child, problems);
        CheckArea(child, problems);
    }
}

QString Describe(const QStringList& problems) {
    return problems.join(QLatin1Char('\n'));
}

}  // namespace

// Compares the built window with the table from MainWindowPlaces(), then the toolbar, whose
// buttons are looked up by number.
void LayoutTest::mainWindowKeepsTheDesignPlaces() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    auto* client = window.findChild<QWidget*>(QStringLiteral("ClientArea"));
    QCOMPARE(client->size(), QSize(kClientWidth, kClientHeight));
    QCOMPARE(window.width(), kClientWidth);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    for (const ControlPlace& place : MainWindowPlaces()) {
        auto* widget = window.findChild<QWidget*>(QString::fromUtf8(place.name));
        QVERIFY2(widget, place.name);
        QCOMPARE(widget->geometry(), QRect(place.x, place.y, place.w, place.h));
        // An empty group name in the table means that the control sits directly in the client
        // area. The geometry compared above is relative to this parent, so both checks are needed
        // to fix the place.
        const QString parent = *place.group ? QString::fromUtf8(place.group) : Name(client);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        if (*place.tip) {
            QCOMPARE(widget->toolTip(), QString::fromUtf8(place.tip));
        }
    }
    // The toolbar's five buttons, inside its 25-pixel row.
    const auto buttons =
        window.findChild<QWidget*>(QStringLiteral("ToolBar"))->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 5);
    // The order matters: captions[0] belongs to ToolButton1 and captions[4] to ToolButton5.
    const QStringList captions{QStringLiteral("Новый проект"), QStringLiteral("Открыть"),
                               QStringLiteral("Сохранить"), QStringLiteral("Сохранить как"),
                               QStringLiteral("Вывод отчёта")};
    for (int i = 0; i < 5; ++i) {
        auto* button = window.findChild<QToolButton*>(QStringLiteral("ToolButton%1").arg(i + 1));
        // bottom() is the last pixel row inside the button, so a button 25 px high at y = 0 ends
        // at 24 and fits the 25-pixel row.
        QVERIFY(button->geometry().bottom() < kToolBarHeight);
        QCOMPARE(button->toolTip(), captions[i]);
        QVERIFY(!button->icon().isNull());
    }
}

void LayoutTest::mainWindowControlsFitTheirGroupsWithoutOverlapOrClipping() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    QStringList problems;
    CheckArea(window.findChild<QWidget*>(QStringLiteral("ClientArea")), problems);
    QVERIFY2(problems.isEmpty(), qPrintable(Describe(problems)));
}

void LayoutTest::everyCheckMessageFitsLabelMessage() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    auto* message = window.findChild<QLabel*>(QStringLiteral("Label_Message"));
    // Bold text is wider, so the measurement below only stands for the real message if the label
    // is already bold here.
    QVERIFY(message->font().bold());
    const QFontMetrics fm(message->font());
    // Going through the rule table means that a rule added there is measured too. The long value
    // 12345.6789 gives the message many digits to fit.
    for (const ConstructiveRule& rule : ConstructiveRules()) {
        const QString text =
            QString::fromStdString(ConstructiveMessage({rule.check, 12345.6789}, ','));
        const QRect box =
            fm.boundingRect(QRect(0, 0, message->width(), 10000), Qt::TextWordWrap, text);
        QVERIFY2(box.height() <= message->height(), qPrintable(text));
    }
}

void LayoutTest::bothVerdictsFitBesideKmax() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    auto* label = window.findChild<QLabel*>(QStringLiteral("Label_verdict"));
    QVERIFY(label->font().bold());
    const QFontMetrics fm(label->font());
    // Both verdicts have to fit on one line, since only their unwrapped width is compared with the
    // label.
    for (const char* text : {"обеспечена", "НЕ обеспечена"})
        QVERIFY2(fm.horizontalAdvance(QString::fromUtf8(text)) <= label->width(), text);
}

void LayoutTest::spacingNotesFitUnderTheGrids() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    const QString notes[] = {
        QStringLiteral("Расстояние между остальными рядами определяется из условий симметрии"),
        QStringLiteral("Расстояние между рядами не может быть изменено")};
    // Both notes are tried in both labels, four combinations, each in that label's own font.
    for (const char* name : {"Label_Y", "Label_Z"}) {
        auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
        const QFontMetrics fm(label->font());
        for (const QString& note : notes)
            QVERIFY2(fm.horizontalAdvance(note) <= label->width(), name);
    }
}

void LayoutTest::materialDialogFitsItsGroups() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    QWidget* dialog = window.materialForm();
    // The dialog belongs to the main window and is reached through it, so the window has to stay
    // alive during the checks.
    QCOMPARE(dialog->size(), QSize(527, 384));
    QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("ED_Eb"))->geometry().x(), 310);
    QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("ED_Eb"))->width(), 65);
    QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("CH_Eb"))->geometry().x(), 390);
    QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("Button1"))->pos(), QPoint(424, 350));
    QStringList problems;
    CheckArea(dialog, problems);
    QVERIFY2(problems.isEmpty(), qPrintable(Describe(problems)));
}

// The three report buttons are 111 px wide and 117 px apart, which leaves gaps of 6 px: 422 + 111
// = 533, then 539; 539 + 111 = 650, then 656. The last ends at 767, inside the 775 px window, and
// their lower edge at 617 + 25 = 642 is inside its 650 px.
void LayoutTest::aboutBoxAndReportWindowFit() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    QCOMPARE(window.aboutForm()->size(), QSize(351, 129));
    QCOMPARE(window.reportForm()->size(), QSize(775, 650));
    // «Печать...» and «PDF...» stand left of «Сохранить как...», on its line.
    for (const auto& [name, x] :
         {std::pair{"ButtonPrint", 422}, std::pair{"ButtonPdf", 539}, std::pair{"Button1", 656}})
        QCOMPARE(window.reportForm()->findChild<QWidget*>(QString::fromLatin1(name))->geometry(),
                 QRect(x, 617, 111, 25));
    // One list serves both windows, so a defect in the about box does not hide one in the report
    // window.
    QStringList problems;
    CheckArea(window.aboutForm(), problems);
    CheckArea(window.reportForm(), problems);
    QVERIFY2(problems.isEmpty(), qPrintable(Describe(problems)));
}

}  // namespace vertan::ui::test
