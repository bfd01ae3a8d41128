// TManualForm, "Руководство пользователя": the PDF user manual in a resizable window, with its
// contents (the PDF's outline), a search and the zoom; or a message in place of the pages when
// the file is missing or unreadable.
#pragma once

#include <QWidget>
#include <string>

#include "util/program_version.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPdfBookmarkModel;
class QPdfDocument;
class QPdfSearchModel;
class QPdfView;
class QStackedWidget;
class QTreeView;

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
    QHBoxLayout* BuildToolRow();
    QWidget* BuildContents();
    void OpenBookmark(const QModelIndex& index);
    void OpenResult(const QModelIndex& index);
    void Search(const QString& text);
    void ShowFound();
    void Zoom(double factor);

    QStackedWidget* pages_ = nullptr;
    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    QLabel* missing_ = nullptr;
    QPdfBookmarkModel* bookmarks_ = nullptr;
    QTreeView* contents_ = nullptr;
    QPdfSearchModel* results_ = nullptr;
    QListView* resultList_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* found_ = nullptr;
    bool loaded_ = false;
};

}  // namespace vertan::ui
