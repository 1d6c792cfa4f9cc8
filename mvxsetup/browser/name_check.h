/// What a control may ask the directory service for, and whether a name is such a thing.
#pragma once

#include <optional>
#include <string_view>

namespace mvx::mvxsetup {

/// "Old" must exist, and "new" must not.
enum class ServiceMode : int {
    not_set = 0,  ///< counts as `file_any`
    file_old = 1,
    file_new = 2,
    file_any = 3,
    directory_old = 4,
    directory_new = 5,
    directory_any = 6,
};

[[nodiscard]] constexpr bool wants_directory(ServiceMode mode) {
    return mode >= ServiceMode::directory_old;
}

/// The key of the window's title.
[[nodiscard]] std::string_view title_key(ServiceMode mode);

enum class NameKind : int { missing = 1, file = 2, directory = 3, other = 4 };

/// A trailing separator is ignored.
[[nodiscard]] NameKind name_kind(std::string_view name);

/// The key of the text that says what is wrong with the name; nothing when it suits the mode.
/// Only a name that must exist may hold blanks.
[[nodiscard]] std::optional<std::string_view> name_error(ServiceMode mode, NameKind kind,
                                                         std::string_view name);

}  // namespace mvx::mvxsetup
