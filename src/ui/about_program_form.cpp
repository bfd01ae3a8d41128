/*
 * Fills a small fixed-size box with the program's name, version line and two links, and acts on
 * clicks on those links. The constructor places the labels by pixel and installs the dialog as
 * event filter on both link labels, since a plain QLabel has no clicked signal. The version label
 * holds a placeholder until showEvent writes the real line, which VersionLineOf makes from a
 * file's modification time.
 */
#include "ui/about_program_form.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "ui/program_font.h"
#include "ui/version_line.h"

namespace vertan::ui {
namespace {

const QString kWebPage = QString::fromUtf8(VERTAN_MAKER_WEB_PAGE);
const QString kDomain = QString::fromUtf8(VERTAN_MAKER_DOMAIN);
const QString kEmail = QString::fromUtf8(VERTAN_MAKER_EMAIL);

// The parent given owns the label. No layout manages these labels, so the size is fitted to the
// text here and must be fitted again after a change of text or font.
QLabel* AddLabel(QWidget* parent, const char* name, int x, int y, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void MakeLink(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
}

}  // namespace

// Uses the local modification time down to the minute: 14:05:59 gives hour 14 and minute 5. A
// directory counts as not found, as isFile is false for it.
QString VersionLineOf(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) return {};
    const QDateTime stamp = file.lastModified().toLocalTime();
    FileStamp parts;
    parts.day = stamp.date().day();
    parts.month = stamp.date().month();
    parts.year = stamp.date().year();
    parts.hour = stamp.time().hour();
    parts.minute = stamp.time().minute();
    return QString::fromStdString(VersionLine(parts));
}

TAboutProgramForm::TAboutProgramForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TAboutProgramForm"));
    setWindowTitle(QStringLiteral("О программе"));
    // Set before the labels are made: they inherit this font, and AddLabel measures their text
    // with it.
    setFont(ProgramFont());
    setFixedSize(351, 129);
    setModal(false);

    AddLabel(this, "Label3", 16, 13,
             QStringLiteral("Программа для расчёта сталежелезобетонных колонн"));
    version_ = AddLabel(this, "Label_Prog", 16, 35, QStringLiteral("Версия "));
    AddLabel(this, "Label6", 16, 59, QStringLiteral("Разработчик: Квирон"));
    webLink_ = AddLabel(this, "Label4", 16, 78,
                        QStringLiteral("Инженерные программы (") + kDomain + QLatin1Char(')'));
    // The address as one reads it; the click still opens a mail to it.
    mailLink_ = AddLabel(this, "Label5", 16, 97, kEmail);
    for (QLabel* link : {webLink_, mailLink_}) {
        MakeLink(link);
        link->installEventFilter(this);
    }
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    close->setGeometry(264, 97, 75, 25);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TAboutProgramForm::showEvent(QShowEvent* event) {
    // The program's own file, wherever it was started from.
    version_->setText(VersionLineOf(QCoreApplication::applicationFilePath()));
    // Without this the label would keep the placeholder's width and cut a longer line.
    version_->adjustSize();
    QDialog::showEvent(event);
}

// The event type is tested before the cast, as only mouse events may be read as QMouseEvent.
// Returning true ends the handling of a click on a link; everything else goes on to QDialog.
bool TAboutProgramForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == webLink_) {
            QDesktopServices::openUrl(QUrl(kWebPage));
            return true;
        }
        // The address is on the clipboard even when no mail program answers the mailto link.
        if (watched == mailLink_) {
            QGuiApplication::clipboard()->setText(kEmail);
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + kEmail));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vertan::ui
