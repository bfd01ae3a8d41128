// The «Последние проекты» list of the Файл menu: the projects last opened or saved with Save As,
// newest first, each path once, at most eight. The windowing layer keeps it between runs.
#pragma once

#include <string>
#include <vector>

namespace vertan {

class RecentProjects {
  public:
    static constexpr int kMaxCount = 8;

    // A stored list as it comes back from the settings: empty and repeated entries are
    // dropped and the list is cut to kMaxCount.
    explicit RecentProjects(const std::vector<std::string>& stored = {});

    // `path` becomes the first entry (moved there when already listed).
    void Add(const std::string& path);
    void Remove(const std::string& path);

    const std::vector<std::string>& paths() const { return paths_; }

  private:
    std::vector<std::string> paths_;
};

}  // namespace vertan
