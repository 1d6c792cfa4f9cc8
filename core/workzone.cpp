/*
 * Derives a zone's temporary directory from the zone's number and creates it when it is missing.
 * The number comes from the zone's own file or, when there is none, from draw_number, which
 * advances the master counter under a lock and then publishes the zone file. The path found is
 * kept for the life of the process. Most failures are reported where they occur and travel up as
 * an empty optional, so callers pass them on without a second report.
 */
#include "core/workzone.h"

#include "core/dirfuns.h"
#include "core/environ.h"
#include "core/expand.h"
#include "core/mvxerr.h"
#include "core/scoped_value.h"
#include "platform/file.h"
#include "platform/hex.h"
#include "platform/replacement.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;

constexpr std::size_t max_number_line = 79;

// The directory stays empty until a search succeeds, so a failed search is repeated on the next
// call.
struct State {
    std::optional<std::string> directory;
    bool searching = false;
};

State& state() {
    static State instance;
    return instance;
}

std::nullopt_t fail(std::string_view report) {
    fatal_hook(report);
    return std::nullopt;
}

std::optional<std::string> first_line(platform::File& file) {
    platform::Reader reader(file);
    const std::string_view line = reader.read_raw_line(max_number_line);
    // Emptiness is tested before trimming, so a line of blanks counts as read and gives an empty
    // text.
    return line.empty() ? std::nullopt : std::optional<std::string>(platform::trim_right(line));
}

std::optional<std::string> read_number(const std::string& zone_file) {
    platform::File file;
    // The operations of File used here test true on failure, hence the error branch.
    if (file.open(zone_file, platform::OpenMode::read)) {
        return fail(concat("Error opening file '", zone_file, "' for read access\n"));
    }
    const std::optional<std::string> line = first_line(file);
    return line ? line : fail(concat("Error reading file '", zone_file, "'\n"));
}

// The fallback depends on whether the first path expands, not on whether a file exists there.
std::optional<std::string> master_file() {
    PathResult master = expanded_path("$MVXCONF/workzone.num", max_setting);
    if (master.status != Status::ok) {
        trace_hook(concat(master.path, " expansion error : ", code(master.status)));
        master = expanded_path("$MVXHOME/client/mvxconf/workzone.num", max_setting);
    }
    if (master.status != Status::ok) {
        return fail("MVXHOME is not defined\n");
    }
    return master.path;
}

// The number is hexadecimal, with or without "0x": after 1f comes 20. A line without a number
// counts as 0 and gives 1, and ffffffff wraps round to 0.
std::string number_after(std::string_view line) {
    line = platform::skip_white_space(line);  // as "%x" reads
    if (platform::equal_ignoring_case(line.substr(0, 2), "0x")) {
        line.remove_prefix(2);
    }
    return platform::lower_hex_word(platform::take_hex_word(line).value_or(0) + 1);
}

/// Writes the next number into the master counter, and returns it.
std::optional<std::string> advance(const std::string& master) {
    platform::File file;
    const std::optional<std::string> last =
        file.open(master, platform::OpenMode::update) ? std::nullopt : first_line(file);
    if (!last) {
        return fail(concat("Error reading '", master, "' file\n"));
    }
    std::string number = number_after(*last);
    // The line break ends the new number, so anything left of the old content behind it is not
    // read as part of it.
    if (file.write_at(0, number + '\n') || file.close()) {
        return fail(concat("Error writing '", master, "' file\n"));
    }
    return number;
}

std::optional<std::string> draw_number(const std::string& zone_file) {
    const std::optional<std::string> master = master_file();
    if (!master) {
        return std::nullopt;
    }
    platform::File lock;
    if (lock.open(*master, platform::OpenMode::update) || lock.lock()) {
        return fail(concat("Error reading '", *master, "' file\n"));
    }
    // The test in find_directory ran without the lock. Unless it is repeated here, two processes
    // of one zone could each draw a number.
    if (file_exists(zone_file)) {
        return read_number(zone_file);  // another process of this zone was first
    }
    // The zone's file appears in one step, since other processes read it without the lock.
    const std::string cannot_create = concat("Error creating '", zone_file, "' file\n");
    platform::Replacement output;
    // Opened before the counter moves, so that a zone file that cannot be created uses up no
    // number.
    if (output.open(zone_file)) {
        return fail(cannot_create);
    }
    std::optional<std::string> number = advance(*master);
    // Without a number, advance has already reported and nothing is committed. A failure to write
    // or commit leaves a gap in the numbers, since the counter has moved on.
    if (number && (output.file().write(*number + '\n') || output.commit())) {
        return fail(cannot_create);
    }
    return number;
}

std::optional<std::string> find_directory() {
    const auto [status, zone_file] = expanded_path("$MVXZONE/workzone.num", max_setting);
    if (status != Status::ok) {
        return fail("MVXZONE is not defined\n");
    }
    const std::optional<std::string> number =
        file_exists(zone_file) ? read_number(zone_file) : draw_number(zone_file);
    if (!number) {
        return std::nullopt;
    }
    const PathResult directory = expanded_path(concat("$MVXTMP/", *number), max_setting);
    return directory.status == Status::ok ? std::optional(directory.path) : std::nullopt;
}

}  // namespace

std::optional<std::string> zone_temporary_directory() {
    // While the search runs TMP is undefined, or a setting such as MVXTMP = $TMP would never end.
    if (!state().directory && !state().searching) {
        // The flag is cleared even when an exception ends the search, so a later call can search
        // again.
        const ScopedValue searching(state().searching, true);
        state().directory = find_directory();
    }
    const std::optional<std::string>& directory = state().directory;
    if (directory && !is_directory(*directory) && make_directory_path(*directory) != Status::ok) {
        return fail(concat("Could not create temporary directory '", *directory, '\''));
    }
    return directory;
}

}  // namespace mvx::core
