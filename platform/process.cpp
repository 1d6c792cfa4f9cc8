#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "platform/host.h"
#include "platform/path.h"

namespace mvx::platform {
namespace {

/// The host's form of the options of a start.
struct SpawnSettings {
    SpawnSettings() {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
    ~SpawnSettings() {
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
    }

    [[nodiscard]] bool apply(ProcessOptions options) {
        const auto silence = [this](int stream) {
            return ::posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0) ==
                   0;
        };
        if (options.own_session &&
            ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID) != 0) {
            return false;
        }
        return !options.silent ||
               (silence(STDIN_FILENO) && silence(STDOUT_FILENO) && silence(STDERR_FILENO));
    }

    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
};

/// Asks how the child `id` ended; `si_pid` is 0 while it runs. Nothing when it is no child.
std::optional<siginfo_t> end_of_child(int id, int flags) {
    siginfo_t end{};
    const auto ask = [&] { return ::waitid(P_PID, static_cast<id_t>(id), &end, WEXITED | flags); };
    return id > 0 && uninterrupted(ask) == 0 ? std::optional(end) : std::nullopt;
}

}  // namespace

std::optional<int> start_process(std::vector<std::string> words, ProcessOptions options) {
    const auto holds_zero = [](const std::string& word) {
        return word.find('\0') != std::string::npos;
    };
    SpawnSettings settings;
    if (words.empty() || std::ranges::any_of(words, holds_zero) || !settings.apply(options)) {
        return std::nullopt;
    }
    if (std::ranges::any_of(words.front(), is_separator)) {
        words.front() = host_path(words.front());
    }
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    pid_t id = 0;
    const int error = ::posix_spawnp(&id, arguments.front(), &settings.actions,
                                     &settings.attributes, arguments.data(), ::environ);
    return error == 0 ? std::optional(id) : std::nullopt;
}

std::optional<int> wait_process(int id) {
    const std::optional<siginfo_t> end = end_of_child(id, 0);
    if (!end) {
        return std::nullopt;
    }
    return end->si_code == CLD_EXITED ? end->si_status : signal_status_base + end->si_status;
}

std::optional<bool> is_running(int id) {
    if (const std::optional<siginfo_t> end = end_of_child(id, WNOHANG | WNOWAIT)) {
        return end->si_pid == 0;
    }
    const bool is_there = id > 0 && (::kill(id, 0) == 0 || errno == EPERM);
    return is_there ? std::optional(true) : std::nullopt;
}

bool terminate_process(int id) {
    if (!is_running(id).value_or(false) || ::kill(id, SIGKILL) != 0) {
        return false;
    }
    end_of_child(id, WNOWAIT);  // a signal takes a moment to arrive
    return true;
}

}  // namespace mvx::platform
