#include "mvxsetup/services/string_table.h"

#include "core/environ.h"
#include "core/forfile.h"
#include "mvxsetup/services/files.h"
#include "mvxsetup/services/message_access.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::string_view text_directories = "?TXT";

bool is_on_text_path(std::string_view file_name) {
    std::string path = platform::concat(text_directories, platform::separator, file_name);
    return core::resolve_file(path, max_path) == core::Status::ok &&
           file_test(path) == FileStatus::ok;
}

}  // namespace

StringTable::StringTable(std::string_view file_name) { load(file_name); }

FileStatus StringTable::load(std::optional<std::string_view> file_name) {
    if (file_name == file_name_) {
        return FileStatus::ok;
    }
    if (!file_name) {
        return FileStatus::bad_name;
    }
    if (!is_on_text_path(*file_name)) {
        missed_a_file_ = true;
        return FileStatus::bad_name;
    }
    if (core::load_text_file(*file_name, text_directories) != core::Status::ok) {
        return FileStatus::failed;
    }
    file_name_ = *file_name;
    return FileStatus::ok;
}

std::optional<std::string> StringTable::lookup(std::string_view section, std::string_view key,
                                               Fallback fallback) const {
    if (!is_loaded()) {
        return std::string(key);
    }
    const std::optional<std::string_view> value = text_value(text_section_index(section), key);
    if (fallback == Fallback::key && value.value_or("").empty()) {
        return std::string(key);
    }
    return std::optional<std::string>(value);
}

std::string StringTable::text(std::string_view section, std::string_view key) const {
    return lookup(section, key, Fallback::key).value_or("");
}

}  // namespace mvx::mvxsetup
