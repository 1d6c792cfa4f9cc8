/*
 * Prints the reports of fatal errors and ends the program. The other functions build a text and
 * its values and hand them to errfat, which alone prints and stops. tabovf and require_zone return
 * when their condition holds, so callers simply continue after them.
 */
#include "records/numeric/fatal.h"

#include <string>

#include "platform/program.h"
#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "records/numeric/texts.h"

namespace mvx::records {

void errfat(std::string_view routine, std::string_view text,
            std::initializer_list<std::int64_t> values) {
    std::string message(text);
    // Each value replaces the first sign still left, so "index=% > max=%" with 12 and 10 becomes
    // "index=12 > max=10". Values beyond the last sign are dropped.
    for (const std::int64_t value : values) {
        if (const std::size_t sign = message.find('%'); sign != std::string::npos) {
            message.replace(sign, 1, platform::concat(value));
        }
    }
    if (lentrm(routine) > 0) {
        platform::print_line(platform::concat("Fatal error in ", trimmed(routine), " : "));
    }
    platform::print_line(message);
    platform::print_line("Program terminated.");
    platform::stop_program(platform::exit_failure);
}

void errfa1(std::string_view routine, std::string_view text, std::int64_t value) {
    errfat(routine, text, {value});
}

void tabovf(std::string_view routine, std::string_view table, std::int64_t max,
            std::int64_t index) {
    // An index equal to max passes, and there is no lower limit.
    if (index > max) {
        errfat(routine, platform::concat("Table ", table, " overflow, index=% > max=%"),
               {index, max});
    }
}

void require_zone(Status status, std::string_view routine) {
    if (status != Status::ok) {
        errfat(routine, "Fichier zone.inf, err= %", {code(status)});
    }
}

}  // namespace mvx::records
