/*
 * Answers Qt's questions about the load cases straight from the session and keeps no copy of the
 * rows, so a cell is as current as the session at the moment it is read. What it does store is the
 * row count the views were last told, which Refresh compares with the live count to choose between
 * a reset and a repaint. An edit travels the other way, from setData through the link into the
 * session, and the views learn of its effect when Refresh is called.
 */
#include "ui/case_table_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "session/case_parts.h"

namespace vertan::ui {
namespace {

const char* const kHeaders[kCaseTableColumns] = {"№",        "Название",     "N, кН", "My, кН·м",
                                                 "Mz, кН·м", "Длительность", "kmax",  "Вывод"};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Tints that keep dark text readable; the «Вывод» cell says the same in words.
QColor RowTint(const CaseResult& r) {
    // The order of the tests matters: the Completed test below catches just those completed
    // results that are neither ensured nor failed.
    if (r.ensured()) return QColor(0xc6, 0xef, 0xce);
    if (r.failed()) return QColor(0xff, 0xc7, 0xce);
    if (r.outcome == CaseOutcome::Completed) return QColor(0xff, 0xeb, 0x9c);  // not valid
    return QColor(0xe4, 0xe4, 0xe4);                                           // not checked
}

}  // namespace

// Starts from the count the session has now, so a first Refresh with the same number of rows
// repaints cells instead of resetting the views.
CaseTableModel::CaseTableModel(SessionLink& link, QObject* parent)
    : QAbstractTableModel(parent), link_(link) {
    shownRows_ = rowCount();
}

// The live count, which may already differ from shownRows_ until Refresh runs. A valid parent
// gives 0 because the rows of a flat table have no children.
int CaseTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(link_.session().cases().rows.size());
}

int CaseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCaseTableColumns;
}

QVariant CaseTableModel::data(const QModelIndex& index, int role) const {
    const Session& s = link_.session();
    const auto row = static_cast<std::size_t>(index.row());
    // An invalid index has row -1, a huge number as size_t. The bound also covers a view asking
    // for a row that the session has since dropped.
    if (!index.isValid() || row >= s.cases().rows.size()) return {};
    const int column = index.column();
    const CaseCheckState& checks = s.caseChecks();
    // The results may be shorter than the table or hold empty entries; both cases count as a row
    // not checked yet.
    const std::optional<CaseResult>* result =
        row < checks.results.size() ? &checks.results[row] : nullptr;
    const bool checked = result && result->has_value();
    const bool governing = checks.governing == row;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The mark goes into the display text alone: the governing row 2 shows "► 3" but gives
            // "3" for EditRole, which the sort filter and the clipboard copy read.
            if (column == kCaseNumberColumn)
                return (governing && role == Qt::DisplayRole ? QStringLiteral("► ") : QString()) +
                       QString::number(row + 1);
            // CaseColumn has no entry for the number column, hence the shift by one: column 1 is
            // CaseColumn 0, the name, and column 5 is CaseColumn 4, the duration.
            if (column < kCaseKmaxColumn)
                return Q(CaseCellText(s.cases().rows[row], CaseColumn(column - 1)));
            // A reason that blocks the checks empties the result cells of every row, and the
            // tooltip then gives the reason. Without one, "…" marks a row still waiting, and an
            // empty cell a row left over after a cancel.
            if (!checks.blocked.empty()) return QString();
            if (!checked) return checks.cancelled ? QString() : QStringLiteral("…");
            return Q(column == kCaseKmaxColumn ? (*result)->kmaxText : CaseVerdictText(**result));
        case Qt::ToolTipRole: {
            if (!checks.blocked.empty()) return Q("Не проверяется: " + checks.blocked);
            if (!checked) return checks.cancelled ? QStringLiteral("Проверка прервана") : QString();
            QString tip = governing ? QStringLiteral("Определяющее сочетание.\n") : QString();
            for (const std::string& m : (*result)->messages) tip += Q(m) + '\n';
            // A case with a long-term part: both of its checks.
            for (const std::string& line :
                 CasePartLines(s.cases().rows[row], **result, s.input().ED_gamma_bi, s.separator()))
                tip += Q(line) + '\n';
            // Each part above ends in a line break; trimming drops the last one, which would show
            // as an empty line.
            return tip.trimmed();
        }
        case Qt::BackgroundRole:
            if (checked) return QBrush(RowTint(**result));
            return {};
        case Qt::ForegroundRole:
            // The tints are pale, so the text is forced to black; a light text colour from a dark
            // palette would be unreadable on them.
            if (checked) return QBrush(Qt::black);
            return {};
        case Qt::FontRole:
            if (governing) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        case Qt::TextAlignmentRole:
            // Numbers go to the right: the row number, N, My and Mz (columns 2 to 4) and kmax.
            if (column == kCaseNumberColumn || (column >= 2 && column <= 4) ||
                column == kCaseKmaxColumn)
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant CaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kCaseTableColumns)
        return QString::fromUtf8(kHeaders[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CaseTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Leaves columns 1 to 5 editable. An invalid index has column -1 and gets no edit flag, so
    // setData turns it down as well.
    if (index.column() > kCaseNumberColumn && index.column() < kCaseKmaxColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

// Returns true once the text has been handed to the session, whatever the session makes of it.
// Refresh, not this method, emits dataChanged. The lambda refers to locals, so it relies on Call
// running it before returning.
bool CaseTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = CaseColumn(index.column() - 1);
    const std::string text = value.toString().toStdString();
    link_.Call([&](Session& s) { s.CaseCellEdited(row, column, text); });
    return true;
}

// A change from 3 rows to 4 resets the views, which also drops their selection and current cell; 4
// rows that stay 4, as after a move or an edit, repaint from (0, 0) to (3, 9). A table that stays
// empty emits nothing, since it has no valid corner cells.
void CaseTableModel::Refresh() {
    const int rows = rowCount();
    if (rows != shownRows_) {
        beginResetModel();
        shownRows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, kCaseTableColumns - 1));
    }
}

}  // namespace vertan::ui
