#include "mvxsetup/services/launcher.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/environ.h"
#include "core/forfile.h"
#include "core/mvxerr.h"
#include "mvxsetup/services/texts.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using core::Status;
using platform::concat;
using CommandLine = std::optional<std::string>;

constexpr std::size_t max_command = 384;
constexpr std::size_t cache_size = 128;

bool has_any(Launch flags, Launch wanted) {
    return (static_cast<std::uint16_t>(flags) & static_cast<std::uint16_t>(wanted)) != 0;
}

std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> words;
    bool in_word = false;
    bool in_quotes = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (!in_quotes && platform::is_blank(line[at])) {
            in_word = false;
            continue;
        }
        if (!std::exchange(in_word, true)) {
            words.emplace_back();
        }
        if (line[at] != '"') {
            words.back() += line[at];
        } else if (in_quotes && line.substr(at).starts_with("\"\"")) {
            words.back() += line[++at];
        } else {
            in_quotes = !in_quotes;
        }
    }
    return words;
}

/// A resolved path as one word of a command line, in the form that the host's programs can open.
std::string path_word(std::string_view path) {
    std::string word = platform::host_path(path);
    if (word.find('/') == std::string::npos) {
        word.insert(0, "./");  // or it would be searched on the PATH
    }
    const bool is_one_word = words_of(word) == std::vector{word};
    return is_one_word ? word : concat('"', replace_all(word, "\"", "\"\""), '"');
}

std::optional<std::string> resolved(std::string name) {
    return core::resolve_file(name, max_command) == Status::ok ? std::optional(name) : std::nullopt;
}

bool locate(std::string_view name, std::string& cache, Reporting reporting = Reporting::report) {
    return locate_program(name, cache, cache_size, reporting) == Status::ok;
}

bool is_path(std::string_view name) {
    return name.find_first_of("?./\\") == 0 || name.find(":\\") == 1 || name.find(":/") == 1;
}

CommandLine interpreter_line(Starters& found) {
    if (!locate("?EXE/mvxmain.exe", found.main_program) ||
        !locate(platform::command_interpreter, found.interpreter)) {
        return std::nullopt;
    }
    return concat(path_word(found.main_program), " exec -fw ", path_word(found.interpreter));
}

CommandLine traced(std::string line) {
    core::trace_hook(concat("MVXexec : ", line, '\n'));
    return line;
}

CommandLine through_interpreter(Starters& starters, std::string_view command) {
    const CommandLine interpreter = interpreter_line(starters);
    return interpreter ? traced(concat(*interpreter, " /C ", command)) : std::nullopt;
}

std::string with_arguments(std::string_view program, std::string_view arguments) {
    return concat(program, arguments.empty() ? "" : " ", arguments);
}

CommandLine through_runner(Starters& starters, std::string_view procedure,
                           std::string_view arguments) {
    std::string& runner = starters.procedure_runner;
    // Expanding an unset variable would make a report of its own.
    const bool named = core::get_variable("MVXCMD") && locate("$MVXCMD", runner, Reporting::silent);
    if (!named && !locate("?EXE/mvdcmd01.exe", runner)) {
        return std::nullopt;
    }
    std::string line = with_arguments(concat(path_word(runner), ' ', procedure), arguments);
    core::trace_hook(concat("MVXexec : ", line, ' ', arguments, '\n'));
    return line;
}

CommandLine looked_up(Starters& starters, std::string_view command) {
    if (command.size() > max_command) {
        core::error_hook(concat("MVXexec : command too long '", command, "'\n"));
        return std::nullopt;
    }
    const std::string_view name = command.substr(0, command.find(' '));
    const std::string_view arguments = text_after(command, ' ', 1).value_or("");
    if (is_path(name)) {
        if (const auto path = resolved(std::string(name))) {
            return through_interpreter(starters, with_arguments(path_word(*path), arguments));
        }
        core::error_hook(concat("MVXexec : could not find '", name, "'\n"));
        return std::nullopt;
    }
    if (resolved(concat("?PROCDATA/", name, ".prc"))) {
        return through_runner(starters, name, arguments);
    }
    if (const auto program = resolved(concat("?EXE/", name, ".exe"))) {
        return traced(with_arguments(path_word(*program), arguments));
    }
    if (const auto batch_file = resolved(concat("?/", name, ".bat"))) {
        return through_interpreter(starters, with_arguments(path_word(*batch_file), arguments));
    }
    core::trace_hook(concat("MVXexec : could not find an executable file for '", command, "'\n"));
    return through_interpreter(starters, command);
}

}  // namespace

int MVXexec(Starters& starters, std::string_view command, std::string_view title, Launch flags) {
    if (has_any(flags, Launch::unchanged)) {
        return run_process(command, title, flags);
    }
    const CommandLine line = has_any(flags, Launch::interpreter) ? interpreter_line(starters)
                                                                 : looked_up(starters, command);
    return line ? run_process(*line, title, flags) : launch_failed;
}

Status locate_program(std::string_view name, std::string& cache, std::size_t size,
                      Reporting reporting) {
    if (!cache.empty()) {
        return Status::ok;
    }
    std::string path(name);
    if (name.size() < size && core::resolve_file(path, size) == Status::ok) {
        cache = path;
        return Status::ok;
    }
    if (reporting == Reporting::report) {
        core::error_hook(concat("MVXexec : could not locate '", name, "'.\n"));
    }
    return Status::failed;
}

int spawn_process(std::string_view command_line, std::string_view /*title*/, Launch flags) {
    const platform::ProcessOptions options{
        .own_session = has_any(flags, Launch::detached | Launch::new_console | Launch::minimised),
        .silent = has_any(flags, Launch::detached) && !has_any(flags, Launch::share_streams)};
    return platform::start_process(words_of(command_line), options).value_or(launch_failed);
}

int run_process(std::string_view command_line, std::string_view title, Launch flags) {
    const int id = spawn_process(command_line, title, flags);
    if (has_any(flags, Launch::exit_code)) {
        return platform::wait_process(id).value_or(launch_failed);
    }
    if (has_any(flags, Launch::wait)) {
        platform::wait_process(id);
    }
    return id;
}

ProcessStatus process_status(int id) {
    const std::optional<bool> running = platform::is_running(id);
    if (!running) {
        return ProcessStatus::unknown;
    }
    return *running ? ProcessStatus::running : ProcessStatus::finished;
}

bool kill_process(int id) { return platform::terminate_process(id); }

}  // namespace mvx::mvxsetup
