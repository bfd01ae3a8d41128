// «Последние проекты» and the folder the file dialogs start in, kept between runs in the
// user's settings (QSettings).
#pragma once

#include "session/recent_projects.h"

namespace vertan::ui {

RecentProjects LoadRecentProjects();
void StoreRecentProjects(const RecentProjects& recent);
std::string LoadLastFolder();
void StoreLastFolder(const std::string& folder);

}  // namespace vertan::ui
