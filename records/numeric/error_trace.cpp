/*
 * Keeps a marker file on disk from the start of a program to its normal end, and reports errors to
 * the console and to a collecting file. trtdeb writes the marker from the program id, so the id
 * has to be set first, as trtide does. trtfin deletes the marker, while trterr stops without doing
 * so, which is what the next checked start detects. The id and the started flag live in one Trace
 * for the whole process.
 */
#include "records/numeric/error_trace.h"

#include <string>
#include <utility>
#include <vector>

#include "core/forfile.h"
#include "platform/program.h"
#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "platform/units/fields.h"
#include "platform/units/free_form.h"
#include "records/numeric/host_queries.h"
#include "records/numeric/sequential.h"
#include "records/numeric/texts.h"
#include "records/numeric/wfbdel.h"

namespace mvx::records {
namespace {

using platform::concat;
using platform::i_field;
using platform::IoStatus;
using platform::print_line;
using platform::Unit;

constexpr std::string_view journal_file = "$TMP/journal";
constexpr std::string_view running_file = "$TMP/erreur.tmp";
constexpr std::string_view report_file = "$TMP/mvxerror.prg";
constexpr std::string_view system_error_file = "$TMP/mvxerror.sys";

constexpr Unit system_error_unit = 0;
constexpr std::size_t error_number_width = 4;
// Settled at compile time from systyp(): the steps on mvxerror.sys run only when it answers
// error_unit.
constexpr bool keeps_system_errors = systyp() == SystemType::error_unit;

struct Trace {
    std::string program_id;
    bool started = false;
};

// The instance is made at the first call, so the trace can be used whatever the order in which
// static objects are initialised.
Trace& trace() {
    static Trace instance;
    return instance;
}

/// Writes a file and closes it. Lines that do not reach it count as a failure to open it.
OpenError write_lines(Unit unit, std::string_view file, FileMode mode,
                      const std::vector<std::string>& lines) {
    if (const OpenError error = opensq(unit, file, mode); error != OpenError::none) {
        return error;
    }
    for (const std::string& line : lines) {
        static_cast<void>(platform::write_line(unit, line));  // a failure shows again at the close
    }
    return platform::close_unit(unit) == IoStatus::ok ? OpenError::none : OpenError::open_failed;
}

// A report file that cannot be opened is only mentioned on the console, because trterr must still
// go on to its stop. unilib picks a unit without reserving it, so no other unit may be opened
// before write_lines uses this one.
void append_to_reports(const std::vector<std::string>& lines) {
    const Unit unit = unilib();
    const OpenError error = write_lines(unit, report_file, FileMode::append, lines);
    if (error != OpenError::none) {
        print_line(
            platform::free_form(" Error opening mvxerror.prg. ", static_cast<int>(error), unit));
    }
}

// Reads the id from the first line of the marker that trtdeb wrote. A marker that cannot be
// opened, or whose line is blank, gives "<unknown>", so the message always has a name to show.
std::string previous_program() {
    constexpr std::size_t width = 150;
    const Unit unit = unilib();
    std::string id;
    if (opensq(unit, running_file, FileMode::read) == OpenError::none) {
        id = trimmed(platform::read_line(unit).bytes, width);
        platform::require(unit, platform::close_unit(unit));
    }
    return id.empty() ? "<unknown>" : id;
}

std::string date_line() {
    const Date date = datecr();
    const TimeOfDay time = heurcr();
    return concat(i_field(date.day, 2), '/', i_field(date.month, 2), '/', i_field(date.year, 4),
                  " - ", i_field(time.hour, 2), ':', i_field(time.minute, 2), ':',
                  i_field(time.second, 2));
}

// A file that is still connected is deleted by closing its unit, which also frees the unit.
// Otherwise it is deleted by name.
void remove_system_error_file() {
    const core::PathResult file = core::resolved_file(system_error_file, file_name_width);
    if (const std::optional<Unit> unit = platform::unit_of(file.path)) {
        // The next start replaces a marker that stays.
        static_cast<void>(platform::close_unit(*unit, platform::Closing::remove));
    } else {
        static_cast<void>(wfbdel(system_error_file));  // there may be none
    }
}

}  // namespace

void set_program_id(std::string_view id) {
    constexpr std::size_t width = 80;
    trace().program_id = trimmed(id, width);
}

void trtdeb(TraceStart start) {
    // The flag is set before any work, so later calls return at once. This lets trterr call trtdeb
    // unconditionally: it changes nothing in a running trace, and otherwise creates the marker
    // that the next program will find.
    if (std::exchange(trace().started, true)) {
        return;
    }
    static_cast<void>(wfbdel(journal_file));  // most runs find none
    // The check has to come before the marker is written, since that replaces the file and with it
    // the name of the previous program. The stop leaves the marker in place, so further checked
    // starts stop too, until the file is removed or a start with skip_check replaces it.
    if (start != TraceStart::skip_check && exific(running_file)) {
        print_line(" A previous error has been detected. Previous program was:");
        print_line(concat(" - ", previous_program()));
        platform::stop_program(platform::exit_failure);
    }
    if (write_lines(unilib(), running_file, FileMode::replace,
                    {platform::free_form(trace().program_id)}) != OpenError::none) {
        print_line(trace().program_id);
        print_line("Cannot open erreur.tmp");
        platform::stop_program(platform::exit_failure);
    }
    if (keeps_system_errors) {
        // A marker that nothing here reads.
        static_cast<void>(opensq(system_error_unit, system_error_file, FileMode::replace));
    }
}

// The id goes first because trtdeb writes it into the marker.
void trtide(TraceStart start, std::string_view id) {
    set_program_id(id);
    trtdeb(start);
}

// The started flag stays set, so a later trtdeb in the same process writes no new marker.
void trtfin() {
    if (keeps_system_errors) {
        remove_system_error_file();
    }
    static_cast<void>(wfbdel(running_file));  // none is there when the trace never started
}

void trterr(int number, std::string_view message) {
    // An error may come before the program has started its trace. Starting it here leaves a marker
    // in that case too, and skipping the check keeps an older marker from stopping the program
    // before its own report is out.
    trtdeb(TraceStart::skip_check);
    const std::vector<std::string> report = {
        date_line(),
        concat(" Error number ", i_field(number, error_number_width), " : ", trimmed(message)),
        concat(" in program : ", trace().program_id),
    };
    // The console gets the report before the file does, so it is seen even when mvxerror.prg
    // cannot be opened.
    print_line(" *** The following error(s) occurred ***");
    for (const std::string& line : report) {
        print_line(line);
    }
    append_to_reports(report);
    if (keeps_system_errors) {
        remove_system_error_file();
    }
    platform::stop_program(platform::exit_failure);
}

// Neither starts the trace nor stops the program, so it can be used for messages after which the
// work goes on.
void trtmsg(std::string_view text) {
    print_line(trimmed(text));
    append_to_reports({platform::free_form(trimmed(text))});
}

}  // namespace mvx::records
