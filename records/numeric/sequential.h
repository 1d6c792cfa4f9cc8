/// Opening the sequential files of the numeric programs, by names that are resolved first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/status.h"
#include "platform/units/units.h"

namespace mvx::records {

/// The most characters of a resolved name. A longer one is refused, never cut.
inline constexpr std::size_t file_name_width = 200;

/// The path that `name` stands for, expanded and searched for, whether or not the file is there.
/// Blank for a name that is too long.
[[nodiscard]] std::string resolved_name(std::string_view name);

/// With a negative mode any failure is a fatal report.
enum class FileMode : int {
    read = 1,
    replace = 2,  ///< an existing file is deleted first
    append = 3,   ///< a missing file is created
    read_or_stop = -1,
    replace_or_stop = -2,
    append_or_stop = -3,
};

enum class OpenError : int {
    none = 0,
    open_failed = 1,
    not_deleted = 2,
    missing = 3,
    end_not_reached = 4,
    start_not_reached = 5,
};

/// Opens a formatted file on `unit`, which is closed after a failure.
[[nodiscard]] OpenError opensq(platform::Unit unit, std::string_view name, FileMode mode);
[[nodiscard]] inline OpenError ouvfic(platform::Unit unit, std::string_view name, FileMode mode) {
    return opensq(unit, name, mode);
}

/// Opens a segmented file on `unit`: a new one for `FileMode::replace`, else the existing one if it
/// is found. Returns the status of the search; a failed open is a run-time error.
core::Status ouvbin(platform::Unit unit, std::string_view name, FileMode mode);

/// The first unit from 3 up that is not open.
[[nodiscard]] platform::Unit unilib();

/// True when the search finds the file.
[[nodiscard]] bool exific(std::string_view name);

/// The suite's version number.
[[nodiscard]] constexpr int numver() { return 960; }

}  // namespace mvx::records
