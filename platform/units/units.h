/// The unit-addressed file facility of the numeric programs: files known by a number.
///
/// A unit holds a formatted file (lines), a direct-access file (numbered records of one length) or
/// a segmented file (framed records in sequence); docs/formats/unit-files.md has the layouts.
///
/// All three are buffered, so a failed write may show only at a later write, at `flush_unit` or at
/// `close_unit`; from then on it shows at each of them. Units that are still open when the program
/// ends are closed, and a failure there is a run-time error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/units/io_status.h"

namespace mvx::platform {

/// Files take the numbers from 0 up.
using Unit = int;

/// The console is connected from the start, for the operations on lines. It is not buffered, and
/// its lines end with LF.
inline constexpr Unit console_input = -5;
inline constexpr Unit console_output = -6;

/// A file that may not be written is still opened, for reading, unless it was to be `emptied`.
enum class Opening {
    existing,
    existing_or_new,
    emptied,  ///< created when missing
    /// Written beside the path, as `Replacement` does, for formatted and segmented files. The file
    /// takes the place of the path when `close_unit` keeps it and all was written; any other end,
    /// a signal too, removes it, and the file that was there stays as it was.
    replaced,
};

enum class Closing { keep, remove };

// Opening and closing. A path is taken as it is, without expansion. A unit that is open is closed
// first. The new file is positioned at its start.

[[nodiscard]] IoStatus open_formatted(Unit unit, std::string_view path, Opening opening);
[[nodiscard]] IoStatus open_segmented(Unit unit, std::string_view path, Opening opening);
[[nodiscard]] IoStatus open_direct(Unit unit, std::string_view path, Opening opening,
                                   std::size_t record_length);

/// Frees the unit, also when it fails. Closing a closed unit succeeds. A file that may not be
/// written is not removed, and neither is a device.
[[nodiscard]] IoStatus close_unit(Unit unit, Closing closing = Closing::keep);

/// Closes every unit; a failure is a run-time error. A `replaced` file is removed.
void close_all_units();

// Inquiry.

[[nodiscard]] bool is_open(Unit unit);
/// The path that the unit was last opened with, or was to be; "" for one that was never used.
[[nodiscard]] std::string unit_name(Unit unit);
/// The unit that holds the file at `path` open.
[[nodiscard]] std::optional<Unit> unit_of(std::string_view path);

// Any kind of file.

/// Hands the file what is buffered.
[[nodiscard]] IoStatus flush_unit(Unit unit);
/// Goes back to the start. Writing a formatted or segmented file drops all that lay ahead.
[[nodiscard]] IoStatus rewind_unit(Unit unit);

// Formatted files and the console. platform/units/fields.h and free_form.h make and take lines.

/// The next line, of any length, without its line end.
[[nodiscard]] ReadResult read_line(Unit unit);
[[nodiscard]] IoStatus write_line(Unit unit, std::string_view text);
/// Writes without ending the line.
[[nodiscard]] IoStatus write_text(Unit unit, std::string_view text);
/// Steps back one line. After a read that met the end of the file it steps back over that end
/// only, so that the next write follows the last line.
[[nodiscard]] IoStatus backspace(Unit unit);

// Direct-access files. Records are numbered from 1.

/// A record beyond the last gives `end_of_file`, one that is cut off `damaged`.
[[nodiscard]] ReadResult read_direct(Unit unit, std::int64_t record);
/// `record` and as many whole records after it as are at hand, for reading a file through.
[[nodiscard]] ReadResult read_direct_run(Unit unit, std::int64_t record);
/// Zeros fill the rest of the record, and any records that were passed over.
[[nodiscard]] IoStatus write_direct(Unit unit, std::int64_t record, std::string_view bytes);

// Segmented files.

/// The next record. `end_of_file` is a sound end: the end byte, the end of the file after a whole
/// record, or an empty file. A wrong first byte, a record that is cut off and length bytes that
/// disagree give `damaged`.
[[nodiscard]] ReadResult read_record(Unit unit);
[[nodiscard]] IoStatus write_record(Unit unit, std::string_view bytes);

// Ending the program.

/// The run-time error: prints the unit's file and what went wrong on standard error, and ends the
/// program with status 1.
[[noreturn]] void run_time_error(Unit unit, IoStatus status);

/// For an operation that the caller cannot do without: any failure is a run-time error.
inline void require(Unit unit, IoStatus status) {
    if (status != IoStatus::ok) {
        run_time_error(unit, status);
    }
}

}  // namespace mvx::platform
