// The manual window's ways about the PDF: its contents (the PDF's outline), a search listing
// the places found, and the zoom. Its widgets belong to the window; it keeps them working.
#pragma once

#include <QObject>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPdfBookmarkModel;
class QPdfDocument;
class QPdfSearchModel;
class QPdfView;
class QTreeView;
class QWidget;

namespace vertan::ui {

class ManualNavigation : public QObject {
    Q_OBJECT

  public:
    ManualNavigation(QPdfDocument* document, QPdfView* view, QWidget* window);

    // The search and zoom row, to go above the pages.
    QHBoxLayout* toolRow() const { return toolRow_; }
    // The contents with the places found under them, to go beside the pages.
    QWidget* contents() const { return side_; }

  private:
    void BuildToolRow(QWidget* window);
    void BuildContents(QWidget* window, QPdfDocument* document);
    void OpenBookmark(const QModelIndex& index);
    void OpenResult(const QModelIndex& index);
    void Search(const QString& text);
    void ShowFound();
    void Zoom(double factor);

    QPdfView* view_;
    QHBoxLayout* toolRow_ = nullptr;
    QWidget* side_ = nullptr;
    QPdfBookmarkModel* bookmarks_ = nullptr;
    QTreeView* contents_ = nullptr;
    QPdfSearchModel* results_ = nullptr;
    QListView* resultList_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* found_ = nullptr;
};

}  // namespace vertan::ui
