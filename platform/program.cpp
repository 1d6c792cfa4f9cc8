#include "platform/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <new>
#include <vector>

#include "platform/console.h"
#include "platform/text.h"

namespace mvx::platform {
namespace {

std::vector<void (*)()>& exit_handlers() {
    static std::vector<void (*)()> handlers;
    return handlers;
}

/// The first files opened would otherwise take the numbers of the standard streams that were closed
/// at the start, and the console's text would land in them.
void occupy_closed_streams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) < 0) {
            ::open("/dev/null", O_RDWR);  // takes the lowest free number, which is this one
        }
    }
}

int status_of(const std::function<int()>& step) {
    try {
        return step();
    } catch (const ProgramExit& exit) {
        return exit.status;
    } catch (const std::bad_alloc&) {
        console_write_error("Out of memory.\n");
    } catch (const std::exception& error) {
        console_write_error(concat("Internal error: ", error.what(), '\n'));
    }
    return exit_failure;
}

}  // namespace

void exit_program(int status) { throw ProgramExit{status}; }

void at_exit(void (*handler)()) { exit_handlers().push_back(handler); }

int run_program(const std::function<int()>& body) {
    // A write beyond the file size limit then fails like any other, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    occupy_closed_streams();

    int status = status_of(body);
    while (!exit_handlers().empty()) {
        void (*const handler)() = exit_handlers().back();
        exit_handlers().pop_back();
        const int handler_status = status_of([handler] {
            handler();
            return exit_success;
        });
        if (status == exit_success) {
            status = handler_status;
        }
    }
    return status;
}

int process_id() { return ::getpid(); }

}  // namespace mvx::platform
