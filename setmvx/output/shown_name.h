/// The name of a file as the log, the report and the read diagnostic show it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace mvx::setmvx {

/// The first 64 characters of `name`. Never for opening the file.
[[nodiscard]] inline std::string shown_name(std::string_view name) {
    constexpr std::size_t max_length = 64;
    return std::string(platform::trim_right(name.substr(0, max_length)));
}

}  // namespace mvx::setmvx
