/*
 * Keeps a list of project paths, newest first, without duplicates and no longer than kMaxCount.
 */
#include "session/recent_projects.h"

#include <algorithm>

namespace vertan {

RecentProjects::RecentProjects(const std::vector<std::string>& stored) {
    // Added oldest first, so the newest stays in front.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it)
        if (!it->empty()) Add(*it);
}

void RecentProjects::Add(const std::string& path) {
    // Dropping an earlier entry first means that reopening a project moves it to the front.
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > static_cast<size_t>(kMaxCount)) paths_.resize(kMaxCount);
}

void RecentProjects::Remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

}  // namespace vertan
