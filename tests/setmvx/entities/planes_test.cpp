/*
 * Checks the fitting of planes to points, and the search for the plane of a curve or face block. A
 * plane is a normal and a constant whose sum n.p + d is zero on the plane.
 */
#include <gmock/gmock.h>

#include "setmvx/entities/curve_planes.h"
#include "setmvx/entities/planes.h"
#include "tests/setmvx/loaded_set.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

constexpr Plane at_height_5{{0, 0, 1}, -5};

TEST(Planes, ThroughThreePointsNeverPointDown) {
    const PlaneFit up = pln3pt({0, 0, 5}, {2, 0, 5}, {0, 2, 5});
    // Exchanging two points turns the normal over; the fit turns it back and tells so only through
    // the status.
    const PlaneFit down = pln3pt({0, 0, 5}, {0, 2, 5}, {2, 0, 5});
    EXPECT_EQ(up.status, PlaneStatus::found);
    EXPECT_EQ(up.plane, at_height_5);
    EXPECT_EQ(down.status, PlaneStatus::reversed);
    EXPECT_EQ(down.plane, at_height_5);
    // Points 0.00005 apart count as one, however far away the third lies.
    EXPECT_EQ(pln3pt({0, 0, 0}, {0.00005F, 0, 0}, {0, 100, 0}).status, PlaneStatus::none);
}

TEST(Planes, PassOverPointsThatCoincideOrLieInLine) {
    // The second point repeats the first and the fourth lies in line, so only the fifth settles
    // the plane; four points give none.
    const std::vector<Vector> points{{0, 0, 5}, {0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {0, 1, 5}};
    EXPECT_EQ(plnpts(points), at_height_5);
    EXPECT_EQ(plnpts(cpypts(points, 4)), std::nullopt);
    EXPECT_EQ(plnpts(cpypts(points, -1)), std::nullopt);
}

TEST(Planes, GiveTheMissingCoordinateOfAPoint) {
    const Plane plane{{1, 2, 4}, -16};
    // x + 2 * 2 + 4 * 1 - 16 = 0 gives x = 8.
    EXPECT_EQ(plncrd(Coordinate::x, plane, {0, 2, 1}), 8);
    EXPECT_EQ(plncrd(Coordinate::y, plane, {2, 0, 1}), 5);
    EXPECT_EQ(plncrd(Coordinate::z, plane, {2, 1, 0}), 3);
}

TEST(Planes, AreFoundForCurvesAndForFacesThatHoldOne) {
    // A hundred points in line, then one beside them. Block 6 must give no plane, as that late
    // point is not taken into account.
    std::string straight_at_first = "@3,6#3,3,1";
    for (int i = 0; i < 100; ++i) {
        straight_at_first += "," + std::to_string(i) + ".,0.,5.";
    }
    test::LoadedSet model(
        test::set_file("@3,2#3,3,1,0.,0.,5.,1.,0.,5.,0.,1.,5."
                       "@103,3,:1,2#10,1.,0.,90.,0.,0.,0."
                       "@21,4#5,0.,0.,5.,1.,0.,5.,0.,1.,5."
                       "@41,5#5,0.,0.,5.,1.,0.,5.,0.,1.,5." +
                       straight_at_first + ",0.,1.,5."));
    EntitySource source(model);
    EXPECT_EQ(plnfac(source, 2), at_height_5);
    // Frame 2 turns the circle's normal from (0, 0, 1) to (0, -1, 0), and the 7 passed in comes
    // back as the constant.
    EXPECT_EQ(plnfac(source, 3, 7), (Plane{{0, -1, 0}, 7}));
    EXPECT_EQ(plnfac(source, 4), at_height_5);
    // The same points as in block 4, but a block of type 41 gives no plane.
    EXPECT_EQ(plnfac(source, 5), std::nullopt);
    EXPECT_EQ(plnfac(source, 6), std::nullopt);
}

}  // namespace
}  // namespace mvx::setmvx
