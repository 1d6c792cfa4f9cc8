/// Starting the programs of the product, by name or by command line.
///
/// A command line is split at blanks. Double quotes keep a word together, and within them two
/// stand for one. No other character is special: no shell reads the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/status.h"

namespace mvx::mvxsetup {

enum class Launch : std::uint16_t {
    plain = 0,
    wait = 0x1,
    unchanged = 0x2,     ///< run the command line as it is, without any lookup
    new_console = 0x4,   ///< the host has no console windows: a session of its own, without a title
    minimised = 0x8,     ///< as `new_console`
    detached = 0x10,     ///< a session of its own, without input or output
    interpreter = 0x20,  ///< ignore the command, and open the command interpreter
    share_streams = 0x40,  ///< give even a detached process this program's input and output
    exit_code = 0x8000,    ///< wait, and return the exit code in place of the id
};

[[nodiscard]] constexpr Launch operator|(Launch a, Launch b) {
    return static_cast<Launch>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}

/// What a start that failed returns in place of an id or an exit code.
inline constexpr int launch_failed = -1;

/// The programs that run others, each kept once it has been found.
struct Starters {
    std::string main_program;
    std::string interpreter;
    std::string procedure_runner;
};

/// Runs a command of at most 384 characters, whose first word is a path or the name of a procedure
/// on ?PROCDATA, a program on ?EXE or a batch file on the PATH. Paths, batch files and what is not
/// found go to the command interpreter, under mvxmain.exe, which are found once and kept in
/// `starters`. Returns what `run_process` does.
int MVXexec(Starters& starters, std::string_view command, std::string_view title, Launch flags);

enum class Reporting { silent, report };

/// Resolves `name` into `cache`, as into a buffer of `size` characters, unless that holds a path.
[[nodiscard]] core::Status locate_program(std::string_view name, std::string& cache,
                                          std::size_t size, Reporting reporting);

/// Starts a process and returns its id.
int spawn_process(std::string_view command_line, std::string_view title, Launch flags);
/// The same, waiting for the process or its exit code as the flags ask.
int run_process(std::string_view command_line, std::string_view title, Launch flags);

// These two refuse an id of 0 or less.

enum class ProcessStatus : int { unknown = -1, finished = 0, running = 1 };
[[nodiscard]] ProcessStatus process_status(int id);
/// True when the process was running and is now ended.
bool kill_process(int id);

}  // namespace mvx::mvxsetup
