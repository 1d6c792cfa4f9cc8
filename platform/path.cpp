#include "platform/path.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/host.h"
#include "platform/text.h"

namespace mvx::platform {
namespace {

bool is_present(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

/// How `name` is spelled in `directory`, which is empty or ends with '/'.
std::string spelling_on_disk(const std::string& directory, std::string_view name) {
    if (!is_present(concat(directory, name))) {
        for (const std::string& entry : host_listing(directory.empty() ? "." : directory)) {
            if (equal_ignoring_case(entry, name)) {
                return entry;
            }
        }
    }
    return std::string(name);
}

}  // namespace

std::string host_path(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return {};
    }
    std::string spelled(path);
    if (equal_ignoring_case(path.substr(0, fixed_drive.size()), fixed_drive)) {
        spelled.replace(0, fixed_drive.size(), "/");
    }
    std::ranges::replace(spelled, separator, '/');
    const auto doubled = [](char a, char b) { return a == '/' && b == '/'; };
    spelled.erase(std::unique(spelled.begin(), spelled.end(), doubled), spelled.end());
    if (is_present(spelled)) {
        return spelled;
    }

    std::string found = spelled.starts_with('/') ? "/" : "";
    for (const std::string_view component : split(spelled, "/")) {
        found += spelling_on_disk(found, component) + '/';
    }
    if (!spelled.ends_with('/')) {
        found.pop_back();
    }
    return found;
}

std::string suite_path(std::string_view path) {
    std::string name = concat(path.starts_with('/') ? fixed_drive : "", path);
    std::ranges::replace(name, '/', separator);
    return name;
}

std::string_view directory_prefix(std::string_view path) {
    const std::size_t last = path.find_last_of(separators);
    return path.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view last_component(std::string_view path) {
    return path.substr(directory_prefix(path).size());
}

}  // namespace mvx::platform
