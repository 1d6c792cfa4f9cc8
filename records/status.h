/// The status codes of the records library.
#pragma once

#include "core/status.h"

namespace mvx::records {

/// Every result is looked at, or dropped by a `static_cast<void>` that gives its reason.
enum class [[nodiscard]] Status : int;

enum class Status : int {
    ok = 0,
    no_unit = -11,       ///< the unit is not positive, or none can be had
    not_open = -12,      ///< the unit is not open
    bad_request = -13,   ///< an unknown mode, too long a name, a write to a file open for reading
    already_open = -14,  ///< the unit is open already
    cannot_open = -21,   ///< the file cannot be opened, created or deleted
    no_record = -23,     ///< no such record
    read_error = -25,    ///< a failed or short read, or a damaged file
    write_error = -26,   ///< a failed or short write
    not_record_file = -27,  ///< the magic matches in neither byte order
    bad_type = -31,         ///< a bad type letter, or a record of another layout
    no_room = -32,          ///< a value too long for its buffer or for the record that it replaces
    wrong_item = -33,       ///< not the next item of the record, or a record of another kind
    no_more_items = -34,    ///< the current record has no further item
    no_memory = -41,        ///< out of memory
    text_too_long = -42,    ///< a file name or a stored text too long for its destination
    undefined = -43,        ///< a file name refers to an undefined variable or directory list
};

/// The number that messages show for `status`.
[[nodiscard]] constexpr int code(Status status) { return static_cast<int>(status); }

/// Passes on a status of name expansion or resolution, which keeps its number and its meaning.
[[nodiscard]] constexpr Status passed_on(core::Status status) {
    return static_cast<Status>(core::code(status));
}

/// The status of two steps that both ran.
[[nodiscard]] constexpr Status first_failure(Status first, Status second) {
    return first != Status::ok ? first : second;
}

/// A value, or why there is none.
template <typename Value>
struct Result {
    Status status = Status::ok;
    Value value{};

    [[nodiscard]] bool ok() const { return status == Status::ok; }
};

/// The record, counted from 1, that an operation found or changed; 0 after a failure.
struct RecordResult {
    Status status = Status::ok;
    int record = 0;

    [[nodiscard]] bool ok() const { return status == Status::ok; }
};

/// The same with the record's value.
template <typename Value>
struct Found {
    Status status = Status::ok;
    int record = 0;
    Value value{};

    [[nodiscard]] bool ok() const { return status == Status::ok; }
};

}  // namespace mvx::records
