#include "mvxsetup/services/file_status.h"

#include <system_error>

namespace mvx::mvxsetup {

FileStatus file_status_from_errno(int error_number) {
    switch (static_cast<std::errc>(error_number)) {
    case std::errc::operation_not_permitted:
        return FileStatus::not_permitted;
    case std::errc::no_such_file_or_directory:
    case std::errc::file_exists:
    case std::errc::filename_too_long:
        return FileStatus::bad_name;
    case std::errc::permission_denied:
        return FileStatus::access_denied;
    case std::errc::no_such_device:
        return FileStatus::bad_drive;
    case std::errc::not_a_directory:
    case std::errc::is_a_directory:
        return FileStatus::bad_directory;
    case std::errc::too_many_files_open_in_system:
    case std::errc::too_many_files_open:
    case std::errc::file_too_large:
    case std::errc::no_space_on_device:
        return FileStatus::exhausted;
    default:
        return FileStatus::failed;
    }
}

}  // namespace mvx::mvxsetup
