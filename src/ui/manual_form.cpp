/*
 * Finds the PDF manual on disk and shows it in a window with a stack of two pages: one for the
 * manual, one for an error text. ShowManual drives it: while loaded_ is false it calls FindManual,
 * keeps the result in path_ and picks the page. VERTAN_MANUAL_IN_WINDOW decides whether the manual
 * page is a QPdfView or a button that hands path_ to the system. In the second case OpenInViewer
 * clears loaded_ on failure, so the next ShowManual searches again.
 */
#include "ui/manual_form.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#ifdef VERTAN_MANUAL_IN_WINDOW
#include <QPdfDocument>
#include <QPdfView>
#endif

#include "ui/program_font.h"

namespace vertan::ui {

namespace {

// The order here is the search order: FindManual stops at the first hit, so a copy beside the
// executable wins over one in a data folder.
QStringList ManualFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    return {programFolder.path()};
#else
    // filePath() joins a relative path to the program's folder and returns an absolute one
    // unchanged.
    return {programFolder.path(), programFolder.filePath(QStringLiteral(VERTAN_DATA_DIR_FROM_BIN)),
            QString::fromUtf8(VERTAN_DATA_DIR)};
#endif
}

// The texts go in through one arg() call with several arguments, which fills the markers in a
// single pass; a folder name that itself contains "%1" is left as it is.
QString MissingText() {
    const QString name = QString::fromStdString(kManualFileName);
    const QString programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    return QStringLiteral(
               "Руководство пользователя не найдено: файла «%1» нет в папке программы "
               "(%2).")
        .arg(name, programFolder);
#else
    return QStringLiteral(
               "Руководство пользователя не найдено: файла «%1» нет ни в папке "
               "программы (%2), ни в папке данных (%3).")
        .arg(name, programFolder, QString::fromUtf8(VERTAN_DATA_DIR));
#endif
}

}  // namespace

QString FindManual() {
    const QString name = QString::fromStdString(kManualFileName);
    for (const QString& folder : ManualFolders()) {
        const QString path = QDir(folder).filePath(name);
        // isFile() is false for a directory, so a folder that bears the manual's name is passed
        // over.
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

// Qt::Window makes this a separate top-level window although it has a parent; the parent still
// owns it. Nothing is read from disk here, that waits for ShowManual.
TManualForm::TManualForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TManualForm"));
    setWindowTitle(QStringLiteral("Руководство пользователя"));
    setFont(ProgramFont());
    resize(861, 637);

    pages_ = new QStackedWidget(this);
#ifdef VERTAN_MANUAL_IN_WINDOW
    document_ = new QPdfDocument(this);
    view_ = new QPdfView(pages_);
    view_->setObjectName(QStringLiteral("ManualView"));
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setDocument(document_);
    pages_->addWidget(view_);
#else
    outside_ = new QWidget(pages_);
    outside_->setObjectName(QStringLiteral("ManualOutside"));
    auto* text = new QLabel(
        QStringLiteral("Руководство пользователя — файл PDF в папке программы. Оно открывается "
                       "в программе просмотра PDF, установленной в системе."),
        outside_);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    auto* open = new QPushButton(QStringLiteral("Открыть руководство"), outside_);
    open->setObjectName(QStringLiteral("ManualOpen"));
    open->setDefault(true);
    // The button can be reached only on the outside_ page, which ShowManual selects after path_
    // has been found.
    connect(open, &QPushButton::clicked, this, &TManualForm::OpenInViewer);
    auto* column = new QVBoxLayout(outside_);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch();
    column->addWidget(text);
    column->addWidget(open, 0, Qt::AlignCenter);
    column->addStretch();
    pages_->addWidget(outside_);
#endif
    missing_ = new QLabel(pages_);
    missing_->setObjectName(QStringLiteral("ManualMissing"));
    missing_->setAlignment(Qt::AlignCenter);
    missing_->setWordWrap(true);
    missing_->setMargin(24);
    pages_->addWidget(missing_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
}

void TManualForm::ShowManual() {
    // Once loaded, the window reopens on the page it had, with no second search. A failure leaves
    // loaded_ false, so each further call tries again.
    if (!loaded_) {
        path_ = FindManual();
        if (path_.isEmpty()) {
            ShowMissing(MissingText());
        } else {
#ifdef VERTAN_MANUAL_IN_WINDOW
            if (document_->load(path_) != QPdfDocument::Error::None) {
                ShowMissing(QStringLiteral("Не удалось открыть руководство пользователя «%1».")
                                .arg(QDir::toNativeSeparators(path_)));
            } else {
                loaded_ = true;
                pages_->setCurrentWidget(view_);
            }
#else
            // In this build loaded_ means only that the file was found; whether it can be opened
            // shows in OpenInViewer.
            loaded_ = true;
            pages_->setCurrentWidget(outside_);
#endif
        }
    }
    // The window has to be visible before it can be raised and take the focus.
    show();
    raise();
    activateWindow();
}

void TManualForm::OpenInViewer() {
    // fromLocalFile() encodes the spaces and Cyrillic letters of the file name. A true result
    // means the system took the request, not that the document is on screen.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path_))) return;
    loaded_ = false;  // looked for again next time
    ShowMissing(QStringLiteral("Не удалось открыть руководство пользователя «%1» в программе "
                               "просмотра PDF.")
                    .arg(QDir::toNativeSeparators(path_)));
}

void TManualForm::ShowMissing(const QString& text) {
    missing_->setText(text);
    pages_->setCurrentWidget(missing_);
}

}  // namespace vertan::ui
