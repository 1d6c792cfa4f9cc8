#include "mvxsetup/services/paths.h"

#include <algorithm>
#include <vector>

#include "core/environ.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using platform::concat;

constexpr std::size_t max_drive = 2;
constexpr std::size_t max_directory = 511;
constexpr std::size_t max_name = 63;
constexpr std::size_t max_extension = 31;

bool ends_with_separator(std::string_view path) {
    return !path.empty() && platform::is_separator(path.back());
}

}  // namespace

FileStatus split_path(SplitPath& parts) {
    std::string_view rest = parts.path;
    const auto take = [&rest](std::size_t count) {
        const std::string_view part = rest.substr(0, count);
        rest.remove_prefix(part.size());
        return part;
    };
    const std::size_t colon = rest.find(':');
    parts.drive = take(colon == std::string_view::npos ? 0 : colon + 1);
    parts.directory = take(platform::directory_prefix(rest).size());
    parts.name = take(rest.rfind('.'));
    parts.extension = rest;

    if (parts.drive.size() > max_drive) {
        return FileStatus::bad_drive;
    }
    if (parts.directory.size() > max_directory) {
        return FileStatus::bad_directory;
    }
    if (parts.name.size() > max_name) {
        return FileStatus::bad_name;
    }
    return parts.extension.size() > max_extension ? FileStatus::bad_extension : FileStatus::ok;
}

FileStatus join_path(SplitPath& parts) {
    parts.path = concat(parts.drive, parts.directory, parts.name, parts.extension);
    return FileStatus::ok;
}

std::string path_part(std::string_view path, PathPart part) {
    SplitPath parts{.path = std::string(path)};
    if (path.size() > max_path || split_path(parts) != FileStatus::ok) {
        return {};
    }
    switch (part) {
    case PathPart::drive:
        return parts.drive;
    case PathPart::drive_and_directory:
        return parts.drive + parts.directory;
    case PathPart::directory:
        return parts.directory;
    case PathPart::name_and_extension:
        return parts.name + parts.extension;
    case PathPart::name:
        return parts.name;
    case PathPart::extension:
        return parts.extension;
    }
    return {};
}

std::string tilde_name(std::string_view path) {
    SplitPath parts{.path = std::string(path)};
    static_cast<void>(split_path(parts));  // a part that is too long is whole all the same
    parts.name.replace(0, 1, "~");
    join_path(parts);
    return parts.path;
}

std::string with_separator(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    path.remove_suffix(ends_with_separator(path) ? 1 : 0);
    return concat(path, platform::separator);
}

std::string_view without_separator(std::string_view path) {
    if (!ends_with_separator(path)) {
        return path;
    }
    const std::string_view cut = path.substr(0, path.size() - 1);
    return cut.empty() || cut.ends_with(':') ? path : cut;
}

std::string shown_path(std::string_view path) {
    const std::string_view drive = platform::fixed_drive;
    if (platform::equal_ignoring_case(path.substr(0, drive.size()), drive) &&
        (path.size() == drive.size() || platform::is_separator(path[drive.size()]))) {
        path.remove_prefix(drive.size());
        if (path.empty()) {
            return std::string{platform::separator};
        }
    }
    std::string shown(path);
    std::ranges::replace(shown, '/', platform::separator);
    return shown;
}

PathList path_list_first(std::string_view list) { return {std::string(list)}; }

std::optional<std::string> path_list_next(PathList& walk) {
    const std::vector<std::string_view> elements = core::list_elements(walk.rest);
    if (elements.empty()) {
        return std::nullopt;
    }
    std::string element(elements.front());
    walk.rest.erase(0, walk.rest.find(element) + element.size());
    return element;
}

}  // namespace mvx::mvxsetup
