#include "platform/units/dialogue.h"

#include <cstdlib>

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
    [[maybe_unused]] const int status = std::system("clear");
}

void stop_program(int status) {
    print_line("Stop - Program terminated.");
    exit_program(status);
}

}  // namespace mvx::platform
