// «Последние проекты» kept between runs in the user's settings (QSettings).
#pragma once

#include "session/recent_projects.h"

namespace vertan::ui {

RecentProjects LoadRecentProjects();
void StoreRecentProjects(const RecentProjects& recent);

}  // namespace vertan::ui
