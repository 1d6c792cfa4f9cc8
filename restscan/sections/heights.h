/// The height of the envelope over one place of a section, from a run of its segments or circles.
/// Each routine goes on from the height `h` found so far, and the order of the entries is of no
/// account.
#pragma once

#include <span>

#include "restscan/envelope/traces.h"
#include "restscan/job/tool.h"

namespace mvx::restscan {

/// A segment counts this far beyond its ends, and is upright when it is shorter than this.
inline constexpr float segment_tolerance = 0.001F;

/// An envelope that lies higher or lower than this counts as absent.
inline constexpr float height_limit = 90000;

/// Turns every segment so that u1 <= u2, as the routines below need it.
void orseg(std::span<Segment> segments);

/// The places over which an entry gives a height.
[[nodiscard]] inline Range cover(const Tool& /*tool*/, const Segment& segment) {
    return {segment.u1, segment.u2};
}
[[nodiscard]] inline Range cover(const Tool& tool, const Circle& circle) {
    return Range{circle.uc, circle.uc}.widened(circle.r + tool.flat());
}

[[nodiscard]] float zsegmin(std::span<const Segment> segments, float u, float h);
[[nodiscard]] float zsegmax(std::span<const Segment> segments, float u, float h);
[[nodiscard]] float zcirmin(const Tool& tool, std::span<const Circle> circles, float u, float h);
[[nodiscard]] float zcirmax(const Tool& tool, std::span<const Circle> circles, float u, float h);

/// The lowest height, or the highest for a complementary tool.
[[nodiscard]] inline float height_at(const Tool& tool, std::span<const Segment> segments, float u,
                                     float h) {
    return tool.complementary ? zsegmax(segments, u, h) : zsegmin(segments, u, h);
}
[[nodiscard]] inline float height_at(const Tool& tool, std::span<const Circle> circles, float u,
                                     float h) {
    return tool.complementary ? zcirmax(tool, circles, u, h) : zcirmin(tool, circles, u, h);
}

/// The height that all of these give together; the tool's empty height where there is none.
[[nodiscard]] float envelope_height(const Tool& tool, std::span<const Segment> segments,
                                    std::span<const Circle> circles, float u);

}  // namespace mvx::restscan
