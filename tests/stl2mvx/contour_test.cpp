/*
 * Checks how edges are chained into closed loops, how loops that touch themselves are split, and
 * how points are dropped from a contour. Expected values are small enough to follow by hand.
 */
#include <vector>

#include <gmock/gmock.h>

#include "stl2mvx/reduction/contour.h"
#include "stl2mvx/reduction/loops.h"

namespace mvx::stl2mvx {
namespace {

using Loops = std::vector<std::vector<int>>;

// The sink holds a reference, so `loops` must outlive it.
LoopSink into(Loops& loops) {
    return [&loops](std::span<const int> loop) { loops.emplace_back(loop.begin(), loop.end()); };
}

/// The x of each point that stays.
std::vector<float> simplified(std::vector<Point> points) {
    // `simplify_contour` moves the points that stay to the front and returns their number; the
    // limit it takes is a squared distance.
    points.resize(simplify_contour(points, 0.01F * 0.01F));
    std::vector<float> kept;
    for (const Point& point : points) {
        kept.push_back(point.x);
    }
    return kept;
}

TEST(Loops, GoOnByTheFirstUnusedEdgeInEitherDirectionOrAreClosedByForce) {
    EdgeArray edges(3);
    for (const Edge& edge : {Edge{0, 1}, {3, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 1}, {5, 6}, {6, 7}}) {
        edges.add(edge);
    }
    LoopFinder finder;
    finder.reset(8);
    Loops loops;
    EXPECT_FALSE(finder.chain_loops(edges, into(loops)));
    // At vertex 1 the edge {3, 1} comes before {1, 2}, so the chain runs backwards through 3 and 4
    // first. Nothing leaves vertex 7, so the second loop is forced shut, and that makes the result
    // false.
    EXPECT_EQ(loops, (Loops{{0, 1, 3, 4, 1, 2}, {5, 6, 7}}));
}

TEST(Loops, AreSplitAtRepeatedVerticesInnermostFirst) {
    const std::pair<std::vector<int>, Loops> cases[] = {
        {{0, 1, 2}, {{0, 1, 2}}},
        {{0, 1, 2, 3, 1, 4, 5, 1, 6}, {{1, 2, 3}, {1, 4, 5}, {0, 1, 6}}},
        {{0, 1, 2, 3, 4, 2, 5, 1, 6}, {{2, 3, 4}, {1, 2, 5}, {0, 1, 6}}},
        {{0, 1, 2, 3, 1, 4, 2, 5}, {{1, 2, 3}, {0, 1, 4, 2, 5}}},
    };
    // One reset serves all four cases, so a split must leave no marks behind for the next. In the
    // last case vertex 2 leaves with {1, 2, 3}; its later appearance is then no repeat.
    LoopFinder finder;
    finder.reset(7);
    for (const auto& [loop, expected] : cases) {
        Loops loops;
        finder.split_loops(loop, into(loops));
        EXPECT_EQ(loops, expected);
    }
}

TEST(Contour, KeepsEveryFiftiethPointOfAStraightRun) {
    std::vector<Point> line;
    for (float x = 0; x < 120; ++x) {
        line.push_back({x, 0, 0});
    }
    EXPECT_THAT(simplified(line), testing::ElementsAre(0, 50, 100, 119));
    EXPECT_THAT(simplified({{1, 0, 0}, {2, 0, 0}}), testing::ElementsAre(1, 2));
}

TEST(Contour, KeepsASlightBendInALongEdge) {
    // The limit is a distance of 0.01, not an angle: 0.015 over a length of 1000 stays, 0.005
    // goes.
    EXPECT_THAT(simplified({{0, 0, 0}, {1000, 0.015F, 0}, {2000, 0, 0}}),
                testing::ElementsAre(0, 1000, 2000));
    EXPECT_THAT(simplified({{0, 0, 0}, {1000, 0.005F, 0}, {2000, 0, 0}}),
                testing::ElementsAre(0, 2000));
}

}  // namespace
}  // namespace mvx::stl2mvx
