#include "core/mvxerr.h"

#include <utility>

#include "platform/console.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

struct Switches {
    bool quiet = false;
    bool verbose = false;
};

Switches& switches() {
    static Switches instance;
    return instance;
}

void print(std::string_view text) {
    const auto write = switches().verbose ? platform::console_write : platform::console_write_error;
    write(platform::concat(text, '\n'));
}

}  // namespace

ReportHook error_hook = report_error;
ReportHook fatal_hook = report_fatal;
ReportHook trace_hook = report_trace;

bool set_quiet(bool quiet) { return std::exchange(switches().quiet, quiet); }

bool set_verbose(bool verbose) { return std::exchange(switches().verbose, verbose); }

void report_error(std::string_view text) {
    if (switches().verbose || !switches().quiet) {
        print(text);
    }
}

void report_fatal(std::string_view text) {
    print(text);
    platform::exit_program(platform::exit_fatal);
}

void report_trace(std::string_view text) {
    if (switches().verbose) {
        print(text);
    }
}

}  // namespace mvx::core
