/// How an operation of the unit-addressed file facility went.
#pragma once

#include <string_view>

namespace mvx::platform {

/// Every result is looked at, or dropped by a `static_cast<void>` that gives its reason.
enum class [[nodiscard]] IoStatus : int;

enum class IoStatus : int {
    ok = 0,
    end_of_file = -1,  ///< a sound end: nothing is left to read
    open_failed = 1,
    not_open = 2,  ///< the unit is closed, or its file is not of the kind that the operation needs
    read_failed = 3,
    write_failed = 4,
    delete_failed = 5,
    damaged = 6,     ///< a record is cut off, or its framing is wrong
    bad_record = 7,  ///< a record number below 1, or more bytes than a record holds
    bad_number = 8,  ///< a field or a free-form value is no number of the type asked for
};

/// The number that messages show for `status`.
[[nodiscard]] constexpr int code(IoStatus status) { return static_cast<int>(status); }

/// A few words for a message, such as "write failed".
[[nodiscard]] std::string_view describe(IoStatus status);

/// A line or a record that was read. The bytes last until the next operation on the same unit.
struct ReadResult {
    IoStatus status = IoStatus::ok;
    std::string_view bytes;

    [[nodiscard]] bool ok() const { return status == IoStatus::ok; }
};

}  // namespace mvx::platform
