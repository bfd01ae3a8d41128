// The load-case table as the window shows it: sorted by any column (numbers as numbers, the
// table's own order untouched) and, on request, only the cases whose strength is not ensured.
#pragma once

#include <QSortFilterProxyModel>

namespace vertan::ui {

// The role of CaseTableModel that says whether a row's check found the strength ensured.
inline constexpr int kCaseEnsuredRole = Qt::UserRole + 1;

class CaseSortFilter : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit CaseSortFilter(QObject* parent = nullptr);

    // «только не обеспеченные»: rows not checked yet, failing or not checkable stay.
    void ShowOnlyNotEnsured(bool only);
    bool onlyNotEnsured() const { return onlyNotEnsured_; }

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    bool onlyNotEnsured_ = false;
};

}  // namespace vertan::ui
