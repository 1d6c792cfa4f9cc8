/// The status codes of the setup tool's file routines.
#pragma once

#include <cstddef>

namespace mvx::mvxsetup {

/// The longest path that the setup tool handles.
inline constexpr std::size_t max_path = 610;

enum class FileStatus : int {
    ok = 0,
    exhausted = 3,  ///< too many open files, file too large, disk full
    not_permitted = 4,
    bad_name = 5,  ///< too long, not found or already there; also no stream given
    bad_directory = 12,
    not_created = 13,
    bad_source = 15,  ///< missing or unreadable
    bad_target = 16,  ///< cannot be written, or the move failed
    bad_drive = 17,
    access_denied = 18,
    bad_extension = 19,
    no_memory = 20,
    failed = 23,  ///< empty name, not of the kind asked for, bad range, or anything else
};

/// The status that stands for an error number of the host.
[[nodiscard]] FileStatus file_status_from_errno(int error_number);

}  // namespace mvx::mvxsetup
