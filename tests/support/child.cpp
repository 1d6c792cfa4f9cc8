/*
 * Runs test code in a forked process and returns its status and console text. The streams of the
 * child are files in a scratch directory, so the parent can wait first and read afterwards without
 * a full pipe blocking either side. Programs are started through the same path, with `execvp` as
 * the body. `fail_each_write` builds on it too, repeating a job with a fault placed at one write
 * after another.
 */
#include "tests/support/child.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/file.h"
#include "platform/program.h"

namespace mvx::test {
namespace {

constexpr int signal_base = 128;
constexpr int command_not_found = 127;

void redirect(int descriptor, const std::string& path, int flags) {
    const int opened = ::open(path.c_str(), flags, S_IRUSR | S_IWUSR);
    ::dup2(opened, descriptor);
    // If the descriptor was closed beforehand, `open` may return that very number, and closing it
    // would undo the redirection.
    if (opened != descriptor) {
        ::close(opened);
    }
}

/// Runs the job with its `victim`-th write failing. False when it makes fewer writes.
bool run_with_fault(const FailingDiskJob& job, int victim, bool stays_full) {
    // The fault hook runs in the child, whose memory the parent cannot see, so a file here carries
    // the news back.
    const ScratchDirectory notes;
    job.prepare();
    const Outcome outcome = run_in_child(
        [&] {
            platform::set_write_fault([&notes, victim, stays_full, count = 0]() mutable {
                if (++count == victim) {
                    notes.write("failed", "");
                }
                // With a victim of 2 among four writes, a single fault fails only the second, and
                // a full disk fails the second, third and fourth.
                return count == victim || (stays_full && count > victim);
            });
            return job.body();
        },
        job.input);
    if (notes.exists("failed")) {
        job.check(outcome);
    }
    return notes.exists("failed");
}

}  // namespace

Child::Child(const std::function<int()>& body, std::string_view input) {
    console_.write("in", input);
    // Text still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    id_ = ::fork();
    if (id_ < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (id_ == 0) {
        redirect(STDIN_FILENO, console_.path("in"), O_RDONLY);
        redirect(STDOUT_FILENO, console_.path("out"), O_WRONLY | O_CREAT);
        redirect(STDERR_FILENO, console_.path("err"), O_WRONLY | O_CREAT);
        const int status = platform::run_program(body);
        // `_exit` does not flush the streams, and is used so that exit handlers inherited from the
        // parent do not run here.
        std::fflush(nullptr);
        ::_exit(status);
    }
}

// A child nobody waited for is ended and reaped before its console directory goes.
Child::~Child() {
    if (id_ > 0) {
        kill();
        wait();
    }
}

void Child::kill() const {
    // After `wait` the id is 0, which `::kill` would take as the whole process group, this process
    // included.
    if (id_ > 0) {
        ::kill(id_, SIGKILL);
    }
}

Outcome Child::wait() {
    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    // A child ended by signal 9 gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : signal_base + WTERMSIG(status),
            console_.read("out"), console_.read("err")};
}

Outcome run_in_child(const std::function<int()>& body, std::string_view input) {
    return Child(body, input).wait();
}

Outcome run_steps(const std::function<void()>& steps) {
    return run_in_child([&] {
        steps();
        return platform::exit_success;
    });
}

Outcome run_program(std::string_view name, const std::vector<std::string>& arguments,
                    std::string_view input) {
    const std::filesystem::path built = std::filesystem::path(MVX_PROGRAM_DIRECTORY) / name;
    std::vector<std::string> words = {exists(built) ? built.string() : std::string(name)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The extra element stays null and ends the list for `execvp`. `words` must not change from
    // here on, as the pointers lead into it.
    std::vector<char*> pointers(words.size() + 1);
    for (std::size_t k = 0; k < words.size(); ++k) {
        pointers[k] = words[k].data();
    }
    return run_in_child(
        [&] {
            ::execvp(pointers[0], pointers.data());
            // Reached only when the program could not be started.
            std::perror(pointers[0]);
            return command_not_found;
        },
        input);
}

int fail_each_write(const FailingDiskJob& job) {
    int writes = 0;
    // A job with three writes runs seven times: twice for each write, and once with a fourth that
    // never comes, which ends the loop and gives 3.
    while (run_with_fault(job, writes + 1, false)) {
        run_with_fault(job, ++writes, true);
    }
    return writes;
}

}  // namespace mvx::test
