// The main window's commands and events; building is in vertan_form_build.cpp and the refresh
// in vertan_form_refresh.cpp.
#include "ui/vertan_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "ui/about_program_form.h"
#include "ui/cases_form.h"
#include "ui/diagrams_form.h"
#include "ui/main_window_layout.h"
#include "ui/manual_form.h"
#include "ui/material_param_form.h"
#include "ui/program_font.h"
#include "ui/qt_prompts.h"
#include "ui/recent_settings.h"
#include "ui/report_form.h"
#include "ui/selection_form.h"
#include "ui/title_block_dialog.h"

// The icons live in this static library; their resource must be registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(vertan);
}

namespace vertan::ui {
namespace {

Prompts& PromptsOrOwn(Prompts* given, std::unique_ptr<QtPrompts>& own, QWidget* parent) {
    if (given) return *given;
    own = std::make_unique<QtPrompts>(parent);
    return *own;
}

}  // namespace

TVertanForm::TVertanForm(Prompts* prompts, char separator, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      prompts_(PromptsOrOwn(prompts, ownPrompts_, this)),
      session_(prompts_, &canvas_, separator),
      link_(session_) {
    setObjectName(QStringLiteral("TVertanForm"));
    InitResources();
    session_.SetRecentProjects(LoadRecentProjects());
    storedRecent_ = session_.recentProjects().paths();
    session_.SetLastFolder(LoadLastFolder());
    storedFolder_ = session_.lastFolder();
    setFont(ProgramFont());
    BuildClientArea();
    FitToArea(screen()->availableGeometry());
    connect(&link_, &SessionLink::changed, this, &TVertanForm::Refresh);

    materialForm_ = std::make_unique<TMaterialParamForm>(link_, this);
    reportForm_ = std::make_unique<TReportForm>(link_, this);
    manualForm_ = std::make_unique<TManualForm>(this);
    aboutForm_ = std::make_unique<TAboutProgramForm>(this);
    selectionForm_ = std::make_unique<TSelectionForm>(link_, this);
    casesForm_ = std::make_unique<TCasesForm>(link_, this);
    casePoll_ = new QTimer(this);
    casePoll_->setInterval(100);
    connect(casePoll_, &QTimer::timeout, this, &TVertanForm::PollCases);
    // Called on a worker thread: the take itself runs on this one.
    session_.SetCaseNotifier(
        [this] { QMetaObject::invokeMethod(this, &TVertanForm::PollCases, Qt::QueuedConnection); });
    diagramsForm_ = std::make_unique<TDiagramsForm>(link_, this);
    // Called on worker threads: each window takes what is ready on its own thread.
    session_.SetDiagramNotifier([form = diagramsForm_.get()] {
        QMetaObject::invokeMethod(form, &TDiagramsForm::Poll, Qt::QueuedConnection);
    });
    session_.SetSelectionNotifier([form = selectionForm_.get()] {
        QMetaObject::invokeMethod(form, &TSelectionForm::Poll, Qt::QueuedConnection);
    });
    Refresh();
}

// The studies may finish while the windows go: nothing is told to a window gone.
TVertanForm::~TVertanForm() {
    session_.SetCaseNotifier({});
    session_.SetDiagramNotifier({});
    session_.SetSelectionNotifier({});
}

void TVertanForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Start-up runs once the window is on screen, so its message boxes have a visible owner.
    if (!startedUp_ && !startUpQueued_) {
        startUpQueued_ = true;
        QTimer::singleShot(0, this, &TVertanForm::StartUp);
    }
}

// The window manager puts its frame round the window some time after it is shown, often after
// start-up has fitted it: the first move that shows a frame fits the window again, so that a
// screen that only just holds it (125 % on 1366 x 768) does not push its bottom off-screen.
void TVertanForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (fittedInFrame_ || !isVisible() || frameGeometry().size() == geometry().size()) return;
    fittedInFrame_ = true;
    if (QScreen* shown = screen()) FitToArea(shown->availableGeometry());
}

void TVertanForm::FitToArea(const QRect& available) {
    // The menu bar's height as the window's layout gives it: with the Windows styles its height
    // for the window's width is a pixel more than its preferred height.
    const int menuHeight = menuBar()->heightForWidth(kClientWidth);
    const QSize design(
        kClientWidth,
        kClientHeight + (menuHeight >= 0 ? menuHeight : menuBar()->sizeHint().height()));
    // The window manager's frame is known once the window is on screen.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = available.size() - frame;
    if (design.width() <= room.width() && design.height() <= room.height()) {
        setFixedSize(design);
        return;
    }
    // Room for the scroll bar across the side that does not fit, so that a screen only too
    // low for the window scrolls up and down only.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize largest = design;
    if (design.height() > room.height()) largest.rwidth() += bar;
    if (design.width() > room.width()) largest.rheight() += bar;
    constexpr int kSmallest = 320;
    setMinimumSize(std::min(kSmallest, room.width()), std::min(kSmallest, room.height()));
    setMaximumSize(largest);
    resize(largest.boundedTo(room));
    if (!available.contains(frameGeometry())) move(available.topLeft());
}

// "Выход" asks before it closes: Qt takes a close request that arrives while the window is
// being closed as agreed, so the frame's close button clicked during a question asked inside
// the close would end the program without saving.
void TVertanForm::ExitClick() {
    bool mayClose = false;
    Call([&mayClose](Session& s) { mayClose = s.CloseQuery(); });
    if (!mayClose) return;
    closeAgreed_ = true;
    close();
    closeAgreed_ = false;
}

// The window frame: a modified project is offered for saving first, and «Отмена» or a save
// that did not happen keeps the program running. A close arriving while a command shows one of
// its questions answers that question as «Отмена» and keeps the window.
void TVertanForm::closeEvent(QCloseEvent* event) {
    if (closeAgreed_) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (link_.busy()) {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        event->ignore();
        return;
    }
    bool mayClose = false;
    Call([&mayClose](Session& s) { mayClose = s.CloseQuery(); });
    if (mayClose)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void TVertanForm::StartUp() {
    if (QScreen* shown = screen()) FitToArea(shown->availableGeometry());
    Call([](Session& s) {
        s.SetNewTitleBlock(TitleBlockDefaults());
        s.Startup();
    });
    if (!startUpFile_.empty()) Call([path = startUpFile_](Session& s) { s.OpenProjectFile(path); });
    startedUp_ = true;
}

// A context menu of the box takes the focus for a moment; that is not leaving the box.
bool TVertanForm::eventFilter(QObject* watched, QEvent* event) {
    const bool pointerLeft = event->type() == QEvent::Leave;
    const bool focusLeft = event->type() == QEvent::FocusOut &&
                           static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (pointerLeft || focusLeft) {
        for (int i = 0; i < kTextBoxCount; ++i) {
            if (texts_[i] != watched) continue;
            const auto box = static_cast<TextBox>(i);
            if (pointerLeft) Call([box](Session& s) { s.TextPointerLeft(box); });
            if (focusLeft) Call([box](Session& s) { s.TextFocusLeft(box); });
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TVertanForm::ShowReport() {
    reportForm_->show();
    reportForm_->raise();
    reportForm_->activateWindow();
}

void TVertanForm::ShowMaterials() {
    Call([](Session& s) { s.Button4Click(); });
    materialForm_->show();
    materialForm_->raise();
    materialForm_->activateWindow();
}

void TVertanForm::ShowManual() {
    manualForm_->ShowManual();
}

void TVertanForm::ShowCases() {
    casesForm_->show();
    casesForm_->raise();
    casesForm_->activateWindow();
}

void TVertanForm::PollCases() {
    Call([](Session& s) { s.PollCaseChecks(); });
}

void TVertanForm::ShowSelection() {
    selectionForm_->show();
    selectionForm_->raise();
    selectionForm_->activateWindow();
}

void TVertanForm::ShowDiagrams() {
    diagramsForm_->show();
    diagramsForm_->raise();
    diagramsForm_->activateWindow();
}

void TVertanForm::ShowAbout() {
    aboutForm_->show();
    aboutForm_->raise();
    aboutForm_->activateWindow();
}

}  // namespace vertan::ui
