// TManualForm, "Руководство пользователя": the PDF user manual in a resizable window, or a
// message in its place when the file is missing or unreadable. A build without Qt Pdf (the
// Windows one) shows in its place an offer to open the manual in the system's PDF viewer.
#pragma once

#include <QWidget>
#include <string>

#include "util/program_version.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QStackedWidget;

namespace vertan::ui {

inline const std::string kManualFileName =
    "Руководство Пользователя Вертан v." + kProgramVersion + ".pdf";

// The manual's path: next to the program first, then in the installed data folder (on Windows,
// where the installer puts it beside the program, the program's folder only). Empty when it is
// in none.
QString FindManual();

class TManualForm : public QWidget {
    Q_OBJECT

  public:
    explicit TManualForm(QWidget* parent);

    // Loads the manual (again, if it was missing before) and brings the window forward.
    void ShowManual();

    bool manualLoaded() const { return loaded_; }

  private:
    void ShowMissing(const QString& text);
    void OpenInViewer();

    QStackedWidget* pages_ = nullptr;
    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    QWidget* outside_ = nullptr;  // the offer to open the file in the system's viewer
    QLabel* missing_ = nullptr;
    QString path_;
    bool loaded_ = false;
};

}  // namespace vertan::ui
