/*
 * Checks how points and vectors of a SET file become world coordinates, through coordinate types,
 * angle units, header defaults and frames. Most tests go through world_point, which builds a small
 * file around one line, translates it and cuts the point out of the result. The others look at the
 * whole output, or expect a fatal message from a named routine.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "setmvx/entities/frames.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

using platform::concat;
using test::expect_fatal;
using test::for_curves;
using test::set_file;

/// Where the point lies, as the start of a line in block 2 with this dictionary.
std::string world_point(std::string_view dictionary, std::string_view point,
                        std::string_view other_blocks = "",
                        std::string_view header = test::set_header) {
    // Both ends of the line are the same point, so the last field of the translation is that
    // point, whichever end it holds.
    const std::string text =
        set_file(concat("@2,2", dictionary, "#2,", point, ',', point, other_blocks), header);
    const std::string lines = test::translate(text, for_curves()).lines();
    return lines.substr(lines.rfind('|') + 1);
}

TEST(Coordinates, OfEveryTypeBecomeCartesian) {
    EXPECT_EQ(world_point(",:3,2", "1.,2."), "1 2 0");
    EXPECT_EQ(world_point(",:2,2", "1.,2."), "1 2 0");
    // The fourth value divides the other three: 2/2, 4/2, 6/2.
    EXPECT_EQ(world_point(",:3,4", "2.,4.,6.,2."), "1 2 3");
    EXPECT_EQ(world_point(",:3,5", "2.,90."), "0 2 0");
    EXPECT_EQ(world_point(",:3,6", "2.,180.,7."), "-2 0 7");
    EXPECT_EQ(world_point(",:3,7", "2.,90.,30."), "0 1.73205 1");
    // Radius 2, turned 90 degrees and raised by 30: y = 2 cos 30 = 1.73205 and z = 2 sin 30 = 1.
    EXPECT_EQ(world_point(",:3,8", "1.,2.,3."), "1 2 3");
}

TEST(Coordinates, TakeTheAngleUnitOfTheHeader) {
    // The first value of #9905 chooses the unit. With 1, an angle of 100 is a quarter turn; with
    // 0, below, angles are in radians.
    EXPECT_EQ(world_point(",:3,5", "2.,100.", "", "@9900@9901,1,''#9905,1,1.,0,1.,1,0.,0."),
              "0 2 0");
    EXPECT_EQ(world_point(",:3,5", "2.,3.1415927", "", "@9900@9901,1,''#9905,0,1.,0,1.,5"),
              "-2 0 0");
}

TEST(Coordinates, TakeTheDefaultsAndThePositionalValuesOfTheHeader) {
    EXPECT_EQ(world_point("", "1.,2.", "", "@9900@9901,1,''#9920,:3,2"), "1 2 0");
    // #9930 says which keys the values without a key stand for: 2 goes to :3 and 4 to :1. The
    // point (1, 2, 0) is then turned by frame 4 into (1, -2, 0).
    EXPECT_EQ(world_point(",2,4", "1.,2.", "", "@9900@9901,1,''#9930,-1,3,1"), "1 -2 0");
    // The second #9930 is for type 80 and must not change what the 4 means in a block of type 2.
    EXPECT_EQ(world_point(",4", "1.,2.", "", "@9900@9901,1,''#9930,:3,2,0,1#9930,80,3"), "1 -2 0");
}

TEST(Frames, StandardOnesTurnThePoint) {
    // Frames -1 and 0 leave the point alone. For frame 7, x = 0.70711 - 2 * 0.40825 + 3 * 0.57735
    // = 1.62266.
    const std::pair<int, std::string_view> cases[] = {
        {-1, "1 2 3"},  {0, "1 2 3"},   {2, "1 -3 2"}, {3, "3 1 2"},
        {4, "1 -2 -3"}, {5, "-3 -1 2"}, {6, "-1 3 2"}, {7, "1.62266 -0.208447 3.36504"}};
    for (const auto& [frame, expected] : cases) {
        EXPECT_EQ(world_point(concat(",:1,", frame), "1.,2.,3."), expected) << frame;
    }
}

TEST(Frames, SevenIsMadeOfTheNearestSinglesToItsDecimals) {
    // The unit points give the columns: 0.7071068, 0.4082483, 0.8164966 and 0.5773503 each become
    // the single-precision value nearest to them.
    const std::string text = set_file("@2,2,:1,7#2,1.,0.,0.,0.,1.,0.@2,3,:1,7#2,0.,0.,1.,1.,0.,0.");
    // Block 2 shows the first and second columns, block 3 the third and then the first again.
    EXPECT_EQ(test::translate(text, for_curves()).output,
              "    2     0   1    0.00 * (@2,2)\r\n"
              "  0.70710682868958E+00  0.70710682868958E+00  0.00000000000000E+00 \r\n"
              " -0.40824830532074E+00  0.40824830532074E+00  0.81649661064148E+00 \r\n"
              "    2     0   1    0.00 * (@2,3)\r\n"
              "  0.57735031843185E+00 -0.57735031843185E+00  0.57735031843185E+00 \r\n"
              "  0.70710682868958E+00  0.70710682868958E+00  0.00000000000000E+00 \r\n");
}

TEST(Frames, FromABlockTurnAndMoveThePointUnlessItLiesOnASurface) {
    // The nine values are the images of the three axes, one after the other: (1, 2, 3) becomes 1 *
    // (0, 1, 0) + 2 * (-1, 0, 0) + 3 * (0, 0, 1) = (-2, 1, 3). The frame 4 given to block 3 itself
    // has no effect.
    const std::string turned = "@301,3,:1,4#999,1#301,0.,1.,0.,-1.,0.,0.,0.,0.,1.";
    EXPECT_EQ(world_point(",:1,!3", "1.,2.,3.", turned), "-2 1 3");
    // The shift is added after the turn: -2 + 10, 1 + 20, 3 + 30.
    EXPECT_EQ(world_point(",:1,!3", "1.,2.,3.", turned + ",10.,20.,30."), "8 21 33");
    // With a #317 after it, the matrix no longer turns the point; only the shift is applied.
    EXPECT_EQ(world_point(",:1,!3", "1.,2.,3.", turned + "#317,10.,20.,30."), "11 22 33");
    // A value for :2 switches the frame off, as a number here and as a block reference below.
    EXPECT_EQ(world_point(",:1,!3,:2,1", "1.,2.", turned), "1 2 0");
    EXPECT_EQ(world_point(",:1,!3,:2,!3", "1.,2.,3.", turned), "1 2 3");
    EXPECT_EQ(world_point(",:1,''", "1.,2.,3."), "1 2 3");
}

TEST(Frames, OfAReferencedPointAreItsOwnAndTurnNoVector) {
    // Only frame 2 of the point's own block turns (1, 2, 0) into (1, 0, 2). Frame 4 of the line
    // would also have changed the sign of z.
    EXPECT_EQ(world_point(",:1,4", "!3", "@1,3,:1,2,:3,2#1,1.,2."), "1 0 2");
    // Frame 2 moves the origin from (1, 2, 3) to (1, -3, 2), while both vectors, the one written
    // out and the one referenced, come through unturned. The third vector printed is their cross
    // product.
    const std::string plane = "@31,2#31,:1,2,1.,2.,3.,0.,1.,0.,!3@4,3,:1,2#4,0.,0.,1.";
    EXPECT_EQ(test::translate(set_file(plane), test::for_surfaces()).lines(),
              "[2 2 16] (@31,2$1)|1 -3 2 (origin)|0 1 0 (vecteurs)|0 0 1|1 0 0");
}

TEST(Frames, MatricesMultiplyAndPrintByRows) {
    // Each inner group is a column, so the product exchanges columns, and printed row 1 takes the
    // first number of each group: 4, 1, 7.
    const Matrix matrix{{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}};
    const Matrix first_two_swapped{{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}};
    const test::Outcome outcome =
        test::run_steps([&] { mxprt(mxmul(mxcopy(matrix), first_two_swapped), "M"); });
    EXPECT_EQ(outcome.out,
              " M\n"
              " 1 :  4.000000  1.000000  7.000000\n"
              " 2 :  5.000000  2.000000  8.000000\n"
              " 3 :  6.000000  3.000000  9.000000\n");
}

TEST(Coordinates, ThatLeadNowhereAreFatal) {
    // The numbers lie just outside what is accepted: frames run from -1 to 7 and coordinate types
    // end at 8. For references, the block type, the block number and the sub-block type are each
    // wrong in turn.
    const std::array<std::string_view, 3> cases[] = {
        {"@2,2,:1,8#2,0.,0.,0.", "trvmat", "Bad repere standard 8"},
        {"@2,2,:1,-2#2,0.,0.,0.", "trvmat", "Bad repere standard -2"},
        {"@2,2,:1,!2#2,0.,0.,0.", "trvmat", "Entitie @2 - type 2 <> 301"},
        {"@2,2,:1,1.5#2,0.,0.,0.", "trvmat", ":1 Bad type \"R\""},
        {"@2,2,:3,9#2,0.,0.,0.,0.", "rcoord", "Bad coord type 9"},
        {"@2,2#2,1,0.,0.", "prchco", "Expected \"R!#@\" got \"I\""},
        {"@2,2#2,!3@4,3#4,0.,0.,1.", "pcoord", "Bloc @3 type 4 <> 1"},
        {"@2,2#2,!3@1,7#1,0.,0.,1.", "pcoord", "Bloc @3 <>7"},
        {"@2,2#2,!3@1,3#4,0.,0.,1.", "pcoord", "Sous-bloc 3 type 4<> #1"},
        {"@2,2#2,!3@1,3#1,!3", "pcoord 3", "Expected \"R\" got \"!\""},
        {"@2,2#31,0.,0.,0.,!3@1,3#1,0.,0.,1.", "pvectr", "Bloc @3 type 1 <> 4"},
        {"@2,2#2,!99", "blcpos", "99"},
    };
    for (const auto& [blocks, routine, message] : cases) {
        expect_fatal(set_file(blocks), for_curves(), routine, message);
    }
}

}  // namespace
}  // namespace mvx::setmvx
