// The load-case table as Qt sees it: every cell read from the session as it stands, every edit
// sent to it through the link. Rows are coloured by their verdict; the governing row is bold.
#pragma once

#include <QAbstractTableModel>

#include "ui/session_link.h"

namespace vertan::ui {

// The columns: №, then the five a user edits (CaseColumn order), then kmax and «Вывод», then
// kНДМ and the verdict of the deformation model.
inline constexpr int kCaseNumberColumn = 0;
inline constexpr int kCaseKmaxColumn = 6;
inline constexpr int kCaseVerdictColumn = 7;
inline constexpr int kCaseDeformationColumn = 8;
inline constexpr int kCaseDeformationVerdictColumn = 9;
inline constexpr int kCaseTableColumns = 10;

class CaseTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    CaseTableModel(SessionLink& link, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Shows the session's table again: a reset when the row count changed, else new cells.
    void Refresh();

  private:
    SessionLink& link_;
    int shownRows_ = 0;
};

}  // namespace vertan::ui
