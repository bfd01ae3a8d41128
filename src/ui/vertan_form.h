// TVertanForm, the main window: every input of the column, the section picture, the check
// message, the results, the menu and the toolbar. It owns the session and the four other
// windows. Each widget event is forwarded to one session method; then every window shows the
// session's state again with the widgets' signals blocked.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "qtcanvas/qimage_canvas.h"
#include "session/session.h"
#include "ui/session_link.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace vertan::ui {

class QtPrompts;
class SpacingTable;
class TMaterialParamForm;
class TReportForm;
class TManualForm;
class TAboutProgramForm;
class TSelectionForm;
class TCasesForm;
class TDiagramsForm;
struct ControlPlace;

class TVertanForm : public QMainWindow {
    Q_OBJECT

  public:
    // `prompts` null: real message boxes and file dialogs. `separator`: the decimal separator
    // of the user's locale.
    explicit TVertanForm(Prompts* prompts, char separator, QWidget* parent = nullptr);
    ~TVertanForm() override;

    const Session& session() const { return session_; }
    // A project to open once start-up has run, as Open does without its dialog and question
    // (the program's command-line argument).
    void SetStartUpFile(const std::string& path) { startUpFile_ = path; }

    // Fits the window into a screen's available area: the design size wherever it fits;
    // otherwise as large as the area allows, with the client area scrolling inside.
    void FitToArea(const QRect& available);
    bool startedUp() const { return startedUp_; }

    TMaterialParamForm* materialForm() const { return materialForm_.get(); }
    TReportForm* reportForm() const { return reportForm_.get(); }
    TManualForm* manualForm() const { return manualForm_.get(); }
    TAboutProgramForm* aboutForm() const { return aboutForm_.get(); }
    TSelectionForm* selectionForm() const { return selectionForm_.get(); }
    TCasesForm* casesForm() const { return casesForm_.get(); }
    TDiagramsForm* diagramsForm() const { return diagramsForm_.get(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building (vertan_form_build.cpp).
    void BuildClientArea();
    void BuildTabChain(const QHash<QString, QWidget*>& byName);
    QWidget* BuildControl(const ControlPlace& place, QWidget* parent);
    // Each null for a kind of control it does not build.
    QWidget* BuildFrameControl(const ControlPlace& place, QWidget* parent);
    QWidget* BuildInputControl(const ControlPlace& place, QWidget* parent);
    QWidget* BuildShownControl(const ControlPlace& place, QWidget* parent);
    void BuildInput(const ControlPlace& place, QLineEdit* edit);
    void BuildList(const ControlPlace& place, QComboBox* list);
    void BuildRadio(const ControlPlace& place, QWidget* button, QWidget* group);
    void BuildCheck(const ControlPlace& place, QCheckBox* box);
    void BuildGrid(const ControlPlace& place, SpacingTable* grid);
    void BuildButton(const ControlPlace& place, QPushButton* button);
    void BuildCommands(QWidget* toolBar);

    // Commands.
    void StartUp();
    void ExitClick();
    void Call(const std::function<void(Session&)>& command) { link_.Call(command); }
    void ShowReport();
    void ShowMaterials();
    void ShowManual();
    void ShowAbout();
    void ShowSelection();
    void ShowCases();
    // Takes the load-case checks the worker threads finished (also retried while they run, in
    // case a take was dropped because another command was running).
    void PollCases();
    void ShowDiagrams();

    // Refresh (vertan_form_refresh.cpp).
    void Refresh();
    void RefreshTexts();
    void RefreshLists();
    void RefreshChoices();
    void RefreshResults();
    void RefreshCommands();
    void RefreshCases();
    void RefreshRecentProjects();
    void FillRecentProjectsMenu();

    std::unique_ptr<QtPrompts> ownPrompts_;
    Prompts& prompts_;
    QImageCanvas canvas_;
    Session session_;
    SessionLink link_;
    bool startedUp_ = false;
    bool startUpQueued_ = false;
    bool fittedInFrame_ = false;  // fitted again once the window manager's frame was known
    bool closeAgreed_ = false;    // "Выход" has asked and may close without asking again
    std::string startUpFile_;

    std::array<QLineEdit*, kTextBoxCount> texts_{};
    std::array<QComboBox*, kListBoxCount> lists_{};
    std::array<QButtonGroup*, 3> radios_{};
    std::array<QCheckBox*, 3> checks_{};
    std::array<SpacingTable*, 2> grids_{};
    std::array<QLabel*, 2> notes_{};
    std::array<QLineEdit*, 10> results_{};
    QLineEdit* kmax_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLineEdit* deformation_ = nullptr;  // ED_kndm
    QLabel* governing_ = nullptr;
    QTimer* casePoll_ = nullptr;
    QLabel* picture_ = nullptr;
    QGroupBox* matrixGroup_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* reportButton_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* reportAction_ = nullptr;
    QAction* calculateAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::vector<std::string> storedRecent_;  // «Последние проекты» as the settings hold it
    std::string storedFolder_;               // the file dialogs' folder as the settings hold it

    // Created after the main window's own widgets, in this order.
    std::unique_ptr<TMaterialParamForm> materialForm_;
    std::unique_ptr<TReportForm> reportForm_;
    std::unique_ptr<TManualForm> manualForm_;
    std::unique_ptr<TAboutProgramForm> aboutForm_;
    std::unique_ptr<TSelectionForm> selectionForm_;
    std::unique_ptr<TCasesForm> casesForm_;
    std::unique_ptr<TDiagramsForm> diagramsForm_;
};

}  // namespace vertan::ui
