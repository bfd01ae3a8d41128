#include "ui/qt_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>
#include <algorithm>
#include <iterator>

namespace vertan::ui {
namespace {

const QString kMessageTitle = QStringLiteral("Вертан");
const QString kProjectFilter = QStringLiteral("*.Vertan");
const QString kProjectSuffix = QStringLiteral("Vertan");
const QString kReportSuffix = QStringLiteral("txt");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
const QString kPdfSuffix = QStringLiteral("pdf");

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, kMessageTitle, QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

// Qt's own dialog opens so narrow that long names, sizes and dates are cut: it is made wider
// and every column gets room for its texts. A dialog of the platform has no such view and
// keeps its size.
void MakeColumnsReadable(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;
    constexpr int kWidth = 920, kHeight = 500;
    constexpr int kColumnWidths[] = {360, 100, 130, 150};  // name, size, type, date
    dialog.resize(std::max(dialog.width(), kWidth), std::max(dialog.height(), kHeight));
    dialog.setViewMode(QFileDialog::Detail);
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        details->header()->resizeSection(column, kColumnWidths[column]);
}

// No dialog insists on an existing file; a name typed without an extension gets `suffix`.
// The question before replacing a file comes afterwards (AskReplaceFile), once the extension
// is known.
std::optional<std::string> ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode,
                                      const QString& caption, const QString& filter,
                                      const QString& suffix, const FileDialogStart& start) {
    QFileDialog dialog(parent, caption, QString::fromStdString(start.folder));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // With several filters, a name typed without an extension takes the chosen filter's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        const qsizetype star = f.indexOf(QStringLiteral("*."));
        if (star >= 0) dialog.setDefaultSuffix(f.mid(star + 2).section(QLatin1Char(')'), 0, 0));
    });
    if (!start.name.empty()) dialog.selectFile(QString::fromStdString(start.name));
    MakeColumnsReadable(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front().toStdString();
}

}  // namespace

void QtPrompts::ShowRunMessage(const std::string& text) {
    ShowBox(parent_, QMessageBox::Warning, text);
}

void QtPrompts::ShowError(const std::string& text) {
    ShowBox(parent_, QMessageBox::Critical, text);
}

// Closing the box by its frame counts as «Отмена».
SaveAnswer QtPrompts::AskSaveProject() {
    switch (QMessageBox::question(
        parent_, QStringLiteral(" "), QStringLiteral("Сохранить текущий проект?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
        case QMessageBox::Yes:
            return SaveAnswer::Yes;
        case QMessageBox::No:
            return SaveAnswer::No;
        default:
            return SaveAnswer::Cancel;
    }
}

// The file dialog's own question and wording, in the user's language from Qt's translations.
bool QtPrompts::AskReplaceFile(const std::string& path) {
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    const QString text =
        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(name);
    return QMessageBox::warning(parent_, kMessageTitle, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

// «Нет» is the default: writing over another's change is what the question guards against.
bool QtPrompts::AskOverwriteChangedFile(const std::string&) {
    return QMessageBox::question(parent_, kMessageTitle,
                                 QStringLiteral("Файл изменён другой программой. Перезаписать?"),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtPrompts::ChooseProjectToOpen(const FileDialogStart& start) {
    return ChooseFile(parent_, QFileDialog::AcceptOpen, QStringLiteral("Открыть"), kProjectFilter,
                      kProjectSuffix, start);
}

std::optional<std::string> QtPrompts::ChooseProjectToSave(const FileDialogStart& start) {
    return ChooseFile(parent_, QFileDialog::AcceptSave, QStringLiteral("Сохранить как"),
                      kProjectFilter, kProjectSuffix, start);
}

std::optional<std::string> QtPrompts::ChooseReportToSave(const FileDialogStart& start) {
    return ChooseFile(parent_, QFileDialog::AcceptSave, QStringLiteral("Сохранить как"), QString(),
                      kReportSuffix, start);
}

std::optional<std::string> QtPrompts::ChoosePictureToSave(const FileDialogStart& start) {
    return ChooseFile(parent_, QFileDialog::AcceptSave, QStringLiteral("Сохранить рисунок"),
                      QStringLiteral("PNG (*.png);;SVG (*.svg)"), QStringLiteral("png"), start);
}

std::optional<std::string> QtPrompts::ChooseSectionPictureToSave(const FileDialogStart& start) {
    return ChooseFile(parent_, QFileDialog::AcceptSave, QStringLiteral("Сохранить рисунок"),
                      QStringLiteral("PNG (*.png);;SVG (*.svg);;DXF (*.dxf)"),
                      QStringLiteral("png"), start);
}

std::optional<std::string> QtPrompts::ChooseReportPdfToSave(const FileDialogStart& start) {
    return ChooseFile(parent_, QFileDialog::AcceptSave, QStringLiteral("Сохранить в PDF"),
                      kPdfFilter, kPdfSuffix, start);
}

std::optional<std::string> QtPrompts::ChooseReportOdtToSave(const FileDialogStart& start) {
    return ChooseFile(parent_, QFileDialog::AcceptSave, QStringLiteral("Экспорт в ODT"),
                      QStringLiteral("OpenDocument (*.odt)"), QStringLiteral("odt"), start);
}

}  // namespace vertan::ui
