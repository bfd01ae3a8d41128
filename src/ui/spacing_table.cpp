/*
 * Fills a two-row grid from a given state and reports what the user does in it through three
 * signals. ShowState writes texts and flags with the table's signals blocked, so a refresh does
 * not come back as an edit. Enter and the pointer leaving both go through CommitOpenEditor first,
 * so cellEdited with the typed text goes out before enterPressed or pointerLeft.
 */
#include "ui/spacing_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace vertan::ui {
namespace {

constexpr int kRowHeight = 20;
constexpr int kCaptionColumnWidth = 62;
constexpr int kValueColumnWidth = 64;

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

SpacingTable::SpacingTable(QWidget* parent) : QTableWidget(2, 2, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setMinimumSectionSize(kCaptionColumnWidth);
    horizontalHeader()->setDefaultSectionSize(kValueColumnWidth);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // itemChanged also fires for changes made by code, which is why ShowState blocks signals while
    // it writes. Header row changes are dropped here.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->row() == 1) emit cellEdited(item->column(), item->text());
    });
}

void SpacingTable::ShowState(const GridState& state) {
    const QSignalBlocker blocker(this);
    if (columnCount() != state.columns) setColumnCount(state.columns);
    for (int column = 0; column < state.columns; ++column) {
        setColumnWidth(column, column == 0 ? kCaptionColumnWidth : kValueColumnWidth);
        for (int row = 0; row < 2; ++row) {
            // The header row and the caption column stay read-only even when the state is
            // editable.
            const bool editable = state.editable && row == 1 && column > 0;
            SetCell(column, row, QString::fromStdString(state.Cell(column, row)), editable);
        }
    }
    for (int row = 0; row < 2; ++row) setRowHeight(row, kRowHeight);
}

void SpacingTable::SetCell(int column, int row, const QString& text, bool editable) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        if (row == 0) cell->setBackground(palette().button());
        setItem(row, column, cell);
    }
    // Only differences are written, so showing an unchanged state leaves the item alone.
    if (cell->text() != text) cell->setText(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) flags |= Qt::ItemIsEditable;
    if (cell->flags() != flags) cell->setFlags(flags);
}

void SpacingTable::CommitOpenEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    // Only row 1 is searched because ShowState makes no other row editable.
    for (int column = 0; column < columnCount(); ++column) {
        QWidget* editor = indexWidget(model()->index(1, column));
        if (!editor) continue;
        // The commit must come before the close, since closing an editor does not store its text.
        // NoHint keeps the view from opening the next cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        return;
    }
}

bool SpacingTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool started = QTableWidget::edit(index, trigger, event);
    // Installed after the delegate's own filter, so this one sees Enter first.
    if (started) {
        if (QWidget* editor = indexWidget(index)) editor->installEventFilter(this);
    }
    return started;
}

// Handles Enter typed in a cell editor; Enter on the grid itself goes to keyPressEvent. Returning
// true keeps the key from the delegate, which would otherwise commit and close the editor itself.
bool SpacingTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this && watched != viewport() && IsEnter(event)) {
        CommitOpenEditor();
        emit enterPressed();
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void SpacingTable::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        CommitOpenEditor();
        event->accept();
        emit enterPressed();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void SpacingTable::leaveEvent(QEvent* event) {
    QTableWidget::leaveEvent(event);
    // A grid hidden under the pointer gets a leave event too; the user did not leave it.
    if (!isVisible()) return;
    // Committing first lets a receiver of pointerLeft work with the text just typed.
    CommitOpenEditor();
    emit pointerLeft();
}

}  // namespace vertan::ui
