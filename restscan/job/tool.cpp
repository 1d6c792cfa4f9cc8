/*
 * Derives the envelope's radii, sampling distance and table of profile angles from a tool's two
 * measures. `make_tool` fills in the fields in order of need: `angle_table` reads `reach`, `chord`
 * and `complementary`, so it comes last.
 */
#include "restscan/job/tool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text.h"
#include "restscan/job/reports.h"

namespace mvx::restscan {
namespace {

constexpr float smallest_corner_radius = 0.2F;
constexpr float pi = std::numbers::pi_v<float>;
constexpr float half_turn = 180;

/// The angle, in degrees, whose chord stays within the envelope's margin at the tool's rim.
float angle_step(const Tool& tool) {
    return 2 * std::acos((tool.r1 - envelope_margin + tool.a) / tool.reach) * half_turn / pi;
}

std::vector<Angle> angle_table(const Tool& tool, std::size_t max_angles) {
    const float step = angle_step(tool);
    if (std::isnan(step) || tool.reach <= 0) {
        fail(Error::bad_job, "the tool of tore.tmp has no width");
    }
    const float first = tool.complementary ? 0 : half_turn;
    // This is 180 / step + 2, cut to a whole number, so that the last angle lies at or past the
    // half turn. With a = 0 and b = 5 the step is about 7.24 degrees and the count 26.86: 26
    // angles, the last 181 degrees from the first.
    const float count = (first + half_turn + step - first + step) / step;
    // A step that rounds to 0 makes the count infinite and is refused here, before the cast to a
    // size. The negated test also refuses a chord that is NaN.
    if (count >= static_cast<float>(max_angles + 1) || !(tool.chord > 0)) {
        fail(Error::table_full, platform::concat("too many angles: the tool of tore.tmp needs more "
                                                 "than ",
                                                 max_angles, " ,try to reduce the radius"));
    }
    std::vector<Angle> angles(static_cast<std::size_t>(count));
    float degrees = first;
    for (Angle& angle : angles) {
        const float radians = pi / half_turn * degrees;
        angle = {std::sin(radians), std::cos(radians)};
        degrees += step;
    }
    return angles;
}

}  // namespace

Tool make_tool(float a, float b, bool complementary, std::size_t max_angles) {
    // Below 0 the tool would be narrower than the ball of its corner.
    a = std::max(a, 0.0F);
    b = std::max(b, smallest_corner_radius);
    Tool tool{.a = a, .r1 = b + envelope_margin, .complementary = complementary};
    tool.reach = tool.r1 + a;
    // The chord of the envelope's circle that just touches the tool's own: b = 5 gives 2 *
    // sqrt(25.1001 - 25), about 0.63.
    tool.chord = 2 * std::sqrt(squared(tool.r1) - squared(b));
    tool.angles = angle_table(tool, max_angles);
    return tool;
}

}  // namespace mvx::restscan
