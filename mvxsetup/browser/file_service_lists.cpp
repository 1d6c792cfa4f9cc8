// What the File Service window lists: drives, directories, files and filters.

#include <algorithm>
#include <vector>

#include "core/dirfuns.h"
#include "mvxsetup/browser/file_service_window.h"
#include "mvxsetup/browser/scan.h"
#include "mvxsetup/services/paths.h"
#include "mvxsetup/services/texts.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

constexpr int number_of_drive_a = 10100;
constexpr int filter_width = 10;

EntryKind entry_kind_of_drive(ScanKind kind) {
    if (kind == ScanKind::network_drive) {
        return EntryKind::network_drive;
    }
    return kind == ScanKind::removable_drive ? EntryKind::removable_drive : EntryKind::fixed_drive;
}

/// In the order in which a reader looks for them, whatever their case.
std::vector<ScanEntry> sorted_scan(ScanKind wanted) {
    std::vector<ScanEntry> entries = scan(wanted);
    std::ranges::stable_sort(entries, [](const ScanEntry& a, const ScanEntry& b) {
        return compare_nocase(a.name, b.name) < 0;
    });
    return entries;
}

}  // namespace

std::string FileServiceWindow::filter_text() const {
    const std::string pattern = parts_.filter_box.text();
    return pattern.empty() ? std::string(all_files) : pattern;
}

void FileServiceWindow::change_filter(const std::optional<std::string>& pattern) {
    const bool changed = pattern != filter_text();
    parts_.filter_box.set_text(pattern.value_or(""));
    if (changed) {
        fill_files(Refill::if_shown);
    }
}

void FileServiceWindow::fill_filters(std::string_view patterns) {
    std::vector<std::string_view> filters = platform::split(patterns, " |,:;");
    filters.emplace_back();
    parts_.filter_box.clear();
    for (const std::string_view filter : filters) {
        parts_.filter_box.emplace<kit::StringField>(kit::Region{.width = filter_width}, filter)
            .user_function = posting_text(browser_events::filter_picked);
    }
    change_filter(std::string(filters.front()));
}

void FileServiceWindow::fill_drives() {
    parts_.drive_box.clear();
    for (const ScanEntry& drive : scan(ScanKind::drive)) {
        auto& entry = parts_.drive_box.emplace<EntryItem>(entry_kind_of_drive(drive.kind), 0,
                                                          drive.name, drive.name, item_navigation);
        entry.number = number_of_drive_a + (drive.name.front() - 'a');
    }
    parts_.drive_box.set_text(platform::fixed_drive);
}

void FileServiceWindow::fill_directories() {
    parts_.directory_list.clear();
    int indent = 0;
    std::string path;
    EntryItem* listed = nullptr;
    for (const std::string_view step : platform::split(listed_directory_, platform::separators)) {
        path += with_separator(step);
        const bool is_last = path == listed_directory_;
        listed = &add_directory(is_last ? EntryKind::listed_directory : EntryKind::directory_above,
                                indent++, step, path);
    }
    for (const ScanEntry& directory : sorted_scan(ScanKind::directory)) {
        add_directory(EntryKind::sub_directory, indent, directory.name,
                      with_separator(listed_directory_ + directory.name));
    }
    if (listed != nullptr) {
        listed->set_selected(true);
        parts_.directory_list.set_current(listed);
    }
}

EntryItem& FileServiceWindow::add_directory(EntryKind kind, int indent,
                                            std::string_view directory_name,
                                            const std::string& path) {
    std::string label(directory_name);
    if (indent == 0) {
        label = path;  // the root of the drive
    } else if (hooks.label) {
        label = hooks.label(path);
    }
    return parts_.directory_list.emplace<EntryItem>(kind, indent, label, path, item_navigation);
}

void FileServiceWindow::fill_files(Refill refill) {
    const bool shown = parts_.show_files.selected();
    if (shown || refill == Refill::always) {
        parts_.file_list.clear();
    }
    if (!shown) {
        return;
    }
    const std::string pattern = filter_text();
    for (const ScanEntry& file : scan(ScanKind::file)) {
        if (core::wildcard_match(pattern, file.name, core::LetterCase::ignore)) {
            parts_.file_list.emplace<EntryItem>(EntryKind::file, 0, file.name, file.name,
                                                item_navigation);
        }
    }
}

}  // namespace mvx::mvxsetup
