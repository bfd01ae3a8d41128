#include "ui/desktop_identity.h"

#include <QGuiApplication>

namespace vertan::ui {

const char* DesktopFileId() {
    return VERTAN_APP_ID;
}

void IdentifyToTheDesktop() {
    // Whatever name the executable was started by (a link, a copy).
    QCoreApplication::setApplicationName(QStringLiteral("vertan"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileId()));
}

}  // namespace vertan::ui
