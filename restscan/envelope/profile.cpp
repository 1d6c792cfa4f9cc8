/*
 * Builds the strip of surface that the tool sweeps along a straight move. `sweepprof` takes a
 * frame from `segfrm`, places one point for each tool angle with `touching_point`, thins the row
 * with `simprof` if asked to, and copies it to the far end. The thinning has to come before the
 * copying, so that both halves hold the same points in the same order.
 */
#include "restscan/envelope/profile.h"

#include <algorithm>
#include <cmath>

namespace mvx::restscan {
namespace {

constexpr float shortest_move_squared = 0.0001F;
constexpr float least_tilt = 0.001F;
constexpr float least_outward = 0.0001F;
constexpr float simplify_tolerance = 0.005F;
constexpr std::size_t longest_chord = 10;
constexpr float footprint_margin = 0.1F;
constexpr Range no_range{999999, -999999};

/// The point of the tool at `centre` whose normal is `normal`.
Point touching_point(const Tool& tool, Point centre, Point normal) {
    const float outward = horizontal_length(normal);
    // With `a` = 4, `r1` = 1 and the normal {1, 0, 0}, the point lies 5 from the centre. A nearly
    // vertical normal gives no usable direction for the shift by `a`, so it is left out.
    if (tool.a != 0 && outward >= least_outward) {
        centre = centre + tool.a * Point{normal.x, normal.y, 0} / outward;
    }
    return centre + tool.r1 * normal;
}

bool chord_fits(std::span<const Point> stretch, float tolerance) {
    return stretch.size() - 1 <= longest_chord &&
           std::none_of(stretch.begin() + 1, stretch.end() - 1, [&](Point q) {
               return lndist(q, stretch.front(), stretch.back()) > squared(tolerance);
           });
}

Footprint footprint_of(std::span<const Point> points) {
    Range x = no_range;
    Range y = no_range;
    for (const Point& p : points) {
        x = {std::min(x.low, p.x), std::max(x.high, p.x)};
        y = {std::min(y.low, p.y), std::max(y.high, p.y)};
    }
    return {x.widened(footprint_margin), y.widened(footprint_margin)};
}

}  // namespace

std::optional<MoveFrame> segfrm(Point p1, Point p2) {
    const Point d = p2 - p1;
    if (d.x * d.x + d.y * d.y < shortest_move_squared) {
        return std::nullopt;
    }
    const Point u = d / length(d);
    const Point b = Point{-d.y, d.x, 0} / horizontal_length(d);
    // `upward` is the cross product of `u` and `b`. Its z is positive for a move that gets this
    // far, whether the move climbs or descends.
    return MoveFrame{.upward = {-b.y * u.z, b.x * u.z, b.y * u.x - b.x * u.y}, .sideways = b};
}

float lndist(Point q, Point a, Point b) {
    const Point line = b - a;
    const Point foot = a + dot(q - a, line) / dot(line, line) * line;
    return squared_distance(q, foot);
}

std::size_t simprof(std::span<Point> list, float tolerance) {
    if (list.size() <= 1) {
        return list.size();
    }
    std::size_t kept = 1;
    std::size_t anchor = 0;
    for (std::size_t i = 2; i < list.size(); ++i) {
        // `anchor` is the last point kept. When the chord from it to point i no longer fits, point
        // i - 1 is kept next: of 13 evenly spaced points in a straight row, 0, 10 and 12 stay.
        if (!chord_fits(list.subspan(anchor, i - anchor + 1), tolerance)) {
            anchor = i - 1;
            list[kept++] = list[anchor];
        }
    }
    list[kept++] = list.back();
    return kept;
}

std::optional<Footprint> sweepprof(const Tool& tool, Point p1, Point p2, Simplify simplify,
                                   std::vector<Point>& points) {
    std::optional<MoveFrame> frame = segfrm(p1, p2);
    if (!frame) {
        return std::nullopt;
    }
    // Without this, a tilt of 0.0005 would be enough for `touching_point` to push the lowest point
    // of a torus out by the whole of `a` along the move.
    if (horizontal_length(frame->upward) < least_tilt) {
        frame->upward = {0, 0, 1};
    }
    const std::size_t first = points.size();
    for (const Angle& angle : tool.angles) {
        const Point normal = angle.cos * frame->sideways + angle.sin * frame->upward;
        points.push_back(touching_point(tool, p1, normal));
    }
    if (tool.a != 0 && simplify == Simplify::yes) {
        points.resize(first + simprof(std::span(points).subspan(first), simplify_tolerance));
    }
    const std::size_t end = points.size();
    for (std::size_t i = first; i < end; ++i) {
        points.push_back(points[i] + (p2 - p1));
    }
    return footprint_of(std::span(points).subspan(first));
}

}  // namespace mvx::restscan
