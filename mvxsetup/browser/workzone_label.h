/// Labels that say what a directory holds, from the file workzone.txt in it.
#pragma once

#include <string>
#include <string_view>

namespace mvx::mvxsetup {

/// The directory's own name, followed by the start of its description when it has one:
/// "parts [Mill...]" for a series, "parts (Mill...)" for a work zone, else "parts {Lathe...}".
[[nodiscard]] std::string workzone_label(std::string_view directory);

}  // namespace mvx::mvxsetup
