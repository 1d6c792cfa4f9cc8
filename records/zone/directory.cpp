/*
 * Holds the program's choice of work-zone directory in one variable for the whole process, and
 * falls back on MVXZONE, then on ".", while there is none.
 */
#include "records/zone/directory.h"

#include "core/environ.h"

namespace mvx::records {
namespace {

constexpr std::size_t max_directory_length = 129;

// The flag is separate from the text, so that an empty directory that was set still takes
// precedence over MVXZONE.
struct Choice {
    bool is_set = false;
    std::string directory;
};

Choice& chosen() {
    static Choice instance;
    return instance;
}

}  // namespace

std::string zone_directory() {
    return chosen().is_set ? chosen().directory : core::get_variable("MVXZONE").value_or(".");
}

std::size_t set_zone_directory(std::string_view directory) {
    chosen() = {true, std::string(directory.substr(0, max_directory_length))};
    return chosen().directory.size();
}

std::size_t reset_zone_directory() {
    chosen() = {};
    return zone_directory().size();
}

bool zone_directory_set() { return chosen().is_set; }

}  // namespace mvx::records
