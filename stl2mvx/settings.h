/// What a run is asked to do.
#pragma once

#include <cstdint>
#include <string>

#include "stl2mvx/facet.h"

namespace mvx::stl2mvx {

/// The values are the answers that choose them.
enum class Format : int { ascii = 1, binary = 2 };
enum class Unit : int { millimetre = 1, inch = 2 };

struct Settings {
    std::string input_name = "surface.stl";
    Format format = Format::ascii;
    Unit unit = Unit::millimetre;
    std::string output_name;
    /// How far a vertex may lie from the plane of its face, in millimetres.
    float tolerance = 0.02F;
    /// Reverses the decision on the byte order of a binary file.
    bool invert = false;
    /// A subfile with more triangles is split before it is reduced.
    std::int64_t subfile_limit = 200'000;

    /// Millimetres to one unit of the input.
    [[nodiscard]] float unit_factor() const { return unit == Unit::inch ? 25.4F : 1.0F; }

    /// The answer 0.01 is held as a little less, and so still converts directly.
    [[nodiscard]] bool is_direct() const { return static_cast<double>(tolerance) < 0.01; }

    /// The square of how far a contour's point may lie from a chord that replaces it.
    [[nodiscard]] float simplification_tolerance_squared() const {
        const float simplification_tolerance = min_real(0.02F, tolerance / 2);
        return simplification_tolerance * simplification_tolerance;
    }
};

}  // namespace mvx::stl2mvx
