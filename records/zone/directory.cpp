#include "records/zone/directory.h"

#include <optional>

#include "core/environ.h"

namespace mvx::records {
namespace {

constexpr std::size_t max_directory_length = 129;

std::optional<std::string> chosen_directory;

}  // namespace

std::string zone_directory() {
    return chosen_directory ? *chosen_directory : core::get_variable("MVXZONE").value_or(".");
}

std::size_t set_zone_directory(std::string_view directory) {
    return chosen_directory.emplace(directory.substr(0, max_directory_length)).size();
}

std::size_t reset_zone_directory() {
    chosen_directory.reset();
    return zone_directory().size();
}

bool zone_directory_set() { return chosen_directory.has_value(); }

}  // namespace mvx::records
