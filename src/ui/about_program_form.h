// TAboutProgramForm, "О программе": what the program is, its version line (from the time
// stamp of the running program's file, recomputed every time the box is shown), the maker and
// two links.
#pragma once

#include <QDialog>

class QLabel;

namespace vertan::ui {

// The version line of the file at `path`; empty when the file cannot be found.
QString VersionLineOf(const QString& path);

class TAboutProgramForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutProgramForm(QWidget* parent);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* version_ = nullptr;
    QLabel* webLink_ = nullptr;
    QLabel* mailLink_ = nullptr;
};

}  // namespace vertan::ui
