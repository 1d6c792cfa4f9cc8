/*
 * Feeds small, hand-worked point lists straight to the profile simplifier and the cell cutter,
 * without running a job.
 */
#include <gtest/gtest.h>

#include "restscan/envelope/profile.h"
#include "restscan/envelope/section_cut.h"
#include "tests/restscan/rest_job.h"

namespace mvx::restscan {
namespace {

// The bump of 0.004 at x = 5 is below the tolerance of 0.005 and goes. The point at 10 stays as
// the tenth, and 13 as the corner before the rise.
TEST(Profile, SimplifyingKeepsCornersAndEveryTenthPoint) {
    Points list;
    for (float x = 0; x <= 13; ++x) {
        list.push_back({x, 0, x == 5 ? 0.004F : 0});
    }
    list.push_back({14, 0, 0.1F});
    list.resize(simprof(list, 0.005F));
    EXPECT_EQ(list, (Points{{0, 0, 0}, {10, 0, 0}, {13, 0, 0}, {14, 0, 0.1F}}));
}

TEST(Profile, TwistedCellIsCutFromItsFirstCrossingToItsLast) {
    // The plane x = 0 halves all four edges, at y = 1, 4, 5 and 2.
    const Points profiles{{-1, 0, 0}, {1, 2, 2}, {1, 4, 4}, {-1, 6, 10}};
    std::vector<Segment> segments;
    cutprof(profiles, {.s = 0}, segments);
    ASSERT_EQ(segments.size(), 1U);
    const auto [u1, z1, u2, z2] = segments[0];
    // Halfway along the first edge z is 1, and halfway along the last it is 7.
    EXPECT_EQ((std::vector{u1, z1, u2, z2}), (std::vector<float>{1, 1, 5, 7}));
}

}  // namespace
}  // namespace mvx::restscan
