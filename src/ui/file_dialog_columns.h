// The file dialog's columns in Russian: Qt's own dialog writes sizes as "KiB", the type of a
// folder as "Folder" and dates by the system's locale, which Qt's translations do not cover.
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;
class QWidget;

namespace vertan::ui {

// Over the dialog's file system model: the size ("12 байт", "1,5 КБ"), the type of folders
// and drives, and the date as Russian texts; everything else as the model has it.
class RussianFileColumns : public QIdentityProxyModel {
    Q_OBJECT

  public:
    explicit RussianFileColumns(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
};

// Puts the columns on Qt's own dialog (a dialog of the platform speaks for itself).
void UseRussianColumns(QFileDialog& dialog);

// A file to open or to save, chosen in a dialog with those columns; empty when none was.
QString ChooseFileInRussian(QWidget* parent, bool save, const QString& caption,
                            const QString& folder, const QString& filter);

// "0 байт", "1023 байт", "1,0 КБ", "2,5 МБ", "1,2 ГБ".
QString RussianFileSize(qint64 bytes);

}  // namespace vertan::ui
