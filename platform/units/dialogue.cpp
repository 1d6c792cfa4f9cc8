#include "platform/units/dialogue.h"

#include <optional>

#include "platform/process.h"
#include "platform/program.h"
#include "platform/units/units.h"

namespace mvx::platform {

void print_line(std::string_view text) {
    require(console_output, write_line(console_output, text));
}

void print_text(std::string_view text) {
    require(console_output, write_text(console_output, text));
}

std::string read_answer() {
    const ReadResult line = read_line(console_input);
    require(console_input, line.status);
    return std::string(line.bytes);
}

void clear_console() {
    // "clear" is the shell's word for "cls". A screen that stays as it was does no harm.
    if (const std::optional<int> shell =
            start_process({std::string(command_interpreter), "-c", "clear"}, {})) {
        wait_process(*shell);
    }
}

void stop_program(int status) {
    print_line("Stop - Program terminated.");
    exit_program(status);
}

}  // namespace mvx::platform
