/// The tool's profile: its cross-section, carried along a straight move.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "restscan/job/point.h"
#include "restscan/job/tool.h"

namespace mvx::restscan {

/// A box seen from above.
struct Footprint {
    Range x;
    Range y;

    [[nodiscard]] Range along_abscissa(Direction direction) const {
        return direction == Direction::constant_x ? x : y;
    }
    [[nodiscard]] Range in_plane(Direction direction) const {
        return direction == Direction::constant_x ? y : x;
    }
};

/// Two unit vectors that span the plane normal to a move.
struct MoveFrame {
    Point upward;
    Point sideways;  ///< horizontal, to the left of the move
};

/// The frame of the move from `p1` to `p2`. Nothing when it is vertical, or nearly so.
[[nodiscard]] std::optional<MoveFrame> segfrm(Point p1, Point p2);

/// The squared distance from `q` to the line through `a` and `b`.
[[nodiscard]] float lndist(Point q, Point a, Point b);

/// Drops the points of a polyline that lie within `tolerance` of a chord, at most nine in a row.
/// The points kept move to the front; returns their count.
[[nodiscard]] std::size_t simprof(std::span<Point> list, float tolerance);

enum class Simplify : bool { no, yes };

/// Appends to `points` the tool's profile at `p1`, then the same points moved to `p2`, and returns
/// their footprint with a margin of 0.1. A move that has no frame appends and returns nothing.
/// A ball's profile is never simplified.
std::optional<Footprint> sweepprof(const Tool& tool, Point p1, Point p2, Simplify simplify,
                                   std::vector<Point>& points);

}  // namespace mvx::restscan
