#include "ui/manual_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/manual_navigation.h"
#include "ui/program_font.h"

namespace vertan::ui {

QString FindManual() {
    const QString name = QString::fromStdString(kManualFileName);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString folders[] = {programFolder.path(),
                               programFolder.filePath(QStringLiteral(VERTAN_DATA_DIR_FROM_BIN)),
                               QString::fromUtf8(VERTAN_DATA_DIR)};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

TManualForm::TManualForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TManualForm"));
    setWindowTitle(QStringLiteral("Руководство пользователя"));
    setFont(ProgramFont());
    resize(861, 637);

    pages_ = new QStackedWidget(this);
    document_ = new QPdfDocument(this);
    view_ = new QPdfView(pages_);
    view_->setObjectName(QStringLiteral("ManualView"));
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setDocument(document_);
    missing_ = new QLabel(pages_);
    missing_->setObjectName(QStringLiteral("ManualMissing"));
    missing_->setAlignment(Qt::AlignCenter);
    missing_->setWordWrap(true);
    missing_->setMargin(24);
    pages_->addWidget(view_);
    pages_->addWidget(missing_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* navigation = new ManualNavigation(document_, view_, this);
    layout->addLayout(navigation->toolRow());
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(navigation->contents());
    split->addWidget(pages_);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 641});
    layout->addWidget(split, 1);
}

void TManualForm::ShowManual() {
    if (!loaded_) {
        const QString path = FindManual();
        if (path.isEmpty()) {
            ShowMissing(QStringLiteral("Руководство пользователя не найдено: файла «%1» нет ни в "
                                       "папке программы (%2), ни в папке данных (%3).")
                            .arg(QString::fromStdString(kManualFileName),
                                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                                 QString::fromUtf8(VERTAN_DATA_DIR)));
        } else if (document_->load(path) != QPdfDocument::Error::None) {
            ShowMissing(QStringLiteral("Не удалось открыть руководство пользователя «%1».")
                            .arg(QDir::toNativeSeparators(path)));
        } else {
            loaded_ = true;
            pages_->setCurrentWidget(view_);
        }
    }
    show();
    raise();
    activateWindow();
}

void TManualForm::ShowMissing(const QString& text) {
    missing_->setText(text);
    pages_->setCurrentWidget(missing_);
}

}  // namespace vertan::ui
