// TManualForm, "Руководство пользователя": the PDF user manual in a resizable window, with its
// contents (the PDF's outline), a search and the zoom; or a message in place of the pages when
// the file is missing or unreadable.
#pragma once

#include <QWidget>
#include <string>

#include "util/program_version.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedWidget;

namespace vertan::ui {

inline const std::string kManualFileName =
    "Руководство Пользователя Вертан v." + kProgramVersion + ".pdf";

// The manual's path: next to the program first, then in the installed data folder. Empty when
// it is in neither.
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

    QStackedWidget* pages_ = nullptr;
    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    QLabel* missing_ = nullptr;
    bool loaded_ = false;
};

}  // namespace vertan::ui
