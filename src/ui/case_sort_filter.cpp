#include "ui/case_sort_filter.h"

#include <optional>

namespace vertan::ui {
namespace {

// A cell as a number where it reads as one, with either decimal separator ("7700,0", "1.065").
std::optional<double> NumberIn(const QVariant& cell) {
    QString text = cell.toString().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

CaseSortFilter::CaseSortFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(Qt::EditRole);  // the row number without the governing mark
    setDynamicSortFilter(true);
}

void CaseSortFilter::ShowOnlyNotEnsured(bool only) {
    if (only == onlyNotEnsured_) return;
    onlyNotEnsured_ = only;
    invalidateFilter();
}

// Numbers before texts, numbers by value, texts alphabetically; equal cells keep the table's
// order.
bool CaseSortFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole()), b = right.data(sortRole());
    const std::optional<double> x = NumberIn(a), y = NumberIn(b);
    if (x && y) {
        if (*x != *y) return *x < *y;
    } else if (x || y) {
        return x.has_value();
    } else if (const int order = a.toString().localeAwareCompare(b.toString()); order != 0) {
        return order < 0;
    }
    return left.row() < right.row();
}

bool CaseSortFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!onlyNotEnsured_) return true;
    const QModelIndex cell = sourceModel()->index(sourceRow, 0, sourceParent);
    return !cell.data(kCaseEnsuredRole).toBool();
}

}  // namespace vertan::ui
