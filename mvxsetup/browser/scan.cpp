/*
 * Lists what can be browsed and moves the process's current directory to where a typed path leads.
 * The two halves meet in that directory: `enter_path` changes it, and `scan` then reads whatever
 * it is at that moment, so the order of the calls matters.
 */
#include "mvxsetup/browser/scan.h"

#include "platform/filesystem.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

bool has_kind(const ScanEntry& entry, ScanKind wanted) {
    // All bits of the wanted kind must be set. A fixed drive, 0x1001, passes for `drive`, 0x1000,
    // but not for `removable_drive`, 0x1002, since the two share just 0x1000.
    return (static_cast<int>(entry.kind) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

std::vector<ScanEntry> directory_entries() {
    std::vector<ScanEntry> entries;
    for (const std::string& name : platform::list_directory(".")) {
        if (name != "." && name != "..") {
            const bool is_directory = platform::is_directory(platform::concat(".\\", name));
            entries.push_back({name, is_directory ? ScanKind::directory : ScanKind::file});
        }
    }
    return entries;
}

/// "" is the current directory.
bool enter(std::string_view directory) {
    return directory.empty() || !platform::change_directory(directory);
}

}  // namespace

std::vector<ScanEntry> scan(ScanKind wanted) {
    std::vector<ScanEntry> entries = {{std::string(platform::fixed_drive), ScanKind::fixed_drive}};
    if (wanted == ScanKind::directory || wanted == ScanKind::file) {
        entries = directory_entries();
    }
    std::erase_if(entries, [wanted](const ScanEntry& entry) { return !has_kind(entry, wanted); });
    return entries;
}

Arrival enter_path(std::string_view path) {
    if (enter(path)) {
        return {Arrival::Outcome::directory};
    }
    std::string_view directory = platform::directory_prefix(path);
    if (enter(directory)) {
        return {Arrival::Outcome::name, std::string(path.substr(directory.size()))};
    }
    // The prefix ends in a separator, which is cut off so that the next prefix is shorter. "a\b\c"
    // tries "a\b\", then "a\", then "", which counts as entered and so ends the loop.
    do {
        directory = platform::directory_prefix(directory.substr(0, directory.size() - 1));
    } while (!enter(directory));
    return {Arrival::Outcome::no_directory};
}

bool is_on_missing_drive(std::string_view text) {
    // The drive is what `without_drive` takes off: "d:\x" has 4 characters, 2 remain, so the first
    // 2 are "d:".
    const std::string_view drive = text.substr(0, text.size() - without_drive(text).size());
    return !drive.empty() && !platform::equal_ignoring_case(drive, platform::fixed_drive);
}

std::string_view without_drive(std::string_view text) {
    const bool has_drive = text.size() >= platform::fixed_drive.size() && text[1] == ':';
    return has_drive ? text.substr(platform::fixed_drive.size()) : text;
}

}  // namespace mvx::mvxsetup
