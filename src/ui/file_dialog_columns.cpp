/*
 * Gives Qt's own file dialog Russian texts for size, type and date, and offers one call that runs
 * such a dialog and returns the chosen path. ChooseFileInRussian sets the dialog up,
 * UseRussianColumns lays the proxy over its file system model, and the proxy's data() then
 * rewrites some cells as the view asks for them, with sizes worded by RussianFileSize. Cells it
 * does not rewrite come from the source model unchanged.
 */
#include "ui/file_dialog_columns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace vertan::ui {
namespace {

// The order is that of QFileSystemModel's columns, since data() compares these values with
// index.column().
enum Column { kName, kSize, kType, kDate };

}  // namespace

QString RussianFileSize(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 байт").arg(bytes);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const char* const units[] = {"КБ", "МБ", "ГБ", "ТБ"};
    double amount = double(bytes) / 1024;
    int unit = 0;
    // The bound of 3 keeps the index inside units: from ТБ on the amount just grows. 2621440 bytes
    // start as 2560 КБ, are divided once more and come out as "2,5 МБ".
    for (; amount >= 1024 && unit < 3; ++unit) amount /= 1024;
    return russian.toString(amount, 'f', 1) + QLatin1Char(' ') + QString::fromUtf8(units[unit]);
}

RussianFileColumns::RussianFileColumns(QObject* parent) : QIdentityProxyModel(parent) {}

QVariant RussianFileColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Only the display text is replaced; icons, alignment and the other roles pass through, as
    // does the name column. Over a source that is not a QFileSystemModel the proxy changes
    // nothing.
    if (!files || role != Qt::DisplayRole || index.column() == kName)
        return QIdentityProxyModel::data(index, role);
    // fileInfo() takes an index of the file system model itself, so the proxy's index has to be
    // mapped first.
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    switch (index.column()) {
        case kSize:
            return info.isDir() ? QString() : RussianFileSize(info.size());
        case kType:
            // The root is asked about first because it is a folder too and would otherwise read
            // "Папка". Plain files leave the switch and keep the model's own type text.
            if (info.isRoot()) return QStringLiteral("Диск");
            if (info.isDir()) return QStringLiteral("Папка");
            break;
        case kDate:
            return QLocale(QLocale::Russian, QLocale::Russia)
                .toString(info.lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
        default:
            break;
    }
    return QIdentityProxyModel::data(index, role);
}

void UseRussianColumns(QFileDialog& dialog) {
    // Qt's own dialog is recognised by the option or by its "treeView" child, which exists only
    // when Qt builds the widgets itself. The dialog is the proxy's parent and deletes it.
    if (dialog.testOption(QFileDialog::DontUseNativeDialog) ||
        dialog.findChild<QWidget*>(QStringLiteral("treeView")))
        dialog.setProxyModel(new RussianFileColumns(&dialog));
}

QString ChooseFileInRussian(QWidget* parent, bool save, const QString& caption,
                            const QString& folder, const QString& filter) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    UseRussianColumns(dialog);
    // A cancelled dialog and an accepted one without a file both end as an empty string, so
    // callers have one case to test.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace vertan::ui
