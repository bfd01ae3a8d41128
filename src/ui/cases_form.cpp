/*
 * Builds the window of load cases and turns its buttons, keys and cell edits into calls on the
 * session through the link. The table view looks at CaseSortFilter, which looks at CaseTableModel,
 * so a row number taken from the view must pass through TableRow before it reaches the session,
 * and through SelectRows on the way back. Actions do not update the widgets themselves: the link's
 * changed signal runs Refresh, which sets them from the session's state. The row commands share
 * one pattern: SelectedRows gives a block, the session changes it, and SelectRows selects the
 * outcome.
 */
#include "ui/cases_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

#include "project/file_access.h"
#include "project/text_file.h"
#include "session/case_summary.h"
#include "ui/case_import_dialog.h"
#include "ui/case_sort_filter.h"
#include "ui/case_table_model.h"
#include "ui/file_dialog_columns.h"
#include "util/utf8_path.h"

namespace vertan::ui {
namespace {

// Progress shows only for checks that take longer than this.
constexpr qint64 kQuietMs = 300;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The duration cell is picked from its two texts.
class DurationDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The view owns and deletes the editor; the parent keeps it inside the table's viewport.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        for (const std::string& text : kCaseDurationTexts) box->addItem(Q(text));
        return box;
    }
    // The box is not editable, so setCurrentText picks the entry with the same text; if no entry
    // matches, the first one stays chosen.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    // The model passed in is the one the view shows, the sort filter, which maps the index and
    // forwards the text to CaseTableModel::setData.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

// Made without a parent; the button gets one when the layout it is put in is installed on the
// window.
QPushButton* Button(const char* text, const char* tip) {
    auto* b = new QPushButton(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(tip));
    return b;
}

}  // namespace

// Qt::Window makes this a window of its own even when it has a parent.
TCasesForm::TCasesForm(SessionLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window), link_(link) {
    setObjectName(QStringLiteral("TCasesForm"));
    setWindowTitle(QStringLiteral("Сочетания нагрузок"));
    resize(900, 560);

    // Must come before BuildTableOptions, which connects its check box to shown_.
    BuildTable();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildEditButtons());
    layout->addLayout(BuildTableOptions());
    layout->addWidget(table_, 1);
    layout->addLayout(BuildCheckRow());
    AddShortcuts();

    // Connected after the widgets are built, because Refresh uses the buttons, labels and progress
    // bar without testing them for null.
    connect(&link_, &SessionLink::changed, this, &TCasesForm::Refresh);
    Refresh();
}

void TCasesForm::BuildTable() {
    model_ = new CaseTableModel(link_, this);
    shown_ = new CaseSortFilter(this);
    shown_->setSourceModel(model_);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("CaseTable"));
    table_->setModel(shown_);
    // A click on a heading sorts the view by that column; the table keeps its own order.
    table_->setSortingEnabled(true);
    // Opens in the table's own order, by ascending number.
    table_->sortByColumn(kCaseNumberColumn, Qt::AscendingOrder);
    // The shift by one skips the number column, which CaseColumn lacks. The view does not take
    // ownership of a delegate, so the table is made its parent to have it deleted.
    table_->setItemDelegateForColumn(1 + static_cast<int>(CaseColumn::Duration),
                                     new DurationDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    const int widths[kCaseTableColumns] = {50, 150, 80, 80, 80, 130, 60, 200, 70, 200};
    for (int c = 0; c < kCaseTableColumns; ++c) table_->setColumnWidth(c, widths[c]);
    // A double click on an editable cell already opens its editor, so only the number and result
    // columns send the row to the main window.
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!(index.flags() & Qt::ItemIsEditable)) ToMainWindow(TableRow(index));
    });
}

// Adding, removing and moving rows; undo and redo.
QHBoxLayout* TCasesForm::BuildEditButtons() {
    auto* add = Button("Добавить", "Новая строка в конце таблицы с нагрузками главного окна (Ins)");
    auto* insert = Button("Вставить", "Новая строка перед выделенной с нагрузками главного окна");
    auto* duplicate = Button("Дублировать", "Копии выделенных строк после них (Ctrl+D)");
    auto* remove = Button("Удалить", "Удалить выделенные строки (Ctrl+Del)");
    auto* up = Button("Вверх", "Переместить выделенные строки вверх (Ctrl+↑)");
    auto* down = Button("Вниз", "Переместить выделенные строки вниз (Ctrl+↓)");
    // Undo and redo are kept as members, unlike the other buttons here, because Refresh enables
    // them by what the session can undo or redo.
    undo_ = Button("Отменить", "Отменить изменение таблицы (Ctrl+Z)");
    undo_->setObjectName(QStringLiteral("CaseUndo"));
    redo_ = Button("Повторить", "Повторить отменённое изменение таблицы (Ctrl+Y)");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, insert, duplicate, remove, up, down}) buttons->addWidget(b);
    buttons->addSpacing(12);
    buttons->addWidget(undo_);
    buttons->addWidget(redo_);
    buttons->addStretch(1);

    connect(add, &QPushButton::clicked, this, &TCasesForm::AddRows);
    connect(insert, &QPushButton::clicked, this, &TCasesForm::InsertRows);
    connect(duplicate, &QPushButton::clicked, this, &TCasesForm::DuplicateRows);
    connect(remove, &QPushButton::clicked, this, &TCasesForm::DeleteRows);
    connect(up, &QPushButton::clicked, this, [this] { MoveRows(true); });
    connect(down, &QPushButton::clicked, this, [this] { MoveRows(false); });
    connect(undo_, &QPushButton::clicked, this,
            [this] { link_.Call([](Session& s) { s.CaseUndo(); }); });
    connect(redo_, &QPushButton::clicked, this,
            [this] { link_.Call([](Session& s) { s.CaseRedo(); }); });
    return buttons;
}

// The sign rule, the filter, import, export and the row into the main window.
QHBoxLayout* TCasesForm::BuildTableOptions() {
    auto* import = Button("Импорт...", "Прочитать сочетания из файла CSV или текстового файла");
    auto* exportButton = Button("Экспорт...", "Записать таблицу с результатами в файл CSV");
    auto* toMain = Button("В главное окно",
                          "Перенести N, My, Mz и длительность выделенной строки в главное окно "
                          "(или двойной щелчок по номеру, kmax или выводу)");
    signs_ = new QComboBox;
    signs_->setObjectName(QStringLiteral("CaseSigns"));
    for (const std::string& text : kCaseSignsTexts) signs_->addItem(Q(text));
    signs_->setToolTip(QStringLiteral(
        "Как читать знак N. Когда сжатие задано со знаком, строка с растяжением не проверяется"));
    auto* second = new QHBoxLayout;
    second->addWidget(new QLabel(QStringLiteral("Знак продольной силы:")));
    second->addWidget(signs_);
    onlyNotEnsured_ = new QCheckBox(QStringLiteral("только не обеспеченные"));
    onlyNotEnsured_->setObjectName(QStringLiteral("CaseOnlyNotEnsured"));
    onlyNotEnsured_->setToolTip(QStringLiteral(
        "Показывать только сочетания, по которым прочность не обеспечена или не проверена"));
    second->addSpacing(12);
    second->addWidget(onlyNotEnsured_);
    second->addStretch(1);
    second->addWidget(import);
    second->addWidget(exportButton);
    second->addWidget(toMain);

    connect(import, &QPushButton::clicked, this, &TCasesForm::Import);
    connect(exportButton, &QPushButton::clicked, this, &TCasesForm::Export);
    // With no current cell TableRow gives -1, which ToMainWindow ignores.
    connect(toMain, &QPushButton::clicked, this,
            [this] { ToMainWindow(TableRow(table_->currentIndex())); });
    // Goes straight to the filter: hiding rows is a matter of the view and changes nothing in the
    // session.
    connect(onlyNotEnsured_, &QCheckBox::toggled, shown_, &CaseSortFilter::ShowOnlyNotEnsured);
    // activated comes from the user's picks only, not from the index that Refresh sets. The
    // position is cast to CaseSigns, so the texts in kCaseSignsTexts must stand in the order of
    // the enum's values.
    connect(signs_, &QComboBox::activated, this, [this](int position) {
        link_.Call([position](Session& s) { s.CaseSignsPicked(CaseSigns(position)); });
    });
    return second;
}

// How the check of the rows goes, with its progress, cancel and check again.
QHBoxLayout* TCasesForm::BuildCheckRow() {
    // These widgets are filled, shown and hidden by Refresh; here they are only made and
    // connected.
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("CaseStatus"));
    status_->setWordWrap(true);
    progress_ = new QProgressBar;
    cancel_ = Button("Прервать", "Остановить проверку сочетаний");
    recheck_ = Button("Проверить", "Проверить сочетания, оставшиеся без результата");
    auto* run = new QHBoxLayout;
    run->addWidget(status_, 1);
    run->addWidget(progress_);
    run->addWidget(cancel_);
    run->addWidget(recheck_);

    connect(cancel_, &QPushButton::clicked, this,
            [this] { link_.Call([](Session& s) { s.CancelCaseChecks(); }); });
    connect(recheck_, &QPushButton::clicked, this,
            [this] { link_.Call([](Session& s) { s.RecheckCases(); }); });
    return run;
}

void TCasesForm::AddShortcuts() {
    const struct {
        QKeySequence keys;
        std::function<void()> run;
    } shortcuts[] = {
        {QKeySequence::Copy, [this] { Copy(); }},
        {QKeySequence::Paste, [this] { Paste(); }},
        {QKeySequence::Undo, [this] { link_.Call([](Session& s) { s.CaseUndo(); }); }},
        {QKeySequence(QStringLiteral("Ctrl+Y")),
         [this] { link_.Call([](Session& s) { s.CaseRedo(); }); }},
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
         [this] { link_.Call([](Session& s) { s.CaseRedo(); }); }},
        {QKeySequence(Qt::Key_Insert), [this] { AddRows(); }},
        {QKeySequence(QStringLiteral("Ctrl+D")), [this] { DuplicateRows(); }},
        {QKeySequence(QStringLiteral("Ctrl+Del")), [this] { DeleteRows(); }},
        {QKeySequence(QStringLiteral("Ctrl+Up")), [this] { MoveRows(true); }},
        {QKeySequence(QStringLiteral("Ctrl+Down")), [this] { MoveRows(false); }},
    };
    for (const auto& s : shortcuts) {
        auto* action = new QAction(this);
        action->setShortcut(s.keys);
        // The keys act while the focus is in this window or one of its children, so the same keys
        // in another window, such as Ctrl+Z, keep their meaning there.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // connect keeps its own copy of the function, so it outlives the local array.
        connect(action, &QAction::triggered, this, s.run);
        addAction(action);
    }
}

// Turns a cell of the view into its row in the session's table. Sorted by kmax, the top line may
// be table row 4, and 4 is what the session must be given. An invalid index gives -1.
int TCasesForm::TableRow(const QModelIndex& shown) const {
    return shown.isValid() ? shown_->mapToSource(shown).row() : -1;
}

// Gives the first table row and the number of rows, with a count of 0 when there is nothing to act
// on. With table rows 2 and 5 selected it returns {2, 4}, so rows 3 and 4 belong to the block too,
// wherever the sorted view shows them.
std::pair<std::size_t, std::size_t> TCasesForm::SelectedRows() const {
    std::set<int> rows;
    // There is one index per selected cell; the set folds the cells of a row into one entry and
    // keeps the rows in order for the two ends of the block.
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
        rows.insert(TableRow(index));
    // A current cell without a selection still names a row, so the commands work on it.
    if (rows.empty() && table_->currentIndex().isValid())
        rows.insert(TableRow(table_->currentIndex()));
    if (rows.empty()) return {0, 0};
    // A scattered selection acts on the block from its first to its last row.
    return {static_cast<std::size_t>(*rows.begin()),
            static_cast<std::size_t>(*rows.rbegin() - *rows.begin() + 1)};
}

// Takes table rows, not lines of the view, and is called after the session has changed them. A
// count of 0 or a first row past the end leaves the selection as it is.
void TCasesForm::SelectRows(std::size_t first, std::size_t count) {
    if (count == 0 || first >= link_.session().cases().rows.size()) return;
    // Rows next to each other in the table may lie apart in a sorted view.
    QItemSelection rows;
    for (std::size_t row = first; row < first + count; ++row) {
        const QModelIndex left = shown_->mapFromSource(model_->index(static_cast<int>(row), 0));
        if (!left.isValid()) continue;  // filtered out
        rows.select(left, left.siblingAtColumn(kCaseTableColumns - 1));
    }
    // The current cell is set before the selection, since setCurrentIndex changes the selection
    // itself; ClearAndSelect then puts the whole block in its place. Column 1 is the name, so
    // typing starts there. If the filter hides the first row, the current cell is not moved.
    const QModelIndex current = shown_->mapFromSource(model_->index(static_cast<int>(first), 1));
    if (current.isValid()) table_->setCurrentIndex(current);
    table_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void TCasesForm::AddRows() {
    // Read before the call: the old row count is the index the new row will get.
    const std::size_t at = link_.session().cases().rows.size();
    link_.Call([at](Session& s) { s.CaseRowsInserted(at, 1); });
    SelectRows(at, 1);
}

void TCasesForm::InsertRows() {
    const auto [first, count] = SelectedRows();
    // With nothing selected or current the new row goes to the top of the table.
    const std::size_t at = count ? first : 0;
    link_.Call([at](Session& s) { s.CaseRowsInserted(at, 1); });
    SelectRows(at, 1);
}

void TCasesForm::DeleteRows() {
    const auto [first, count] = SelectedRows();
    if (count == 0) return;
    link_.Call([first, count](Session& s) { s.CaseRowsDeleted(first, count); });
    // Selects the row that moved up into the gap, or the last one if the end was deleted: with 5
    // rows, deleting 3 and 4 leaves 3, and row 2 is selected. When the table becomes empty, the
    // subtraction wraps to a huge number, min keeps first, and SelectRows returns because that row
    // is past the end.
    SelectRows(std::min(first, link_.session().cases().rows.size() - 1), 1);
}

void TCasesForm::DuplicateRows() {
    const auto [first, count] = SelectedRows();
    if (count == 0) return;
    link_.Call([first, count](Session& s) { s.CaseRowsDuplicated(first, count); });
    // The copies follow the block, so duplicating rows 2 and 3 selects rows 4 and 5.
    SelectRows(first + count, count);
}

void TCasesForm::MoveRows(bool up) {
    const auto [first, count] = SelectedRows();
    if (count == 0) return;
    bool moved = false;
    // The answer is written through a reference and read on the next line, so Call must have run
    // the function by the time it returns.
    link_.Call([&](Session& s) { moved = s.CaseRowsMoved(first, count, up); });
    // Keeps the same rows selected so that the command can be repeated: rows 2 and 3 moved up are
    // now 1 and 2. Without a move the selection stays, and first - 1 is not computed for a block
    // at the top.
    if (moved) SelectRows(up ? first - 1 : first + 1, count);
}

// The selected cells as they are shown, as a rectangle of tab-separated lines.
void TCasesForm::Copy() {
    // Works in the view's coordinates, so the lines are copied in the order in which they are
    // sorted and filtered on screen.
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
    for (const QModelIndex& i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    // The grid spans the outermost selected cells, and cells inside it that are not selected stay
    // empty. Cells (2, 1) and (4, 3) alone give 3 lines of 3 cells, seven of them empty.
    std::vector<std::vector<std::string>> cells(bottom - top + 1,
                                                std::vector<std::string>(right - left + 1));
    for (const QModelIndex& i : selected)
        cells[i.row() - top][i.column() - left] = i.data(Qt::EditRole).toString().toStdString();
    QApplication::clipboard()->setText(Q(CellsToClipboard(cells)));
}

// Pasted at the current cell; on the number column the block starts at the name.
void TCasesForm::Paste() {
    const std::string text = QApplication::clipboard()->text().toStdString();
    if (text.empty()) return;
    const QModelIndex current = table_->currentIndex();
    // The target is a table row, even in a sorted view. Without a current cell the row is one past
    // the last and the column is the name, so the block starts below the table.
    const std::size_t row = current.isValid() ? static_cast<std::size_t>(TableRow(current))
                                              : link_.session().cases().rows.size();
    const int column = current.isValid() ? current.column() : 1;
    // The result columns take no input, so a paste there is refused with a beep and the session is
    // not called.
    if (column >= kCaseKmaxColumn) {
        QApplication::beep();
        return;
    }
    // Column 3, My, becomes CaseColumn 2. The number column would give -1, which max raises to 0,
    // the name.
    const auto first = CaseColumn(std::max(0, column - 1));
    link_.Call([&](Session& s) { s.CasePasted(row, first, text); });
}

// The file dialogs start in the folder of the program's last file dialog, and the folder chosen
// here is the next one's.
QString TCasesForm::LastFolder() const {
    return Q(link_.session().lastFolder());
}

// Takes the path of the chosen file and keeps its folder only.
void TCasesForm::RememberFolderOf(const QString& file) {
    const std::string folder = QFileInfo(file).absolutePath().toStdString();
    link_.Call([&folder](Session& s) { s.SetLastFolder(folder); });
}

void TCasesForm::Import() {
    const QString file =
        ChooseFileInRussian(this, false, QStringLiteral("Импорт сочетаний нагрузок"), LastFolder(),
                            QStringLiteral("Таблицы (*.csv *.txt *.tsv);;Все файлы (*)"));
    if (file.isEmpty()) return;
    // Done before the file is read, so the folder is remembered even if reading fails or the
    // import is then cancelled.
    RememberFolderOf(file);
    ImportFile(file.toStdString());
}

// The part of the import after the file is chosen, callable with a path alone. The table changes
// only if the dialog is accepted; a read error or a cancel leaves it as it was.
void TCasesForm::ImportFile(const std::string& utf8Path) {
    std::string bytes;
    try {
        // Reading is bounded by kMaxCaseFileSize, and a failure arrives as an exception whose text
        // is shown to the user.
        bytes = ReadFileBytes(PathFromUtf8(utf8Path), kMaxCaseFileSize);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Импорт"), Q(e.what()));
        return;
    }
    // Brings the main window's duration to the two values the dialog is given: 1 stays 1, and
    // every other value becomes 0.
    const int duration = link_.session().input().RG_time_nagruzki == 1 ? 1 : 0;
    CaseImportDialog dialog(std::move(bytes), duration, this, link_.session().cases().signs,
                            link_.session().separator());
    if (dialog.exec() != QDialog::Accepted) return;
    // import() returns a const reference into the dialog, so the rows are copied here; this copy
    // is then moved into the session.
    std::vector<LoadCase> rows = dialog.import().rows;
    const std::size_t unread = dialog.import().unreadRows;
    const bool replace = dialog.replace();
    const CaseSigns signs = dialog.signs();
    // Rows, replace or append, sign rule and unread count go in one call, so the session gets the
    // whole import at once.
    link_.Call([&](Session& s) { s.CasesImported(std::move(rows), replace, signs, unread); });
}

void TCasesForm::Export() {
    QString file = ChooseFileInRussian(this, true, QStringLiteral("Экспорт сочетаний нагрузок"),
                                       LastFolder(), QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty()) return;
    RememberFolderOf(file);
    // "loads" becomes "loads.csv" and "loads.txt" becomes "loads.txt.csv", while "loads.CSV" is
    // kept because the case of the letters is ignored.
    if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) file += QStringLiteral(".csv");
    link_.Call([&](Session& s) { s.CasesExported(file.toStdString()); });
}

void TCasesForm::ToMainWindow(int row) {
    // Callers pass TableRow's answer unchecked, so -1 for no row is dropped here, as is a row past
    // the end.
    if (row < 0 || row >= static_cast<int>(link_.session().cases().rows.size())) return;
    link_.Call([row](Session& s) { s.CaseToMainWindow(static_cast<std::size_t>(row)); });
}

// Sets every changing widget from the session. It runs once at the end of the constructor and then
// on each changed signal, so it must give the right picture from whatever state the widgets were
// in.
void TCasesForm::Refresh() {
    const Session& s = link_.session();
    model_->Refresh();
    {
        // The box is being made to follow the session here, so its signals are held back until the
        // end of the block and do not pass for a choice.
        const QSignalBlocker blocker(signs_);
        signs_->setCurrentIndex(static_cast<int>(s.cases().signs));
    }
    undo_->setEnabled(s.canUndoCases());
    redo_->setEnabled(s.canRedoCases());
    const CaseProgress progress = s.caseProgress();
    // An invalid timer means that no check was running at the last refresh. It is started once per
    // run; restarting it on each refresh would keep the elapsed time near zero, and the progress
    // would never show.
    if (!progress.computing) {
        computingFor_.invalidate();
    } else if (!computingFor_.isValid()) {
        computingFor_.start();
    }
    // The time is looked at only when a refresh comes: one at 250 ms still hides the bar and the
    // cancel button, one at 300 ms or later shows them. The running test comes first, so elapsed()
    // is not asked of an invalid timer.
    const bool slow = progress.computing && computingFor_.elapsed() >= kQuietMs;
    progress_->setVisible(slow);
    cancel_->setVisible(slow);
    if (slow) {
        progress_->setRange(0, static_cast<int>(progress.total));
        progress_->setValue(static_cast<int>(progress.done));
    }
    const CaseCheckState& checks = s.caseChecks();
    // Offered only after a cancelled check that left rows without a result, and not while a check
    // is running.
    recheck_->setVisible(!progress.computing && checks.cancelled && !checks.complete);
    const CaseSummary summary = SummarizeCases(s.cases(), checks, progress);
    // An empty table has nothing to sum up, so the line tells how to fill it instead.
    status_->setText(s.cases().rows.empty()
                         ? QStringLiteral("Таблица пуста: добавьте строки, вставьте их из "
                                          "электронной таблицы (Ctrl+V) или импортируйте файл.")
                         : Q(summary.line));
}

}  // namespace vertan::ui
