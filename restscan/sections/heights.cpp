/*
 * Works out how low a run of segments or circles brings the envelope over one place, or how high
 * on the other side of the tool. Each height loop is written once and takes its side as a template
 * argument, so the min and max routines differ only in that argument. The height `h` goes through
 * the loops and is replaced only by one farther out, which lets envelope_height pass the result
 * for the segments on to the circles. The segments must have been through orseg first.
 */
#include "restscan/sections/heights.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mvx::restscan {
namespace {

constexpr float end_tolerance = 0.005F;

/// The two sides of the tool. `outward` is the height at `distance` from `z` toward that side.
struct Underside {
    static float outward(float z, float distance) { return z - distance; }
    static bool is_beyond(float z, float h) { return z < h; }
    static float outermost(float h, float z) { return std::min(h, z); }
};
struct Top {
    static float outward(float z, float distance) { return z + distance; }
    static bool is_beyond(float z, float h) { return z > h; }
    static float outermost(float h, float z) { return std::max(h, z); }
};

// Just outside an end, the height is that end's own and is not extrapolated. With u1 = 2, the
// place 1.9995 gets z1, while 1.998 gets nothing.
inline std::optional<float> segment_height(const Segment& s, float u) {
    if (s.u1 > u + segment_tolerance || s.u2 < u - segment_tolerance) {
        return std::nullopt;
    }
    if (u < s.u1 || u > s.u2) {
        if (std::abs(s.u1 - u) < end_tolerance) {
            return s.z1;
        }
        return std::abs(s.u2 - u) < end_tolerance ? std::optional(s.z2) : std::nullopt;
    }
    if (s.u2 - s.u1 < segment_tolerance) {
        return std::max(s.z1, s.z2);
    }
    // The length is at least `segment_tolerance` here, so the division cannot be by 0. From (0,
    // 10) to (4, 2), the place 1 gives 10 + 0.25 * -8 = 8.
    return s.z1 + (u - s.u1) / (s.u2 - s.u1) * (s.z2 - s.z1);
}

template <typename Side>
float over_segments(std::span<const Segment> segments, float u, float h) {
    for (const Segment& segment : segments) {
        if (const std::optional<float> z = segment_height(segment, u)) {
            h = Side::outermost(h, *z);
        }
    }
    return h;
}

template <typename Side>
float over_tori(const Tool& tool, std::span<const Circle> circles, float u, float h) {
    for (const Circle& circle : circles) {
        const float d = std::abs(circle.uc - u);
        // If even the full depth `r1` would not pass `h`, the entry cannot change the result, and
        // the roots below are spared.
        if (!Side::is_beyond(Side::outward(circle.z, tool.r1), h) || d > tool.reach) {
            continue;
        }
        const float rho2 = squared(d) + circle.d2;
        if (rho2 < squared(tool.reach)) {
            // Up to `a` from the axis the bottom is flat and has the full depth. Beyond it the
            // depth falls along an arc: with a = 3, r1 = 5 and a distance of 7, it is sqrt(25 -
            // 16) = 3. The abs keeps a difference that rounding has pushed just below 0 from
            // giving a NaN.
            const float depth =
                rho2 <= squared(tool.a)
                    ? tool.r1
                    : std::sqrt(std::abs(squared(tool.r1) - squared(std::sqrt(rho2) - tool.a)));
            h = Side::outermost(h, Side::outward(circle.z, depth));
        }
    }
    return h;
}

template <typename Side>
float over_balls(std::span<const Circle> circles, float u, float h) {
    for (const Circle& circle : circles) {
        const float d = std::abs(circle.uc - u);
        // As d <= r, the root below never gets a negative value. With r = 5 and d = 3 the depth is
        // 4.
        if (Side::is_beyond(Side::outward(circle.z, circle.r), h) && d <= circle.r) {
            const float depth = std::sqrt(squared(circle.r) - squared(d));
            h = Side::outermost(h, Side::outward(circle.z, depth));
        }
    }
    return h;
}

template <typename Side>
float over_circles(const Tool& tool, std::span<const Circle> circles, float u, float h) {
    return tool.is_torus() ? over_tori<Side>(tool, circles, u, h) : over_balls<Side>(circles, u, h);
}

}  // namespace

void orseg(std::span<Segment> segments) {
    for (Segment& s : segments) {
        if (s.u2 < s.u1) {
            // The braces build a whole new segment from the old values before it is assigned, so
            // no end is overwritten too early.
            s = {s.u2, s.z2, s.u1, s.z1};
        }
    }
}

float zsegmin(std::span<const Segment> segments, float u, float h) {
    return over_segments<Underside>(segments, u, h);
}

float zsegmax(std::span<const Segment> segments, float u, float h) {
    return over_segments<Top>(segments, u, h);
}

float zcirmin(const Tool& tool, std::span<const Circle> circles, float u, float h) {
    return over_circles<Underside>(tool, circles, u, h);
}

float zcirmax(const Tool& tool, std::span<const Circle> circles, float u, float h) {
    return over_circles<Top>(tool, circles, u, h);
}

float envelope_height(const Tool& tool, std::span<const Segment> segments,
                      std::span<const Circle> circles, float u) {
    const float h = height_at(tool, circles, u, height_at(tool, segments, u, tool.empty_height()));
    return std::abs(h) > height_limit ? tool.empty_height() : h;
}

}  // namespace mvx::restscan
