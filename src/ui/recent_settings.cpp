/*
 * Keeps two values in the user's settings, converting between std::string and QString on the way.
 * Each call opens its own QSettings object, so no state is held here.
 */
#include "ui/recent_settings.h"

#include <QSettings>
#include <QStringList>

namespace vertan::ui {
namespace {

const char* const kKey = "recentProjects";
const char* const kFolderKey = "lastFolder";

QSettings ProgramSettings() {
    return QSettings(QStringLiteral("vertan"), QStringLiteral("vertan"));
}

}  // namespace

RecentProjects LoadRecentProjects() {
    std::vector<std::string> paths;
    // A key that was never written reads as an empty list, so the first run starts with no paths.
    for (const QString& path : ProgramSettings().value(QLatin1String(kKey)).toStringList())
        paths.push_back(path.toStdString());
    return RecentProjects(paths);
}

void StoreRecentProjects(const RecentProjects& recent) {
    QStringList paths;
    for (const std::string& path : recent.paths()) paths << QString::fromStdString(path);
    ProgramSettings().setValue(QLatin1String(kKey), paths);
}

// Returns an empty string when no folder has been stored yet.
std::string LoadLastFolder() {
    return ProgramSettings().value(QLatin1String(kFolderKey)).toString().toStdString();
}

void StoreLastFolder(const std::string& folder) {
    ProgramSettings().setValue(QLatin1String(kFolderKey), QString::fromStdString(folder));
}

}  // namespace vertan::ui
