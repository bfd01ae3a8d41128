/*
 * Builds and runs a fixed-size dialog in which computed material values can be replaced by typed
 * ones. The session holds the texts and flags: clicks, edits and loss of focus are passed to it
 * through SessionLink::Call, and Refresh writes its state back into the widgets whenever the link
 * reports a change. The tables at the top give names, captions and places. A row's index serves at
 * once as its Override value and as its index in kRows, boxes_ and checks_, so these must stay in
 * step. Accept and Cancel let the session act and then hide the window, which lives on for the
 * next use.
 */
#include "ui/material_param_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/program_font.h"

namespace vertan::ui {
namespace {

struct GroupPlace {
    const char* name;
    const char* caption;
    int y, h;
};
// The boxes are stacked with 6 pixels between them: 8 + 81 = 89, and the next starts at 95; 95 +
// 135 = 230, and the next starts at 236. A new row in a group means a taller box and a shift of
// all that lies below.
constexpr GroupPlace kGroups[] = {
    {"GroupBox_steel", "Характеристики стали жёсткой арматуры", 8, 81},
    {"GroupBox_beton", "Характеристики бетона", 95, 135},
    {"GroupBox_armatura", "Характеристики стали арматуры", 236, 108},
};
constexpr int kGroupX = 8;
constexpr int kGroupWidth = 510;

// One row per override, in the order of the Override enumeration.
struct RowPlace {
    // Index into kGroups.
    int group;
    const char* label;
    // Must begin with three characters of prefix such as "ED_", because BuildRow cuts them off to
    // name the label.
    const char* box;
    const char* check;
    const char* tip;
};
// The declared size rejects a surplus row at compile time, but a missing one would compile and
// leave null strings, on which BuildRow's place.box + 3 cannot work.
constexpr RowPlace kRows[kOverrideCount] = {
    {0, "Расчётное сопротивление стали Ry, МПа:", "ED_Ry", "CH_Ry", "СП 16.13330.2017, таблица 2"},
    {0, "Модуль упругости стали Est, МПа", "ED_Est", "CH_Est", ""},
    {1, "Расчётное сопротивления бетона сжатию Rb, МПа:", "ED_Rb", "CH_Rb",
     "СП 63.13330.2018, таблица 6.7"},
    {1, "Относительная деформация бетона εb2:", "ED_eb2", "CH_eb2",
     "СП 63.13330.2018, пункт 6.1.20"},
    {1, "Модуль упругости бетона при сжатии Eb, МПа:", "ED_Eb", "CH_Eb",
     "СП 63.13330.2018, таблица 6.11"},
    {1, "Модуль деформации бетона Eb1, МПа:", "ED_Eb1", "CH_Eb1", "СП 63.13330.2018, приложение Г"},
    {2, "Расчётное сопротивление стали растяжению Rs, МПа:", "ED_Rs", "CH_Rs",
     "СП 63.13330.2018, формула 6.10"},
    {2, "Расчётное сопротивление стали сжатию Rsc, МПа:", "ED_Rsc", "CH_Rsc",
     "СП 63.13330.2018, пункт 6.2.8"},
    {2, "Модуль упругости стали Es, МПа", "ED_Es", "CH_Es", ""},
};

constexpr int kFirstRowY = 20;
// Measured from top to top, so 7 pixels stay free between rows of height 21. The last of four rows
// starts at 20 + 3 × 28 = 104 and ends at 125, inside the 135 of its group.
constexpr int kRowPitch = 28;
constexpr int kRowHeight = 21;
constexpr int kLabelX = 8, kLabelWidth = 296;
constexpr int kBoxX = 310, kBoxWidth = 65;
constexpr int kCheckX = 390, kCheckWidth = 112, kCheckHeight = 17;

}  // namespace

// CustomizeWindowHint with the listed hints leaves out the maximize button, in keeping with the
// fixed size.
TMaterialParamForm::TMaterialParamForm(SessionLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      link_(link) {
    setObjectName(QStringLiteral("TMaterialParamForm"));
    setWindowTitle(QStringLiteral("Характеристики материалов"));
    setFont(ProgramFont());
    setFixedSize(527, 384);

    QGroupBox* groups[std::size(kGroups)];
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        groups[g] = new QGroupBox(QString::fromUtf8(kGroups[g].caption), this);
        groups[g]->setObjectName(QString::fromUtf8(kGroups[g].name));
        groups[g]->setGeometry(kGroupX, kGroups[g].y, kGroupWidth, kGroups[g].h);
    }
    // Counts the rows placed so far in each group, so a row's height depends on its place within
    // the group and not in the whole table. Row 3 (ED_eb2) is the second of group 1 and gets y =
    // 20 + 28 × 1 = 48.
    int rowInGroup[std::size(kGroups)] = {};
    for (int row = 0; row < kOverrideCount; ++row) {
        const int g = kRows[row].group;
        BuildRow(row, groups[g], kFirstRowY + kRowPitch * rowInGroup[g]++);
    }

    accept_ = new QPushButton(QStringLiteral("Принять"), this);
    accept_->setObjectName(QStringLiteral("Button1"));
    accept_->setGeometry(424, 350, 75, 25);
    connect(accept_, &QPushButton::clicked, this, &TMaterialParamForm::Accept);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setGeometry(343, 350, 75, 25);
    connect(cancel, &QPushButton::clicked, this, &TMaterialParamForm::Cancel);
    connect(&link_, &SessionLink::changed, this, &TMaterialParamForm::Refresh);
    // The first fill. Refresh uses every entry of boxes_ and checks_, so it may run only after all
    // rows are built.
    Refresh();
}

void TMaterialParamForm::BuildRow(int row, QWidget* group, int y) {
    const RowPlace& place = kRows[row];
    const QString tip = QString::fromUtf8(place.tip);
    auto* label = new QLabel(QString::fromUtf8(place.label), group);
    // Skipping three characters turns "ED_Ry" into "Ry" and the label's name into "Label_Ry".
    label->setObjectName(QStringLiteral("Label_") + QString::fromUtf8(place.box + 3));
    label->setGeometry(kLabelX, y, kLabelWidth, kRowHeight);
    auto* box = new QLineEdit(group);
    box->setObjectName(QString::fromUtf8(place.box));
    box->setGeometry(kBoxX, y, kBoxWidth, kRowHeight);
    auto* check = new QCheckBox(QStringLiteral("Редактировать"), group);
    check->setObjectName(QString::fromUtf8(place.check));
    // Centres the lower check box on the row: (21 − 17) / 2 = 2 pixels down.
    check->setGeometry(kCheckX, y + (kRowHeight - kCheckHeight) / 2, kCheckWidth, kCheckHeight);
    for (QWidget* w :
         {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(check)})
        w->setToolTip(tip);
    boxes_[row] = box;
    checks_[row] = check;

    const auto which = static_cast<Override>(row);
    // clicked comes from the user's action and not from setChecked(), so Refresh cannot send the
    // session's own state back to it as a click.
    connect(check, &QCheckBox::clicked, this, [this, which](bool checked) {
        link_.Call([which, checked](Session& s) { s.OverrideClicked(which, checked); });
    });
    box->installEventFilter(this);  // leaving a box with a text that is not a number says so
    // textEdited, unlike textChanged, is not sent for setText(), so only real typing reaches the
    // session. The inner lambda holds the text by reference and so relies on Call running it
    // before it returns.
    connect(box, &QLineEdit::textEdited, this, [this, which](const QString& text) {
        const std::string typed = text.toStdString();
        link_.Call([which, &typed](Session& s) { s.OverrideTextEdited(which, typed); });
    });
}

// A value that cannot be read keeps the dialog open with that row's text selected.
void TMaterialParamForm::Accept() {
    bool applied = false;
    // The answer comes back through the captured variable, which is read right after the call.
    link_.Call([&applied](Session& s) { applied = s.MaterialApplyClick(); });
    if (applied) {
        hide();
        return;
    }
    // If the session names no unreadable row, the dialog just stays open and the focus does not
    // move.
    if (const std::optional<Override> bad = link_.session().FirstUnreadableOverride()) {
        QLineEdit* box = boxes_[static_cast<int>(*bad)];
        box->setFocus();
        box->selectAll();
    }
}

// Esc reaches here from any box of the dialog: the boxes leave it to their window.
void TMaterialParamForm::keyPressEvent(QKeyEvent* event) {
    // Esc together with a modifier key is not a cancel and goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The session undoes the changes before the window is hidden. The title bar's close button does
// not come through here, so closing that way keeps the changes.
void TMaterialParamForm::Cancel() {
    link_.Call([](Session& s) { s.MaterialCancelClick(); });
    hide();
}

// A context menu of the box or another window (a message box among them) takes the focus for a
// while; that is not leaving the box. Nor is going to «Принять», which says the same itself.
bool TMaterialParamForm::eventFilter(QObject* watched, QEvent* event) {
    const auto leaving = [&] {
        // The type is tested first because the cast to QFocusEvent below is valid only for focus
        // events.
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // When FocusOut arrives, focusWidget() already names the widget that receives the focus;
        // that is how a move to the accept button is recognised.
        return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
               QApplication::focusWidget() != accept_;
    };
    if (leaving()) {
        for (int row = 0; row < kOverrideCount; ++row) {
            // The filter gets a bare QObject, so the row is found by comparing pointers with
            // boxes_.
            if (boxes_[row] != watched) continue;
            const auto which = static_cast<Override>(row);
            link_.Call([which](Session& s) { s.OverrideFocusLeft(which); });
            break;
        }
    }
    // The event is only observed, not consumed: the box still gets its FocusOut.
    return QWidget::eventFilter(watched, event);
}

// Brings every row in line with the session. It can run while the user is typing, since an edit
// goes to the session and may come back as a change.
void TMaterialParamForm::Refresh() {
    const MaterialOverrides& overrides = link_.session().overrides();
    for (int row = 0; row < kOverrideCount; ++row) {
        const OverrideRow& state = overrides.rows[row];
        const QString text = QString::fromStdString(state.text);
        // setText() would move the cursor to the end, so a box that already shows the right text
        // is left alone and editing in the middle of a number is not disturbed.
        if (boxes_[row]->text() != text) {
            const QSignalBlocker blocker(boxes_[row]);
            boxes_[row]->setText(text);
        }
        // The box accepts input only while its override is ticked.
        boxes_[row]->setEnabled(state.set);
        // A text that is not a number: a red frame and the reason as tool tip, no message box.
        const std::string problem = link_.session().overrideProblem(Override(row));
        // Frame and tool tip are set on every pass, in both cases, so a corrected text loses its
        // red frame and gets the row's normal tip back.
        boxes_[row]->setStyleSheet(problem.empty() ? QString()
                                                   : QStringLiteral("border: 1px solid red;"));
        boxes_[row]->setToolTip(problem.empty() ? QString::fromUtf8(kRows[row].tip)
                                                : QString::fromStdString(problem));
        // Lasts to the end of this pass of the loop and keeps the check box silent while its state
        // is set.
        const QSignalBlocker blocker(checks_[row]);
        checks_[row]->setChecked(state.set);
    }
}

}  // namespace vertan::ui
