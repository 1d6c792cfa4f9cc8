/// The previous tool: its shape and the constants that follow from it.
#pragma once

#include <cstddef>
#include <vector>

#include "restscan/job/point.h"

namespace mvx::restscan {

/// How much larger than the tool its envelope is taken. The paths and the tool's profile are
/// sampled so that their chords lose about this much again.
inline constexpr float envelope_margin = 0.01F;

/// One direction of the tool's profile, in the plane normal to its move.
struct Angle {
    float sin = 0;
    float cos = 0;
};

struct Tool {
    /// From the axis to the centre of the corner circle, never below 0. Above 0 the tool is a
    /// torus, else a ball.
    float a = 0;
    float r1 = 0;     ///< the corner radius of the envelope
    float reach = 0;  ///< `r1` + `a`
    float chord = 0;  ///< the distance between the samples of a short path segment
    /// The envelope is the highest that the tool reached, not the lowest.
    bool complementary = false;
    /// Half a turn and a step: the lower half of the profile, or the upper when `complementary`.
    std::vector<Angle> angles;

    [[nodiscard]] bool is_torus() const { return a > 0; }
    /// The radius of the flat bottom.
    [[nodiscard]] float flat() const { return is_torus() ? a : 0; }
    /// A path segment longer than this is swept, not sampled.
    [[nodiscard]] float long_segment() const { return 4 * chord; }
    /// The height of the envelope where no tool passed.
    [[nodiscard]] float empty_height() const { return complementary ? -far_away : far_away; }
};

/// The tool whose corner radius, thickness included, is `b`; less than 0.2 counts as 0.2. An `a`
/// below 0 counts as 0, a ball.
/// Ends the run when it has no profile, or one of more than `max_angles` points.
[[nodiscard]] Tool make_tool(float a, float b, bool complementary, std::size_t max_angles);

}  // namespace mvx::restscan
