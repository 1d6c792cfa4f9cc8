/*
 * Opens files on numbered units after resolving their names. For formatted files opensq passes the
 * absolute value of the mode to open_resolved, which picks one helper for each mode. The helpers
 * only return an error; opensq decides what follows, a fatal report for a negative mode, else a
 * closed unit and the error. ouvbin takes a separate path for segmented files and reports failed
 * opens through platform::require.
 */
#include "records/numeric/sequential.h"

#include <cstdlib>
#include <string>

#include "core/forfile.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "records/numeric/fatal.h"
#include "records/numeric/texts.h"

namespace mvx::records {
namespace {

using platform::concat;
using platform::IoStatus;
using platform::Opening;
using platform::Unit;

/// How much of a file's name a fatal report shows.
constexpr std::size_t reported_name_width = 64;

// The rewind makes sure that reading or writing begins at the first line, and its failure has an
// error of its own.
OpenError open_at_start(Unit unit, std::string_view path, Opening opening) {
    if (platform::open_formatted(unit, path, opening) != IoStatus::ok) {
        return OpenError::open_failed;
    }
    return platform::rewind_unit(unit) == IoStatus::ok ? OpenError::none
                                                       : OpenError::start_not_reached;
}

// The file is looked for first so that an absent one is told apart from one that cannot be opened.
OpenError open_to_read(Unit unit, std::string_view path) {
    return platform::exists(path) ? open_at_start(unit, path, Opening::existing)
                                  : OpenError::missing;
}

// The old file is opened just to be deleted by its close, which lets a failed deletion be reported
// as not_deleted. Only then is the new file opened, on the same unit.
OpenError open_to_replace(Unit unit, std::string_view path) {
    if (platform::exists(path)) {
        if (platform::open_formatted(unit, path, Opening::existing_or_new) != IoStatus::ok) {
            return OpenError::open_failed;
        }
        if (platform::close_unit(unit, platform::Closing::remove) != IoStatus::ok) {
            return OpenError::not_deleted;
        }
    }
    return open_at_start(unit, path, Opening::emptied);
}

// Reaches the end by reading line after line until the read reports the end of the file, so the
// cost grows with the file's length. The backspace then steps back over that end, and the next
// write follows the last line.
OpenError open_to_append(Unit unit, std::string_view path) {
    if (platform::open_formatted(unit, path, Opening::existing_or_new) != IoStatus::ok) {
        return OpenError::open_failed;
    }
    IoStatus status = IoStatus::ok;
    while (status == IoStatus::ok) {
        status = platform::read_line(unit).status;
    }
    // Short of the true end, a write would drop the lines that could not be read.
    return status == IoStatus::end_of_file && platform::backspace(unit) == IoStatus::ok
               ? OpenError::none
               : OpenError::end_not_reached;
}

OpenError open_resolved(Unit unit, std::string_view path, int mode) {
    switch (static_cast<FileMode>(mode)) {
    case FileMode::read:
        return open_to_read(unit, path);
    case FileMode::replace:
        return open_to_replace(unit, path);
    case FileMode::append:
        return open_to_append(unit, path);
    default:
        // errfa1 does not return, so this branch needs no value. It is reached by a mode whose
        // absolute value is not 1, 2 or 3.
        errfa1(concat("opensq(", trimmed(path, reported_name_width), ')'), "mode=%", mode);
    }
}

}  // namespace

std::string resolved_name(std::string_view name) {
    return core::resolved_file(name, file_name_width).path;
}

OpenError opensq(Unit unit, std::string_view name, FileMode mode) {
    const std::string path = resolved_name(name);
    const int signed_mode = static_cast<int>(mode);
    // The sign only chooses how a failure is handled: replace_or_stop, -2, opens just as replace,
    // 2, does.
    const OpenError error = open_resolved(unit, path, std::abs(signed_mode));
    if (error == OpenError::none) {
        return error;
    }
    if (signed_mode < 0) {
        // The numbers are put in here, since the name may hold a '%' of its own.
        errfat("opensq", concat("Fichier ", trimmed(path, reported_name_width),
                                " iomode= ", -signed_mode, ", err= ", static_cast<int>(error)));
    }
    // Some helpers fail with the file already open, as when the end is not reached, so the unit is
    // released here for all of them.
    platform::require(unit, platform::close_unit(unit));
    return error;
}

// A new file need not be found, so replace uses the path whatever the status of the search. In the
// other modes nothing is opened when the search fails, and the caller has to look at the returned
// status before using the unit.
core::Status ouvbin(Unit unit, std::string_view name, FileMode mode) {
    const core::PathResult file = core::resolved_file(name, file_name_width);
    if (mode == FileMode::replace) {
        static_cast<void>(platform::remove_file(file.path));  // the open empties one that stays
        platform::require(unit, platform::open_segmented(unit, file.path, Opening::emptied));
    } else if (file.status == core::Status::ok) {
        platform::require(unit, platform::open_segmented(unit, file.path, Opening::existing));
    }
    return file.status;
}

// The unit is not reserved: two calls with no opening between them return the same number.
Unit unilib() {
    constexpr Unit first_free_unit = 3;
    Unit unit = first_free_unit;
    while (platform::is_open(unit)) {
        ++unit;
    }
    return unit;
}

bool exific(std::string_view name) {
    return core::resolved_file(name, file_name_width).status == core::Status::ok;
}

}  // namespace mvx::records
