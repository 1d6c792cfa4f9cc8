/// How far a conversion came, in either mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mvx::stl2mvx {

struct Conversion {
    /// The triangles of the input that went into the output.
    std::int64_t triangles = 0;
    /// Why those are not a whole model; nothing when they are.
    std::optional<std::string> shortfall;
};

}  // namespace mvx::stl2mvx
