#include "mvxsetup/browser/name_check.h"

#include <array>

#include "mvxsetup/services/paths.h"
#include "mvxsetup/services/texts.h"
#include "platform/filesystem.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::string_view file_is_directory = "ERROR_FILE_IS_DIRECTORY";
constexpr std::string_view file_exists = "ERROR_FILE_AREADY_EXISTS";
constexpr std::string_view file_invalid = "ERROR_FILE_INVALID";
constexpr std::string_view file_not_found = "ERROR_FILE_NOT_FOUND";
constexpr std::string_view directory_is_file = "ERROR_DIRECTORY_IS_FILE";
constexpr std::string_view directory_exists = "ERROR_DIRECTORY_AREADY_EXISTS";
constexpr std::string_view directory_invalid = "ERROR_DIRECTORY_INVALID";
constexpr std::string_view directory_not_found = "ERROR_DIRECTORY_NOT_FOUND";
constexpr std::string_view not_a_directory = "ERROR_DIRECTORY_IS_NOT_DIRECTORY";
constexpr std::string_view accepted;

struct ModeRules {
    std::string_view title_key;
    std::array<std::string_view, 4> by_kind;  ///< missing, file, directory, other
    std::string_view with_blanks;
};

constexpr std::array<ModeRules, 6> mode_rules{{
    {"FILE_OLD", {file_not_found, accepted, file_is_directory, file_not_found}, accepted},
    {"FILE_NEW", {accepted, file_exists, file_is_directory, file_exists}, file_invalid},
    {"FILE_ANY", {accepted, accepted, file_is_directory, file_invalid}, file_invalid},
    {"DIRECTORY_OLD",
     {directory_not_found, directory_is_file, accepted, not_a_directory},
     accepted},
    {"DIRECTORY_NEW",
     {accepted, directory_is_file, directory_exists, directory_invalid},
     directory_invalid},
    {"DIRECTORY_ANY",
     {accepted, directory_is_file, accepted, directory_invalid},
     directory_invalid},
}};

const ModeRules& rules_of(ServiceMode mode) {
    const ServiceMode meant = mode == ServiceMode::not_set ? ServiceMode::file_any : mode;
    return mode_rules.at(static_cast<int>(meant) - 1);
}

}  // namespace

std::string_view title_key(ServiceMode mode) { return rules_of(mode).title_key; }

NameKind name_kind(std::string_view name) {
    const std::optional<platform::FileInfo> info = platform::file_info(without_separator(name));
    if (!info) {
        return NameKind::missing;
    }
    if (info->is_directory) {
        return NameKind::directory;
    }
    return info->is_regular ? NameKind::file : NameKind::other;
}

std::optional<std::string_view> name_error(ServiceMode mode, NameKind kind, std::string_view name) {
    // The fields would cut such a name, and so take another than the one chosen.
    if (name.size() > max_path) {
        return wants_directory(mode) ? directory_invalid : file_invalid;
    }
    const ModeRules& rules = rules_of(mode);
    std::string_view key = rules.by_kind.at(static_cast<int>(kind) - 1);
    if (key == accepted && has_blank(name)) {
        key = rules.with_blanks;
    }
    return key == accepted ? std::nullopt : std::optional(key);
}

}  // namespace mvx::mvxsetup
