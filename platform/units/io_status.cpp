/*
 * Turns the outcome of a file operation into words for a message, as views of string literals that
 * stay valid for the whole run.
 */
#include "platform/units/io_status.h"

namespace mvx::platform {

std::string_view describe(IoStatus status) {
    switch (status) {
    case IoStatus::ok:
        break;
    case IoStatus::end_of_file:
        return "unexpected end of file";
    case IoStatus::open_failed:
        return "cannot be opened";
    case IoStatus::not_open:
        return "not open for this operation";
    case IoStatus::read_failed:
        return "read failed";
    case IoStatus::write_failed:
        return "write failed";
    case IoStatus::delete_failed:
        return "cannot be deleted";
    case IoStatus::damaged:
        return "damaged record";
    case IoStatus::bad_record:
        return "bad record number or length";
    case IoStatus::bad_number:
        return "bad number";
    }
    // Reached by `ok`, and by a number cast to `IoStatus` that matches no enumerator, so each call
    // returns a text.
    return "no error";
}

}  // namespace mvx::platform
