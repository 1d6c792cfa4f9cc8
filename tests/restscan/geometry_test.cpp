// Whole jobs whose answers are known from geometry.

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "records/zone/zone.h"
#include "tests/restscan/rest_job.h"

namespace mvx::restscan {
namespace {

/// The envelope is 0.01 larger than the tool, and its facets take up to that much away again.
constexpr float facets = 0.03F;

/// What is left of the section from (0, -end) to (0, end) when the tool cleared -half to half.
Points both_sides(float half, float end = 15) {
    // The comparison in `expect_near` goes record by record, so the two separators after each run
    // count as much as the points.
    return {{0, -end, 0}, {0, -half, 0}, separator, separator,
            {0, half, 0}, {0, end, 0},   separator, separator};
}

// The tool files give a and b, and the path height is that of the corner's centre: 6 + sqrt(2.5² -
// 1.5²) = 8. A negative a adds nothing, so -0.5 still gives 3. The 1.16 of the last case is 1 +
// sqrt(0.2² - 0.12²), so it counts on a corner of 0.2 where the file says 0.01.
TEST(RestGeometry, StraightPassClearsTheWidthOfTheToolAtThePlane) {
    struct Case {
        const char* tool;
        float height;
        float half_width;  // a + sqrt(b² - height²)
    };
    const RestJob job;
    for (const auto& [tool, height, half_width] :
         {Case{"0 5", 4, 3}, Case{"-0.5 5", 4, 3}, Case{"6 2.5", 1.5F, 8},
          Case{"1 0.01", 0.12F, 1.16F}}) {
        for (const int moves : {1, 400}) {
            SCOPED_TRACE(platform::concat(tool, " in moves: ", moves));
            job.set("tore.tmp", tool);
            job.set_path(line({-20, 0, height}, {20, 0, height}, moves));
            // Adding half of `facets` moves the tolerance towards the larger envelope: for a half
            // width of 3, boundaries from 2.985 to 3.045 pass, and a radius of 5.01 gives 3.017.
            expect_near(job.rest(), both_sides(half_width + facets / 2), facets);

            job.set_path(turned(line({-20, 0, height}, {20, 0, height}, moves)));
            job.set("outil804.res", point_file(line({-15, 0, 0}, {15, 0, 0}), 1));
            expect_near(job.rest(1), turned(both_sides(half_width + facets / 2)), facets);
            job.remove("job/outil804.res");
        }
    }
}

TEST(RestGeometry, SectionThatRunsBackwardHasTheRestOfItsForwardRun) {
    const auto backward = [](Point p) { return Point{p.x, -p.y, p.z}; };
    const RestJob job;
    for (const auto& [tool, height, half_width] :
         {std::tuple{"0 5", 4.0F, 3.0F}, {"6 2.5", 1.5F, 8}}) {
        SCOPED_TRACE(tool);
        job.set("tore.tmp", tool);
        job.set_path(line({-20, 0, height}, {20, 0, height}));
        job.set_sections(line({0, 15, 0}, {0, -15, 0}));
        const Points rest = mapped(both_sides(half_width + facets / 2), backward);
        expect_near(job.rest(), rest, facets);

        job.set_path(turned(line({-20, 0, height}, {20, 0, height})));
        job.set_sections(turned(line({0, 15, 0}, {0, -15, 0})), 1);
        expect_near(job.rest(1), turned(rest), facets);
    }
}

TEST(RestGeometry, ToolOfNegativeOffsetIsTheBallOfItsCorner) {
    // Besides the long move, a plunge that ends 4.8 before the plane, which the envelope of radius
    // 5.01 still cuts.
    const Points plunge = line({-4.8F, 0, 50}, {-4.8F, 0, 0});
    const RestJob job;
    for (const Points& path : {line({-20, 0, 4}, {20, 0, 4}), plunge}) {
        job.set_path(path);
        job.set("tore.tmp", "0 5");
        const Points ball = job.rest();
        for (const char* tool : {"-9 5", "-0.5 5"}) {
            job.set("tore.tmp", tool);
            EXPECT_EQ(job.rest(), ball) << tool;
        }
    }
    // The job still holds the plunge here. The half width is sqrt(5.01² - 4.8²) = 1.435, while a
    // radius of 5 would give 1.4, so the tight tolerance pins the 0.01 that the envelope adds.
    expect_near(job.rest(), both_sides(std::sqrt(squared(5.01F) - squared(4.8F))), 0.001F);
}

// The path runs 4 below the plane, so a corner of 5 reaches above it for sqrt(5² - 4²) = 3 to each
// side, and a = 6 widens that to 9. The rest is now the middle of the section and its ends are
// free, hence the separator that comes first.
TEST(RestGeometry, ComplementaryModeFindsWhatLiesUnderTheTopOfTheTool) {
    const RestJob job;
    job.set("complem.tmp");
    for (const auto& [tool, half] : {std::pair{"0 5", 3.0F}, std::pair{"6 5", 9.0F}}) {
        for (const int moves : {1, 400}) {
            job.set("tore.tmp", tool);
            job.set_path(line({-20, 0, -4}, {20, 0, -4}, moves));
            expect_near(job.rest(),
                        {separator, {0, -half, 0}, {0, half, 0}, separator, separator, separator},
                        facets);
        }
    }
}

TEST(RestGeometry, ThicknessGrowsTheCornerAndItsIncrementNeedsGestrest) {
    const RestJob job;
    // Step, thickness and tolerance, split by a comma or by line ends alike. Thickness 1 makes the
    // corner 4 + 1 = 5, which at height 4 clears 3.
    job.set("surf", "0.1,\r\n1 0.0001\r\n");
    job.set("tore.tmp", "0 4");
    job.set("mvxrest.res", "3.5");
    expect_near(job.rest(), both_sides(3), facets);
    job.set("gestrest.tmp");
    // With the flag file present the 3.5 counts too: the corner is 8.5, and sqrt(8.5² - 4²) = 7.5.
    expect_near(job.rest(), both_sides(7.5F), facets);
}

TEST(RestGeometry, GrooveNarrowerThanTheToolIsLeftFromWallToWall) {
    // One pass clears the plate, and one along the groove rests on its edges. That envelope, of
    // radius r about (0, 3), meets the walls z = 2|y| - 8 where 5y² - 44|y| + 121 = r².
    const RestJob job;
    job.set("surf", "0.1 0.1 0.0001");
    job.set_path(joined({line({-20, 0, 3}, {20, 0, 3}), line({0, -20, 5}, {0, 20, 5})}));
    job.set_sections({{0, -15, 0}, {0, -4, 0}, {0, 0, -8}, {0, 4, 0}, {0, 15, 0}, separator});
    // Putting z = 2|y| - 8 into y² + (z - 3)² = r² gives the equation above. The smaller root,
    // about 3.79, lies on the wall; the larger, about 5.01, lies past the edge at y = 4.
    const float y = (44 - std::sqrt(44.0F * 44 - 20 * (121 - 5.105F * 5.105F))) / 10;
    expect_near(job.rest(),
                {separator,
                 {0, -y, 2 * y - 8},
                 {0, 0, -8},
                 {0, y, 2 * y - 8},
                 separator,
                 separator,
                 separator},
                facets);
}

TEST(RestGeometry, LongStepStillFindsTheBoundaryBehindIt) {
    const RestJob job;
    job.set("tore.tmp", "0 0.5");
    // Far passes fill the circle table, so that with little room it is worked on in packs.
    const Points far = line({-1, 900, 0}, {1, 900, 0}, 100);
    for (const float end : {8.0F, 150.0F}) {
        for (const int moves : {1, 400}) {
            // The step is longer than either half of the section, so no points are added between
            // the vertices, and the one at y = 0 is alone in the cleared strip.
            job.set("surf", platform::concat(static_cast<int>(end) + 1, " 0 0.0001"));
            job.set_path(joined({line({-20, 0, 0.3F}, {20, 0, 0.3F}, moves), far}));
            job.set_sections(line({0, -end, 0}, {0, end, 0}, 2));
            expect_near(job.rest(), both_sides(0.41F, end), facets);
            expect_near(job.rest(0, {.ncerm = 55}), both_sides(0.41F, end), facets);
        }
    }
}

TEST(RestGeometry, PolylineThatStartsBehindTheLastOneSeesTheToolThere) {
    const RestJob job;
    const Points across = line({0, -15, 0}, {0, 15, 0});
    job.set_sections(joined({across, across}));
    Points once = both_sides(3);
    // The last separator closes the whole result, not each polyline, so it is taken off both
    // copies and put back once.
    once.pop_back();
    expect_near(job.rest(), joined({once, once, {separator}}), facets);
}

TEST(RestGeometry, PenUpAndPlungeSweepNothingButTheirEnds) {
    const RestJob job;
    job.set_path(joined({line({-20, 0, 4}, {-10, 0, 4}), line({10, 0, 4}, {20, 0, 4})}));
    // The section is 10 away from the nearest stroke and the ball reaches 5, so it comes back
    // exactly as it was. A move drawn across the gap would clear its middle.
    expect_near(job.rest(), {{0, -15, 0}, {0, 15, 0}, separator, separator}, 0);
    job.set("c0", point_file(line({0, 0, 50}, {0, 0, 4})));
    expect_near(job.rest(), both_sides(3.015F), facets);
}

TEST(RestGeometry, ToolFrameMovesThePathsAtTheScaleOfTheZone) {
    // The frame takes (x, y, z) to (-y, x + 10, z + 1); the lines after it undo that.
    const std::string there = "0 -1 0 0\n1 0 0 10\n0 0 1 1\n0 0 0 1\n";
    const std::string back = "0 1 0 -10\n-1 0 0 0\n0 0 1 -1\n0 0 0 1\n";
    const RestJob job;
    job.set("transfrm.dat");
    job.set("phase.dat", "7\n");
    job.write("zone/outil7.mul", "1\n" + there + back + "0 0\n0 0\n0 0\n");
    // The frame takes (-10, -20, 3) to (20, 0, 4) and (-10, 20, 3) to (-20, 0, 4), which is the
    // default pass run backward.
    job.set_path(line({-10, -20, 3}, {-10, 20, 3}));
    expect_near(job.rest(), both_sides(3), facets);
    EXPECT_FALSE(job.exists("job/repere.ech"));

    ASSERT_EQ(test::run_in_child([] { return records::zputec(0, 2).ok() ? 0 : 1; }).status, 0);
    // At scale 2 the shifts of the frame double to 20 and 2, so (-20, -20, 2) lands on (20, 0, 4).
    job.set_path(line({-20, -20, 2}, {-20, 20, 2}));
    expect_near(job.rest(), both_sides(3), facets);

    // A complementary job takes the paths the other way.
    job.set("complem.tmp");
    // The scale is still 2: the second matrix, with its shifts doubled, takes (0, 0, -2) to (-20,
    // 0, -4) and (0, 40, -2) to (20, 0, -4).
    job.set_path(line({0, 0, -2}, {0, 40, -2}));
    expect_near(job.rest(), {separator, {0, -3, 0}, {0, 3, 0}, separator, separator, separator},
                facets);
}

/// The distance from `p` to the nearest place of the tool's core, a level disc of radius `a`.
float distance_to_core(Point p, const Points& places, float a) {
    float nearest = far_away;
    for (const Point& place : places) {
        const float outside = std::max(horizontal_length(p - place) - a, 0.0F);
        nearest = std::min(nearest, squared(outside) + squared(p.z - place.z));
    }
    return std::sqrt(nearest);
}

TEST(RestGeometry, CurvedJobAgreesWithTheDistanceToTheSweptTool) {
    constexpr float corner = 3;
    const auto spiral = [](Point t) {
        return Point{25 + t.x * std::cos(t.x), 25 + t.x * std::sin(t.x), 2.4F + std::sin(t.x) / 2};
    };
    const auto wavy = [](Point p) {
        return Point{p.x, p.y, std::sin(p.x / 3) * std::cos(p.y / 4) * 0.7F};
    };
    const RestJob job;
    job.set("surf", "0.2 0 0.001");
    for (const auto& [a, moves] : {std::pair{0, 60}, {0, 400}, {2, 400}}) {
        const Points path = mapped(line({3, 0, 0}, {22, 0, 0}, moves), spiral);
        Points places;
        for (int i = 0; i < moves; ++i) {
            // Cuts the path into 2400 parts, 40 for each of 60 moves or 6 for each of 400. The
            // separator that `line` adds would count as a place of the tool, so it is left out
            // below.
            const Points move = line(path[i], path[i + 1], 2400 / moves);
            places.insert(places.end(), move.begin(), move.end() - 1);
        }
        const auto clearance = [&, flat = static_cast<float>(a)](Point p) {
            return distance_to_core(p, places, flat) - (corner + 0.01F);
        };
        job.set("tore.tmp", platform::concat(a, " 3"));
        job.set_path(path);
        for (const int direction : {0, 1}) {
            SCOPED_TRACE(platform::concat("a ", a, ", moves ", moves, ", direction ", direction));
            Points grid;
            for (const float s : {2.0F, 9.5F, 21.0F, 33.3F, 44.0F}) {
                grid = joined({grid, line({s, 0, 0}, {s, 50, 0}, 50)});
            }
            // The heights are put on after the turn, so the sections of both directions lie on one
            // surface.
            const Points vertices = mapped(direction == 0 ? grid : turned(grid), wavy);
            job.set_sections(vertices, direction);
            Points boundaries = job.rest(direction);

            std::erase(boundaries, separator);
            for (const Point& vertex : vertices) {
                // A result holds vertices of the section as well as computed boundaries. Taking
                // out the points that match a vertex tells whether it was kept, and leaves the
                // boundaries for the check below.
                const bool is_rest = std::erase_if(boundaries, [&](Point p) {
                                         return length(p - vertex) < 1e-5F;
                                     }) > 0;
                // Within `facets` of the envelope either answer is accepted.
                if (vertex != separator && std::abs(clearance(vertex)) > facets) {
                    EXPECT_EQ(is_rest, clearance(vertex) > 0) << testing::PrintToString(vertex);
                }
            }
            EXPECT_GT(boundaries.size(), 10U);
            for (const Point& boundary : boundaries) {
                EXPECT_NEAR(clearance(boundary), 0, facets) << testing::PrintToString(boundary);
            }
        }
    }
}

}  // namespace
}  // namespace mvx::restscan
