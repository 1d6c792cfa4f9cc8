#include "platform/host.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>

namespace mvx::platform {

std::vector<std::string> host_listing(const std::string& directory) {
    std::vector<std::string> names;
    if (DIR* const listing = ::opendir(directory.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            names.emplace_back(entry->d_name);
        }
        ::closedir(listing);
    }
    std::ranges::sort(names);
    return names;
}

std::string resolved_host_path(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int max_links = 40;

    std::error_code error;
    fs::path resolved = fs::absolute(path, error);
    // weakly_canonical leaves a link to a missing file alone, but creating a file follows it.
    for (int links = 0; links < max_links && fs::is_symlink(resolved, error); ++links) {
        resolved = resolved.parent_path() / fs::read_symlink(resolved, error);
    }
    resolved = fs::weakly_canonical(resolved, error);
    return error ? path : resolved.string();
}

}  // namespace mvx::platform
