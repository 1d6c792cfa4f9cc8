/*
 * Keeps a table of open files indexed by unit number and passes each operation to the kind of file
 * that the unit holds; the console units have negative numbers and are handled apart. Opening
 * first closes what the unit held, then opens the file for writing or else for reading, and puts a
 * connection into the entry. Operations look the connection up by number and kind, and give
 * `not_open` when either does not match. Opening also registers an exit handler, which closes what
 * the program left open.
 */
#include "platform/units/units.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/console.h"
#include "platform/file.h"
#include "platform/filesystem.h"
#include "platform/program.h"
#include "platform/replacement.h"
#include "platform/text.h"
#include "platform/units/direct_file.h"
#include "platform/units/sequential_file.h"

namespace mvx::platform {
namespace {

/// An open file with the records that it is read as. It never moves: `records` points at `file`.
struct Connection {
    template <typename Kind, typename... Arguments>
    Connection(File opened, bool may_write, std::in_place_type_t<Kind> kind, Arguments... arguments)
        : file(std::move(opened)), writable(may_write), records(kind, file, arguments...) {}
    // For a new file that is to take the place of another: `file` stays unused and the records
    // work on the replacement's file.
    template <typename Kind>
    Connection(Replacement opened, std::in_place_type_t<Kind> kind)
        : replacement(std::move(opened)),
          replaces(true),
          writable(true),
          records(kind, replacement.file()) {}

    // Members are made in this order and destroyed in reverse, so `records`, which refers to one
    // of the two files, is made last and goes first.
    File file;
    Replacement replacement;  ///< holds the file in place of `file` when the unit `replaces`
    bool replaces = false;
    bool writable;
    std::variant<FormattedFile, SegmentedFile, DirectFile> records;
};

struct UnitEntry {
    std::string name;  ///< outlasts the connection, for the message after a failed open or close
    std::unique_ptr<Connection> connection;
};

struct UnitTable {
    // Indexed by unit number. Opening unit 7 first makes eight entries, of which 0 to 6 have no
    // name and no connection.
    std::vector<UnitEntry> entries;
    // The last line read from the console, kept here so that its text outlives the call that read
    // it; the next line replaces it.
    std::string console_line;
    bool closes_at_exit = false;
};

UnitTable& table() {
    static UnitTable instance;
    return instance;
}

// Null for a negative number, which takes in the console units, and for one beyond the table. The
// pointer holds until the table grows.
UnitEntry* entry_of(Unit unit) {
    std::vector<UnitEntry>& entries = table().entries;
    return unit >= 0 && unit < std::ssize(entries) ? &entries[unit] : nullptr;
}

Connection* connection_of(Unit unit) {
    const UnitEntry* const entry = entry_of(unit);
    return entry != nullptr ? entry->connection.get() : nullptr;
}

/// Calls `operation` on the unit's file if that is a `Kind`; else the result is `not_open`.
template <typename Kind, typename Operation>
auto with_file(Unit unit, Operation operation) -> std::invoke_result_t<Operation, Kind&> {
    Connection* const connection = connection_of(unit);
    Kind* const file = connection != nullptr ? std::get_if<Kind>(&connection->records) : nullptr;
    if (file == nullptr) {
        return {IoStatus::not_open};
    }
    return operation(*file);
}

template <typename Operation>
IoStatus with_any_file(Unit unit, Operation operation) {
    Connection* const connection = connection_of(unit);
    return connection != nullptr ? std::visit(operation, connection->records) : IoStatus::not_open;
}

void close_all_at_exit() {
    if (!std::exchange(table().closes_at_exit, true)) {
        at_exit([] {
            // Cleared first, so that a unit opened after this run registers the handler anew.
            table().closes_at_exit = false;
            close_all_units();
        });
    }
}

OpenMode mode_for(Opening opening) {
    if (opening == Opening::existing) {
        return OpenMode::update;
    }
    return opening == Opening::emptied ? OpenMode::create : OpenMode::open_or_create;
}

bool is_regular_file(std::string_view path) {
    const std::optional<FileInfo> info = file_info(path);
    return info && info->is_regular;
}

template <typename Kind>
IoStatus open_replacing([[maybe_unused]] UnitEntry& entry) {
    // Decided at compile time: a connection with a replacement builds its records from the file
    // alone, while a DirectFile is built from a size and a record length too.
    if constexpr (std::is_same_v<Kind, DirectFile>) {
        return IoStatus::open_failed;  // its records are not written in sequence
    } else {
        Replacement replacement;
        if (replacement.open(entry.name)) {
            return IoStatus::open_failed;
        }
        entry.connection =
            std::make_unique<Connection>(std::move(replacement), std::in_place_type<Kind>);
        close_all_at_exit();
        return IoStatus::ok;
    }
}

// The default record length only lets the other two kinds pass the check for zero; they do not use
// it.
template <typename Kind>
IoStatus open_unit(Unit unit, std::string_view path, Opening opening,
                   std::size_t record_length = 1) {
    if (unit < 0 || record_length == 0) {
        return IoStatus::open_failed;
    }
    // Even on failure the old connection is gone by now. Its name stays in the entry for the
    // message, and the new file is not opened.
    if (const IoStatus status = close_unit(unit); status != IoStatus::ok) {
        return status;
    }
    if (entry_of(unit) == nullptr) {
        // Growing may move the entries, but each connection sits on the heap and keeps its
        // address.
        table().entries.resize(static_cast<std::size_t>(unit) + 1);
    }
    UnitEntry& entry = table().entries[unit];
    entry.name = path;
    if (opening == Opening::replaced) {
        return open_replacing<Kind>(entry);
    }

    // The reader of a pipe must not hold it for writing too, or it would never see its end.
    const bool input_stream = opening == Opening::existing && !is_regular_file(path);
    File file;
    const bool writable = !input_stream && !file.open(path, mode_for(opening));
    // The first try is for writing, the second for reading alone, so a write-protected file opens
    // with `writable` false. For `emptied` the first failure is final, since a file that cannot be
    // written cannot be emptied. An input stream goes straight to the second try.
    if (!writable && (opening == Opening::emptied || file.open(path, OpenMode::read))) {
        return IoStatus::open_failed;
    }
    if constexpr (std::is_same_v<Kind, DirectFile>) {
        // A direct file needs a size, so one without it is refused here, before the entry gets a
        // connection.
        const std::optional<std::int64_t> size = file.size();
        if (!size) {
            return IoStatus::open_failed;
        }
        entry.connection = std::make_unique<Connection>(
            std::move(file), writable, std::in_place_type<Kind>, *size, record_length);
    } else {
        entry.connection =
            std::make_unique<Connection>(std::move(file), writable, std::in_place_type<Kind>);
    }
    close_all_at_exit();
    return IoStatus::ok;
}

IoStatus close_and_keep(Connection& connection) {
    // This comes before the commit or the close, since it still writes: what is buffered and, for
    // a segmented file, the end byte.
    const IoStatus status =
        std::visit([](auto& file) { return file.finish(); }, connection.records);
    if (connection.replaces) {
        // A file that lacks a part of what was written goes with the connection, and the old one
        // stays.
        if (status != IoStatus::ok) {
            return status;
        }
        return connection.replacement.commit() ? IoStatus::write_failed : IoStatus::ok;
    }
    return connection.file.close() ? IoStatus::write_failed : status;
}

IoStatus close_and_remove(Connection& connection, std::string_view path) {
    connection.file = File();  // what was written no longer matters
    if (connection.replaces) {
        connection.replacement = Replacement();  // which removes the new file alone
        return IoStatus::ok;
    }
    // A writable device, or a file that is already gone, is not a regular file here and counts as
    // a success.
    if (!connection.writable || (is_regular_file(path) && !try_remove_file(path))) {
        return IoStatus::delete_failed;
    }
    return IoStatus::ok;
}

/// How a unit is closed when the program ends before it closed the unit itself: a file that was
/// to replace another was not finished.
Closing closing_at_end(Unit unit) {
    const Connection* const connection = connection_of(unit);
    return connection != nullptr && connection->replaces ? Closing::remove : Closing::keep;
}

void print_run_time_error(Unit unit, IoStatus status) {
    const std::string name = unit_name(unit);
    const std::string place = name.empty() ? concat("unit ", unit) : concat('"', name, '"');
    console_write_error(concat("Run-time error: ", place, ": ", describe(status), ".\n"));
}

}  // namespace

IoStatus open_formatted(Unit unit, std::string_view path, Opening opening) {
    return open_unit<FormattedFile>(unit, path, opening);
}

IoStatus open_segmented(Unit unit, std::string_view path, Opening opening) {
    return open_unit<SegmentedFile>(unit, path, opening);
}

IoStatus open_direct(Unit unit, std::string_view path, Opening opening, std::size_t record_length) {
    return open_unit<DirectFile>(unit, path, opening, record_length);
}

IoStatus close_unit(Unit unit, Closing closing) {
    if (connection_of(unit) == nullptr) {
        return IoStatus::ok;
    }
    UnitEntry& entry = table().entries[unit];
    // Taken out of the entry first, so that the unit is free whatever follows; the connection
    // itself ends with this call.
    const std::unique_ptr<Connection> connection = std::move(entry.connection);
    return closing == Closing::keep ? close_and_keep(*connection)
                                    : close_and_remove(*connection, entry.name);
}

void close_all_units() {
    // A failure is noted while the loop goes on, and the program exits only after the last unit,
    // so one bad file does not leave the rest unwritten.
    bool failed = false;
    for (Unit unit = 0; entry_of(unit) != nullptr; ++unit) {
        if (const IoStatus status = close_unit(unit, closing_at_end(unit));
            status != IoStatus::ok) {
            print_run_time_error(unit, status);
            failed = true;
        }
    }
    if (failed) {
        exit_program(exit_failure);
    }
}

bool is_open(Unit unit) {
    return unit == console_input || unit == console_output || connection_of(unit) != nullptr;
}

std::string unit_name(Unit unit) {
    if (unit == console_input || unit == console_output) {
        return "console";
    }
    const UnitEntry* const entry = entry_of(unit);
    return entry != nullptr ? entry->name : std::string();
}

std::optional<Unit> unit_of(std::string_view path) {
    for (Unit unit = 0; entry_of(unit) != nullptr; ++unit) {
        // A closed unit keeps its name, so the name alone does not show that the file is open.
        if (is_open(unit) && same_file(unit_name(unit), path)) {
            return unit;
        }
    }
    return std::nullopt;
}

// Console output has no buffer to hand over. Console input has no connection and gives `not_open`.
IoStatus flush_unit(Unit unit) {
    return unit == console_output ? IoStatus::ok
                                  : with_any_file(unit, [](auto& file) { return file.flush(); });
}

IoStatus rewind_unit(Unit unit) {
    return with_any_file(unit, [](auto& file) { return file.rewind(); });
}

ReadResult read_line(Unit unit) {
    if (unit == console_input) {
        std::optional<std::string> line = console_read_line();
        if (!line) {
            return {IoStatus::end_of_file};
        }
        table().console_line = std::move(*line);
        return {IoStatus::ok, table().console_line};
    }
    return with_file<FormattedFile>(unit, [](auto& file) { return file.read_line(); });
}

IoStatus write_line(Unit unit, std::string_view text) {
    if (unit == console_output) {
        return write_text(unit, concat(text, '\n'));
    }
    return with_file<FormattedFile>(unit, [&](auto& file) { return file.write(text, crlf); });
}

IoStatus write_text(Unit unit, std::string_view text) {
    if (unit == console_output) {
        console_write(text);
        return IoStatus::ok;
    }
    return with_file<FormattedFile>(unit, [&](auto& file) { return file.write(text, ""); });
}

// A unit that is open as another kind gives `not_open` as well, and so do the console units.
IoStatus backspace(Unit unit) {
    return with_file<FormattedFile>(unit, [](auto& file) { return file.backspace(); });
}

ReadResult read_direct(Unit unit, std::int64_t record) {
    return with_file<DirectFile>(unit, [&](auto& file) { return file.read(record); });
}

ReadResult read_direct_run(Unit unit, std::int64_t record) {
    return with_file<DirectFile>(unit, [&](auto& file) { return file.read_run(record); });
}

IoStatus write_direct(Unit unit, std::int64_t record, std::string_view bytes) {
    return with_file<DirectFile>(unit, [&](auto& file) { return file.write(record, bytes); });
}

ReadResult read_record(Unit unit) {
    return with_file<SegmentedFile>(unit, [](auto& file) { return file.read_record(); });
}

IoStatus write_record(Unit unit, std::string_view bytes) {
    return with_file<SegmentedFile>(unit, [&](auto& file) { return file.write_record(bytes); });
}

void run_time_error(Unit unit, IoStatus status) {
    // The result of the close below is dropped, since the program already ends with the error
    // reported here. Other units that are still open are left to the exit handler.
    print_run_time_error(unit, status);
    // Left open, a file that cannot be written would be reported again at exit.
    static_cast<void>(close_unit(unit, closing_at_end(unit)));
    exit_program(exit_failure);
}

}  // namespace mvx::platform
