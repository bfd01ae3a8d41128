#include "ui/manual_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/program_font.h"

namespace vertan::ui {

QString FindManual() {
    const QString name = QString::fromStdString(kManualFileName);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString folders[] = {programFolder.path(),
                               programFolder.filePath(QStringLiteral(VERTAN_DATA_DIR_FROM_BIN)),
                               QString::fromUtf8(VERTAN_DATA_DIR)};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

TManualForm::TManualForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TManualForm"));
    setWindowTitle(QStringLiteral("Руководство пользователя"));
    setFont(ProgramFont());
    resize(861, 637);

    pages_ = new QStackedWidget(this);
    document_ = new QPdfDocument(this);
    view_ = new QPdfView(pages_);
    view_->setObjectName(QStringLiteral("ManualView"));
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setDocument(document_);
    missing_ = new QLabel(pages_);
    missing_->setObjectName(QStringLiteral("ManualMissing"));
    missing_->setAlignment(Qt::AlignCenter);
    missing_->setWordWrap(true);
    missing_->setMargin(24);
    pages_->addWidget(view_);
    pages_->addWidget(missing_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(BuildToolRow());
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(BuildContents());
    split->addWidget(pages_);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 641});
    layout->addWidget(split, 1);
}

// Search and zoom above the pages.
QHBoxLayout* TManualForm::BuildToolRow() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 4, 6, 2);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("ManualSearch"));
    search_->setPlaceholderText(QStringLiteral("Найти в руководстве"));
    search_->setClearButtonEnabled(true);
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("ManualFound"));
    row->addWidget(new QLabel(QStringLiteral("Найти:"), this));
    row->addWidget(search_, 1);
    row->addWidget(found_);
    row->addSpacing(12);
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        double factor;  // 0: fit the width
    } zooms[] = {{"ManualZoomOut", "−", "Уменьшить (Ctrl+−)", 1 / 1.25},
                 {"ManualZoomIn", "+", "Увеличить (Ctrl++)", 1.25},
                 {"ManualFitWidth", "По ширине", "По ширине окна", 0}};
    for (const auto& zoom : zooms) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(zoom.name));
        button->setText(QString::fromUtf8(zoom.caption));
        button->setToolTip(QString::fromUtf8(zoom.tip));
        connect(button, &QToolButton::clicked, this,
                [this, factor = zoom.factor] { Zoom(factor); });
        row->addWidget(button);
    }
    const struct {
        QKeySequence keys;
        double factor;
    } keys[] = {{QKeySequence::ZoomIn, 1.25}, {QKeySequence::ZoomOut, 1 / 1.25}};
    for (const auto& key : keys) {
        auto* action = new QAction(this);
        action->setShortcut(key.keys);
        connect(action, &QAction::triggered, this, [this, factor = key.factor] { Zoom(factor); });
        addAction(action);
    }
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, search_, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    addAction(find);
    return row;
}

// The contents from the PDF's outline and, under it, the places the search found; a click on
// either opens its page.
QWidget* TManualForm::BuildContents() {
    bookmarks_ = new QPdfBookmarkModel(this);
    bookmarks_->setDocument(document_);
    contents_ = new QTreeView(this);
    contents_->setObjectName(QStringLiteral("ManualContents"));
    contents_->setModel(bookmarks_);
    contents_->setHeaderHidden(true);
    connect(contents_, &QTreeView::activated, this, &TManualForm::OpenBookmark);
    connect(contents_, &QTreeView::clicked, this, &TManualForm::OpenBookmark);

    results_ = new QPdfSearchModel(this);
    results_->setDocument(document_);
    resultList_ = new QListView(this);
    resultList_->setObjectName(QStringLiteral("ManualResults"));
    resultList_->setModel(results_);
    resultList_->hide();
    connect(resultList_, &QListView::activated, this, &TManualForm::OpenResult);
    connect(resultList_, &QListView::clicked, this, &TManualForm::OpenResult);
    connect(search_, &QLineEdit::textChanged, this, &TManualForm::Search);
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (results_->rowCount({}) > 0) OpenResult(results_->index(0));
    });
    connect(results_, &QAbstractItemModel::modelReset, this, &TManualForm::ShowFound);
    connect(results_, &QAbstractItemModel::rowsInserted, this, &TManualForm::ShowFound);

    auto* side = new QSplitter(Qt::Vertical, this);
    side->addWidget(contents_);
    side->addWidget(resultList_);
    return side;
}

void TManualForm::OpenBookmark(const QModelIndex& index) {
    const int page = index.data(int(QPdfBookmarkModel::Role::Page)).toInt();
    const QPointF at = index.data(int(QPdfBookmarkModel::Role::Location)).toPointF();
    view_->pageNavigator()->jump(page, at, 0);
}

void TManualForm::OpenResult(const QModelIndex& index) {
    const QPdfLink found = results_->resultAtIndex(index.row());
    if (found.isValid()) view_->pageNavigator()->jump(found);
}

void TManualForm::Search(const QString& text) {
    results_->setSearchString(text.trimmed());
    resultList_->setVisible(!text.trimmed().isEmpty());
    ShowFound();
}

void TManualForm::ShowFound() {
    const int count = results_->rowCount({});
    found_->setText(search_->text().trimmed().isEmpty() ? QString()
                    : count == 0                        ? QStringLiteral("не найдено")
                                 : QStringLiteral("найдено: %1").arg(count));
}

// `factor` 0 fits the page to the window's width; otherwise the zoom is multiplied by it.
void TManualForm::Zoom(double factor) {
    if (factor == 0) {
        view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        return;
    }
    const double now = view_->zoomFactor();
    view_->setZoomMode(QPdfView::ZoomMode::Custom);
    view_->setZoomFactor(std::clamp(now * factor, 0.25, 6.0));
}

void TManualForm::ShowManual() {
    if (!loaded_) {
        const QString path = FindManual();
        if (path.isEmpty()) {
            ShowMissing(QStringLiteral("Руководство пользователя не найдено: файла «%1» нет ни в "
                                       "папке программы (%2), ни в папке данных (%3).")
                            .arg(QString::fromStdString(kManualFileName),
                                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                                 QString::fromUtf8(VERTAN_DATA_DIR)));
        } else if (document_->load(path) != QPdfDocument::Error::None) {
            ShowMissing(QStringLiteral("Не удалось открыть руководство пользователя «%1».")
                            .arg(QDir::toNativeSeparators(path)));
        } else {
            loaded_ = true;
            pages_->setCurrentWidget(view_);
        }
    }
    show();
    raise();
    activateWindow();
}

void TManualForm::ShowMissing(const QString& text) {
    missing_->setText(text);
    pages_->setCurrentWidget(missing_);
}

}  // namespace vertan::ui
