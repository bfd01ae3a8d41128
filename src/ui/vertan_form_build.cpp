// Builds the main window from its geometry table and connects every widget to its session
// method.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include "ui/box_looks.h"
#include "ui/main_window_layout.h"
#include "ui/picture_menu.h"
#include "ui/program_font.h"
#include "ui/spacing_table.h"
#include "ui/vertan_form.h"

namespace vertan::ui {
namespace {

constexpr int kToolButtonSize = 23;

QLabel* MakeLabel(const ControlPlace& place, QWidget* parent, bool wrap) {
    auto* label = new QLabel(QString::fromUtf8(place.text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(wrap);
    return label;
}

QLineEdit* MakeReadOnlyBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    LookReadOnly(box);
    return box;
}

}  // namespace

// Goes over the geometry table twice: the first pass creates, names and places each control, the
// second sets the tab order once all of them exist.
void TVertanForm::BuildClientArea() {
    // The client area keeps its design size; on a screen too small for it, the scroll area
    // around it is smaller than the client and shows scroll bars.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ClientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    scroll->setWidget(client);
    setCentralWidget(scroll);

    // Finds a control's group by name, so a group's row must stand in the table before the rows of
    // its members: an unknown name gives a null parent, and the control would become a window of
    // its own. An empty group name puts the control straight on the client.
    QHash<QString, QWidget*> byName;
    for (const ControlPlace& place : MainWindowPlaces()) {
        QWidget* parent = *place.group ? byName.value(QString::fromUtf8(place.group)) : client;
        // The object name is set after the build, so the builders go by place.name and not by the
        // widget's own name.
        QWidget* widget = BuildControl(place, parent);
        widget->setObjectName(QString::fromUtf8(place.name));
        widget->setGeometry(place.x, place.y, place.w, place.h);
        if (*place.tip) widget->setToolTip(QString::fromUtf8(place.tip));
        byName.insert(widget->objectName(), widget);
    }
    BuildTabChain(byName);
}

// Tab walks the inputs group by group, each group from top to bottom, and then the three
// buttons; the read-only boxes are reached by the mouse only.
void TVertanForm::BuildTabChain(const QHash<QString, QWidget*>& byName) {
    QList<QWidget*> chain, buttons;
    for (const ControlPlace& place : MainWindowPlaces()) {
        QWidget* widget = byName.value(QString::fromUtf8(place.name));
        switch (place.kind) {
            case ControlKind::Input:
            case ControlKind::List:
            case ControlKind::Radio:
            case ControlKind::Check:
            case ControlKind::Grid:
                chain << widget;
                break;
            case ControlKind::Button:
                buttons << widget;
                break;
            default:
                break;
        }
    }
    chain << buttons;
    // Each call links one pair: for a, b, c it sets a before b, then b before c. Starting at 1, a
    // chain of one widget or none sets nothing.
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// A control of the geometry table: a frame that holds others, an input forwarding to the
// session, or a box, label or picture that shows the session's state.
QWidget* TVertanForm::BuildControl(const ControlPlace& place, QWidget* parent) {
    // The three builders handle different kinds, so at most one of them returns a widget and their
    // order does not matter.
    if (QWidget* frame = BuildFrameControl(place, parent)) return frame;
    if (QWidget* input = BuildInputControl(place, parent)) return input;
    if (QWidget* shown = BuildShownControl(place, parent)) return shown;
    // A kind that none of them builds still gets an empty widget, because BuildClientArea uses the
    // result without a null test.
    return new QWidget(parent);
}

QWidget* TVertanForm::BuildFrameControl(const ControlPlace& place, QWidget* parent) {
    const QString text = QString::fromUtf8(place.text);
    switch (place.kind) {
        case ControlKind::ToolBar: {
            auto* toolBar = new QWidget(parent);
            // Fills the menu bar along with the toolbar, so the table should hold one ToolBar row:
            // a second would add the menus again.
            BuildCommands(toolBar);
            return toolBar;
        }
        case ControlKind::Group: {
            auto* group = new QGroupBox(text, parent);
            if (QLatin1String(place.name) == QLatin1String("GroupBox_matrix")) matrixGroup_ = group;
            return group;
        }
        case ControlKind::RadioGroup: {
            auto* group = new QGroupBox(text, parent);
            // A child of the box, so that BuildRadio can find it there. The binding picks one of
            // the three slots of radios_ and is also the RadioGroup value sent to the session.
            radios_[place.binding] = new QButtonGroup(group);
            const auto which = static_cast<RadioGroup>(place.binding);
            // idClicked comes from a click, not from setChecked, so setting the buttons from the
            // session's state sends no command back. The id is the position BuildRadio gave the
            // button.
            connect(radios_[place.binding], &QButtonGroup::idClicked, this,
                    [this, which](int position) {
                        Call([which, position](Session& s) { s.RadioClicked(which, position); });
                    });
            return group;
        }
        default:
            return nullptr;
    }
}

QWidget* TVertanForm::BuildInputControl(const ControlPlace& place, QWidget* parent) {
    const QString text = QString::fromUtf8(place.text);
    switch (place.kind) {
        case ControlKind::Input:
        // A plate goes through BuildInput as well and takes a slot in texts_, so its binding must
        // differ from those of the inputs.
        case ControlKind::Plate: {
            auto* edit = new QLineEdit(parent);
            BuildInput(place, edit);
            return edit;
        }
        case ControlKind::List: {
            auto* list = new QComboBox(parent);
            BuildList(place, list);
            return list;
        }
        case ControlKind::Radio: {
            auto* button = new QRadioButton(text, parent);
            BuildRadio(place, button, parent);
            return button;
        }
        case ControlKind::Check: {
            auto* box = new QCheckBox(text, parent);
            BuildCheck(place, box);
            return box;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, parent);
            BuildButton(place, button);
            return button;
        }
        case ControlKind::Grid: {
            auto* grid = new SpacingTable(parent);
            BuildGrid(place, grid);
            return grid;
        }
        default:
            return nullptr;
    }
}

// Apart from the plain labels, each case also keeps its widget in a member. For Note and Result
// the binding is the slot, within the two of notes_ and the ten of results_.
QWidget* TVertanForm::BuildShownControl(const ControlPlace& place, QWidget* parent) {
    switch (place.kind) {
        case ControlKind::Label:
            return MakeLabel(place, parent, false);
        case ControlKind::WrapLabel:
            return MakeLabel(place, parent, true);
        case ControlKind::Message:
            message_ = MakeLabel(place, parent, true);
            message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            message_->setFont(MessageFont());
            return message_;
        case ControlKind::Note:
            notes_[place.binding] = MakeLabel(place, parent, false);
            return notes_[place.binding];
        case ControlKind::Result:
            results_[place.binding] = MakeReadOnlyBox(parent);
            return results_[place.binding];
        case ControlKind::Kmax:
            kmax_ = MakeReadOnlyBox(parent);
            return kmax_;
        case ControlKind::Ndm:
            deformation_ = MakeReadOnlyBox(parent);
            return deformation_;
        case ControlKind::Verdict:
            verdict_ = MakeLabel(place, parent, false);
            verdict_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            verdict_->setFont(MessageFont());
            return verdict_;
        case ControlKind::Governing:
            governing_ = MakeLabel(place, parent, false);
            governing_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The verdict over the cases weighs as much as the main window's own beside it.
            governing_->setFont(MessageFont());
            return governing_;
        case ControlKind::Picture:
            picture_ = new QLabel(parent);
            picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            AddPictureMenu(picture_, canvas_, link_);
            return picture_;
        default:
            return nullptr;
    }
}

// The binding is both the slot in texts_ and the TextBox value. eventFilter relies on the two
// being equal: it looks up the box that was left by its slot and casts the index back.
void TVertanForm::BuildInput(const ControlPlace& place, QLineEdit* edit) {
    texts_[place.binding] = edit;
    const auto box = static_cast<TextBox>(place.binding);
    if (place.kind == ControlKind::Plate) LookReadOnly(edit);
    // textEdited fires for the user's typing only, never for the refresh's setText.
    connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        // Capturing this local by reference works because Call either runs the command before it
        // returns or drops it; it does not queue it.
        const std::string typed = text.toStdString();
        Call([box, &typed](Session& s) { s.TextEdited(box, typed); });
    });
    // Enter in one of the three load boxes goes to a session method of its own, in the other boxes
    // to TextEnterPressed.
    const bool load = box == TextBox::ED_Nx || box == TextBox::ED_My || box == TextBox::ED_Mz;
    connect(edit, &QLineEdit::returnPressed, this, [this, box, load] {
        Call([box, load](Session& s) { load ? s.LoadEnterPressed(box) : s.TextEnterPressed(box); });
    });
    edit->installEventFilter(this);  // the pointer or the focus leaving the box commits it
}

// The signal used here also fires when the user picks the entry already shown, so ListPicked may
// get an unchanged position.
void TVertanForm::BuildList(const ControlPlace& place, QComboBox* list) {
    lists_[place.binding] = list;
    const auto which = static_cast<ListBox>(place.binding);
    // activated fires for the user's picks only, never for the refresh's setCurrentIndex.
    connect(list, &QComboBox::activated, this, [this, which](int position) {
        Call([which, position](Session& s) { s.ListPicked(which, position); });
    });
}

// Here the binding is the button's id in its group, the position RadioClicked receives, and not a
// slot in radios_. It must not be -1, which makes Qt assign an id itself. The parent box must come
// from the RadioGroup case, which gives it its QButtonGroup; findChild gives null for a box
// without one.
void TVertanForm::BuildRadio(const ControlPlace& place, QWidget* button, QWidget* group) {
    auto* buttons = group->findChild<QButtonGroup*>();
    buttons->addButton(static_cast<QRadioButton*>(button), place.binding);
}

void TVertanForm::BuildCheck(const ControlPlace& place, QCheckBox* box) {
    checks_[place.binding] = box;
    const auto which = static_cast<CheckBox>(place.binding);
    // A click by the user emits this signal, setChecked does not, so showing the session's state
    // sends nothing back.
    connect(box, &QCheckBox::clicked, this, [this, which](bool checked) {
        Call([which, checked](Session& s) { s.CheckClicked(which, checked); });
    });
}

// The binding is the slot in grids_ and also the axis passed along with each of the table's three
// signals, so one set of session methods serves both grids.
void TVertanForm::BuildGrid(const ControlPlace& place, SpacingTable* grid) {
    grids_[place.binding] = grid;
    const auto axis = static_cast<GridAxis>(place.binding);
    connect(grid, &SpacingTable::cellEdited, this, [this, axis](int column, const QString& text) {
        const std::string typed = text.toStdString();
        Call([axis, column, &typed](Session& s) { s.GridCellEdited(axis, column, typed); });
    });
    connect(grid, &SpacingTable::enterPressed, this,
            [this, axis] { Call([axis](Session& s) { s.GridEnterPressed(axis); }); });
    connect(grid, &SpacingTable::pointerLeft, this,
            [this, axis] { Call([axis](Session& s) { s.GridPointerLeft(axis); }); });
}

// Buttons are told apart by name, which must match the geometry table exactly. A button with
// another name is built but connected to nothing, so a new one needs its branch here.
void TVertanForm::BuildButton(const ControlPlace& place, QPushButton* button) {
    const QLatin1String name(place.name);
    if (name == QLatin1String("Button4")) {
        connect(button, &QPushButton::clicked, this, &TVertanForm::ShowMaterials);
    } else if (name == QLatin1String("Button_Calculate")) {
        calculateButton_ = button;
        connect(button, &QPushButton::clicked, this,
                [this] { Call([](Session& s) { s.Button_CalculateClick(); }); });
    } else if (name == QLatin1String("Button_Selection")) {
        connect(button, &QPushButton::clicked, this, &TVertanForm::ShowSelection);
    } else if (name == QLatin1String("Button_Cases")) {
        connect(button, &QPushButton::clicked, this, &TVertanForm::ShowCases);
    } else if (name == QLatin1String("Button_Diagrams")) {
        connect(button, &QPushButton::clicked, this, &TVertanForm::ShowDiagrams);
    } else if (name == QLatin1String("Button3")) {
        reportButton_ = button;
        connect(button, &QPushButton::clicked, this, &TVertanForm::ShowReport);
    }
}

// The menu and the toolbar from one table; a toolbar button shares the QAction of its menu
// item, so the two are enabled and disabled together.
void TVertanForm::BuildCommands(QWidget* toolBar) {
    // Empty fields steer the loop below: no name makes a separator in the menu given, no run makes
    // a submenu, no icon leaves the command out of the toolbar. An ordinary command needs both a
    // name and a run.
    struct Command {
        const char* name;
        const char* menu;  // "" for the separator
        const char* caption;
        const char* shortcut;  // several are separated by "; "
        const char* icon;      // resource path, "" when the command has no tool button
        std::function<void()> run;
    };
    // Row order is what the user sees: menus stand in the order their titles first come up, items
    // in the order of their rows, and tool buttons in the order of the rows with an icon.
    const Command commands[] = {
        {"NNew", "Файл", "Новый проект", "Ctrl+N", ":/icons/new.png",
         [this] { Call([](Session& s) { s.NNewClick(); }); }},
        {"NOpen", "Файл", "Открыть", "Ctrl+O", ":/icons/open.png",
         [this] { Call([](Session& s) { s.NOpenClick(); }); }},
        {"NSave", "Файл", "Сохранить", "Ctrl+S", ":/icons/save.png",
         [this] { Call([](Session& s) { s.NSaveClick(); }); }},
        {"NSaveAs", "Файл", "Сохранить как", "Ctrl+Alt+S", ":/icons/save_as.png",
         [this] { Call([](Session& s) { s.NSaveAsClick(); }); }},
        {"NOutReport", "Файл", "Вывод отчёта", "Ctrl+R", ":/icons/report.png",
         [this] { ShowReport(); }},
        {"", "Файл", "", "", "", {}},
        {"RecentProjects", "Файл", "Последние проекты", "", "", {}},
        {"", "Файл", "", "", "", {}},
        {"N3", "Файл", "Выход", "", "", [this] { ExitClick(); }},
        {"Calculate", "Расчёт", "Рассчитать", "F9", "",
         [this] { Call([](Session& s) { s.Button_CalculateClick(); }); }},
        {"", "Расчёт", "", "", "", {}},
        {"Selection", "Расчёт", "Подбор сечения...", "Ctrl+Shift+P", "",
         [this] { ShowSelection(); }},
        {"Cases", "Расчёт", "Сочетания нагрузок...", "Ctrl+Shift+L", "", [this] { ShowCases(); }},
        {"Diagrams", "Расчёт", "Диаграммы взаимодействия...", "Ctrl+Shift+D", "",
         [this] { ShowDiagrams(); }},
        {"Help", "Справка", "Руководство пользователя", "Ctrl+T; F1", "", [this] { ShowManual(); }},
        {"Information", "Справка", "О программе", "", "", [this] { ShowAbout(); }},
    };

    QHash<QString, QMenu*> menus;
    int toolButtons = 0;
    for (const Command& command : commands) {
        const QString menuTitle = QString::fromUtf8(command.menu);
        QMenu* menu = menus.value(menuTitle);
        // The assignment inside the call also sets menu for the rest of this pass, so the first
        // row with a title creates its menu and later rows reuse it.
        if (!menu) menus.insert(menuTitle, menu = menuBar()->addMenu(menuTitle));
        // Tested before run, which is empty for a separator too; the other way round each
        // separator would become a submenu.
        if (!*command.name) {
            menu->addSeparator();
            continue;
        }
        // recentMenu_ holds one submenu, so a second row without a run would replace the pointer.
        if (!command.run) {  // a submenu the refresh fills
            recentMenu_ = menu->addMenu(QString::fromUtf8(command.caption));
            recentMenu_->setObjectName(QString::fromUtf8(command.name));
            connect(recentMenu_, &QMenu::aboutToShow, this, &TVertanForm::FillRecentProjectsMenu);
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(command.caption), this);
        action->setObjectName(QString::fromUtf8(command.name));
        // The list form allows several shortcuts for one command: "Ctrl+T; F1" gives two.
        if (*command.shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(command.shortcut)));
        // The connection keeps its own copy of run, so the local table may go when this method
        // returns. The lambdas hold the window, which is also the receiver, and the connection
        // ends with it.
        connect(action, &QAction::triggered, this, command.run);
        menu->addAction(action);
        if (QLatin1String(command.name) == QLatin1String("NSave")) saveAction_ = action;
        if (QLatin1String(command.name) == QLatin1String("NOutReport")) reportAction_ = action;
        if (QLatin1String(command.name) == QLatin1String("Calculate")) calculateAction_ = action;
        if (!*command.icon) continue;
        action->setIcon(QIcon(QString::fromUtf8(command.icon)));
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(++toolButtons));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        // toolButtons already counts this button, so the first stands at x = 1, the second at 24
        // and the fifth at 93; each is 23 wide and 22 high.
        button->setGeometry(1 + (toolButtons - 1) * kToolButtonSize, 1, kToolButtonSize,
                            kToolButtonSize - 1);
    }
}

}  // namespace vertan::ui
