/// What a run is asked to do.
#pragma once

#include <cstdint>
#include <string>

#include "stl2mvx/facet.h"

namespace mvx::stl2mvx {

/// The values are the answers that choose them.
enum class Format : int { ascii = 1, binary = 2 };
enum class Unit : int { millimetre = 1, inch = 2 };

/// How the vertices of an input become millimetres.
struct VertexScale {
    /// Millimetres to one unit of the input.
    double factor = 1;
    /// The product is taken in single precision, with the factor rounded to it first; otherwise in
    /// double precision, and rounded once.
    bool is_single_precision = false;

    [[nodiscard]] Point operator()(const Point& point) const {
        if (is_single_precision) {
            return point * static_cast<float>(factor);
        }
        const auto scaled = [this](float x) {
            return static_cast<float>(static_cast<double>(x) * factor);
        };
        return {scaled(point.x), scaled(point.y), scaled(point.z)};
    }
};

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

    /// Millimetres to one unit of the input, in single precision.
    [[nodiscard]] float unit_factor() const { return unit == Unit::inch ? 25.4F : 1.0F; }

    /// The direct conversions and the preparation of a binary file multiply by 25.4 itself, so
    /// that 0.325 inch is 8.26 mm.
    [[nodiscard]] VertexScale vertex_scale() const {
        return {.factor = unit == Unit::inch ? 25.4 : 1.0};
    }
    /// The preparation of an ASCII file multiplies by the unit factor, so that 0.325 inch is 8.25.
    [[nodiscard]] VertexScale ascii_preparation_scale() const {
        return {.factor = static_cast<double>(unit_factor()), .is_single_precision = true};
    }

    /// The answer 0.01 is held as a little less, and so still converts directly.
    [[nodiscard]] bool is_direct() const { return static_cast<double>(tolerance) < 0.01; }

    /// The square of how far a contour's point may lie from a chord that replaces it.
    [[nodiscard]] float simplification_tolerance_squared() const {
        const float simplification_tolerance = min_real(0.02F, tolerance / 2);
        return simplification_tolerance * simplification_tolerance;
    }
};

}  // namespace mvx::stl2mvx
