// The input is a workzone.num: the zone's own, or the master counter from which a zone without one
// draws its number. Its length chooses which.
//
// MVXTMP does not expand, so no directory is made and the number is looked for afresh each time:
// a directory that was found would be kept for the rest of the process.

#include <cctype>
#include <optional>
#include <string>

#include "core/workzone.h"
#include "fuzz/harness.h"
#include "platform/environment.h"

namespace mvx::fuzz {
namespace {

constexpr std::string_view zone_file = "zone/workzone.num";
constexpr std::string_view master_file = "client/mvxconf/workzone.num";
/// The characters of a first line that are read, in either file.
constexpr std::size_t line_limit = 79;

bool is_hex_digit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool is_number(std::string_view text) {
    return text.size() == 8 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// The number that "%x" reads from a plain line of at most eight digits, as in "  0x00ff rest".
std::optional<std::uint32_t> plain_number(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.size() >= 3 && line[0] == '0' && (line[1] == 'x' || line[1] == 'X') &&
        is_hex_digit(line[2])) {
        line.remove_prefix(2);
    }
    std::size_t digits = 0;
    while (digits < line.size() && is_hex_digit(line[digits])) {
        ++digits;
    }
    if (digits == 0 || digits > 8) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(std::stoul(std::string(line.substr(0, digits)), nullptr, 16));
}

/// Whether the zone's number was drawn from `master`, and both files hold it as they should.
void check_drawn(const test::Installation& home, std::string_view master) {
    const std::string zone = home.read(zone_file);
    require(zone.size() == 9 && zone.back() == '\n');
    const std::string number = zone.substr(0, 8);
    require(is_number(number));
    require(home.read(master_file).starts_with(zone));
    if (const auto last = plain_number(master.substr(0, std::min(master.find('\n'), line_limit)))) {
        require(std::stoul(number, nullptr, 16) == ((*last + 1) & 0xffffffffU));
    }
}

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    platform::set_environment("MVXTMPDIR", "");
    platform::set_environment("MVXTMP", "$MVXFUZZNEVERSET");
    const bool own_number = input.size() % 2 == 0;
    home.remove(zone_file);
    home.write(own_number ? zone_file : master_file, input);

    bool ended = false;
    try {
        // Were a directory found, later inputs would never be read.
        require(!core::zone_temporary_directory());
    } catch (const platform::ProgramExit&) {
        ended = true;
    }
    // Only a file without a line is an error: a first line that is blank, or no number, is not.
    require(ended == input.empty());
    if (own_number) {
        require(home.read(zone_file) == input);
    } else if (!ended) {
        check_drawn(home, input);
    } else {
        require(!home.exists(zone_file));
    }
    home.remove(zone_file);
    home.write(master_file, "00000000\n");
}

}  // namespace mvx::fuzz
