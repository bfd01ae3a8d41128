/*
 * Gives a PDF view its contents tree, text search and zoom by wiring Qt's PDF models to widgets.
 * The tool row must be built before the side panel, because BuildContents connects to the search
 * box that BuildToolRow creates. Typed text goes through Search to the search model, whose signals
 * bring ShowFound to update the count. Bookmarks and search hits both move the view through its
 * page navigator. The zoom is kept in the view itself, so buttons and shortcuts work on the same
 * value.
 */
#include "ui/manual_navigation.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSearchModel>
#include <QPdfView>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

namespace vertan::ui {

// The window becomes the QObject parent and deletes this object with itself. The view is only
// borrowed and must live as long as the controls can be used.
ManualNavigation::ManualNavigation(QPdfDocument* document, QPdfView* view, QWidget* window)
    : QObject(window), view_(view) {
    BuildToolRow(window);
    BuildContents(window, document);
}

// Search and zoom above the pages.
void ManualNavigation::BuildToolRow(QWidget* window) {
    // The layout has no parent until the caller puts it into the window's layout; its widgets are
    // children of the window from the start.
    auto* row = toolRow_ = new QHBoxLayout;
    row->setContentsMargins(6, 4, 6, 2);
    search_ = new QLineEdit(window);
    search_->setObjectName(QStringLiteral("ManualSearch"));
    search_->setPlaceholderText(QStringLiteral("Найти в руководстве"));
    search_->setClearButtonEnabled(true);
    found_ = new QLabel(window);
    found_->setObjectName(QStringLiteral("ManualFound"));
    row->addWidget(new QLabel(QStringLiteral("Найти:"), window));
    // Stretch 1 gives the search box the spare width of the row.
    row->addWidget(search_, 1);
    row->addWidget(found_);
    row->addSpacing(12);
    // The two factors are inverses, so one step in and one step out cancel: 1.0 × 1.25 = 1.25,
    // then 1.25 × 0.8 = 1.0, as long as Zoom does not hit a limit.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        double factor;  // 0: fit the width
    } zooms[] = {{"ManualZoomOut", "−", "Уменьшить (Ctrl+−)", 1 / 1.25},
                 {"ManualZoomIn", "+", "Увеличить (Ctrl++)", 1.25},
                 {"ManualFitWidth", "По ширине", "По ширине окна", 0}};
    for (const auto& zoom : zooms) {
        auto* button = new QToolButton(window);
        button->setObjectName(QString::fromLatin1(zoom.name));
        button->setText(QString::fromUtf8(zoom.caption));
        button->setToolTip(QString::fromUtf8(zoom.tip));
        // The factor is captured by value because the zooms table is gone by the time a button is
        // clicked.
        connect(button, &QToolButton::clicked, this,
                [this, factor = zoom.factor] { Zoom(factor); });
        row->addWidget(button);
    }
    const struct {
        QKeySequence keys;
        double factor;
    } keys[] = {{QKeySequence::ZoomIn, 1.25}, {QKeySequence::ZoomOut, 1 / 1.25}};
    for (const auto& key : keys) {
        auto* action = new QAction(window);
        action->setShortcut(key.keys);
        connect(action, &QAction::triggered, this, [this, factor = key.factor] { Zoom(factor); });
        // The action sits in no menu or tool bar; adding it to the window is what makes its
        // shortcut work.
        window->addAction(action);
    }
    auto* find = new QAction(window);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, search_, [this] {
        search_->setFocus();
        // With the old text selected, the next key typed replaces it.
        search_->selectAll();
    });
    window->addAction(find);
}

// The contents from the PDF's outline and, under it, the places the search found; a click on
// either opens its page.
void ManualNavigation::BuildContents(QWidget* window, QPdfDocument* document) {
    bookmarks_ = new QPdfBookmarkModel(this);
    bookmarks_->setDocument(document);
    contents_ = new QTreeView(window);
    contents_->setObjectName(QStringLiteral("ManualContents"));
    contents_->setModel(bookmarks_);
    contents_->setHeaderHidden(true);
    // activated covers the keyboard, clicked a single click. Where the platform also activates on
    // a single click both fire, and the second jump repeats the same target.
    connect(contents_, &QTreeView::activated, this, &ManualNavigation::OpenBookmark);
    connect(contents_, &QTreeView::clicked, this, &ManualNavigation::OpenBookmark);

    results_ = new QPdfSearchModel(this);
    results_->setDocument(document);
    resultList_ = new QListView(window);
    resultList_->setObjectName(QStringLiteral("ManualResults"));
    resultList_->setModel(results_);
    resultList_->hide();
    connect(resultList_, &QListView::activated, this, &ManualNavigation::OpenResult);
    connect(resultList_, &QListView::clicked, this, &ManualNavigation::OpenResult);
    connect(search_, &QLineEdit::textChanged, this, &ManualNavigation::Search);
    // Enter opens the first hit; with an empty list it does nothing.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (results_->rowCount({}) > 0) OpenResult(results_->index(0));
    });
    // Hits can arrive after Search has returned, so the count is renewed whenever the model is
    // reset or gains rows.
    connect(results_, &QAbstractItemModel::modelReset, this, &ManualNavigation::ShowFound);
    connect(results_, &QAbstractItemModel::rowsInserted, this, &ManualNavigation::ShowFound);

    auto* side = new QSplitter(Qt::Vertical, window);
    side->addWidget(contents_);
    side->addWidget(resultList_);
    // contents() hands out this splitter with both lists, not the tree contents_ alone.
    side_ = side;
}

void ManualNavigation::OpenBookmark(const QModelIndex& index) {
    const int page = index.data(int(QPdfBookmarkModel::Role::Page)).toInt();
    const QPointF at = index.data(int(QPdfBookmarkModel::Role::Location)).toPointF();
    // Zoom 0 tells the navigator to keep the current zoom.
    view_->pageNavigator()->jump(page, at, 0);
}

void ManualNavigation::OpenResult(const QModelIndex& index) {
    const QPdfLink found = results_->resultAtIndex(index.row());
    // A row that no longer has a result behind it gives an invalid link, and the view stays where
    // it is.
    if (found.isValid()) view_->pageNavigator()->jump(found);
}

// Spaces at the ends are ignored, so a text of spaces alone counts as empty: it clears the search
// and hides the list. ShowFound is called directly as well, so the label is renewed even if the
// model sends no signal.
void ManualNavigation::Search(const QString& text) {
    results_->setSearchString(text.trimmed());
    resultList_->setVisible(!text.trimmed().isEmpty());
    ShowFound();
}

void ManualNavigation::ShowFound() {
    const int count = results_->rowCount({});
    found_->setText(search_->text().trimmed().isEmpty() ? QString()
                    : count == 0                        ? QStringLiteral("не найдено")
                                 : QStringLiteral("найдено: %1").arg(count));
}

// `factor` 0 fits the page to the window's width; otherwise the zoom is multiplied by it.
void ManualNavigation::Zoom(double factor) {
    // Exact comparison is enough, since 0 comes as a literal from the zooms table and is never
    // computed.
    if (factor == 0) {
        view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        return;
    }
    const double now = view_->zoomFactor();
    view_->setZoomMode(QPdfView::ZoomMode::Custom);
    // The result is held between 0.25 and 6: from 5.0 a step in gives 6.25 and becomes 6.0, from
    // 0.3 a step out gives 0.24 and becomes 0.25.
    view_->setZoomFactor(std::clamp(now * factor, 0.25, 6.0));
}

}  // namespace vertan::ui
