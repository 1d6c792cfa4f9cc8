/*
 * Checks how surface blocks are translated, alone or as the support of a face. The blocks are
 * wrapped into a complete file, and the result is read back as lines, headings or log entries. A
 * surface defined by curves has them written after it, so it can fail with them. One that is
 * refused leaves a log entry and frees its number, which shows in a following surface that still
 * gets $1, while input that breaks the expected structure ends the run.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

using platform::concat;
using test::set_file;
using test::Translated;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

Options with_option_files() {
    // Without these settings a cylinder is logged as not treated, and patches of other ranges than
    // the unit are logged for those ranges.
    Options options = test::for_surfaces();
    options.set32 = options.set40 = true;
    return options;
}

Translated surfaces(std::string_view blocks, const Options& options = with_option_files()) {
    return test::translate(set_file(blocks), options);
}

/// A patch that is the constant `x`.
std::string patch(int x, std::string_view ranges = "0.,1.,0.,1.") {
    return concat("#41,", ranges, ",1,1,", x, '.');
}

constexpr std::string_view line = "@2,3#2,1.,0.,0.,1.,0.,5.";
constexpr std::string_view face_on_2 = "@103,3,:1,!2,:2,1#3,2,1,0.,0.,1.,1.";
constexpr std::string_view four_poles = "#5,0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,1.";

TEST(Surfaces, ACylinderIsItsBaseArcSweptAlongItsTurnedAxis) {
    // Radius 3, height 10 and angles in degrees. The frame turns the z axis to -y, so the height
    // gives the vector 0 -10 0, while the arc keeps its centre and has the frame written with it.
    constexpr std::string_view cylinder = "@32,2,:1,2#32,3.,10.,90.,180.";
    EXPECT_EQ(surfaces(cylinder).lines(),
              "[2 3 18] (@32,2$1)|1.5708 3.14159 (crv1 : umin umax)|0 10 (vmin vmax)|"
              "0 -10 0 (Vecteur, longeur H)|[2 0 14] (Arc)|1.5708 3.14159 (udeb, ufin)|"
              "3 (rayon, radins)|0 0 0 (centre)|1 0 0 (matrice de transformation)|0 0 -1|0 1 0|"
              "0 0 0 (vecteur de translation)");
    EXPECT_THAT(surfaces(cylinder, test::for_surfaces()).entries(),
                ElementsAre("@32,2 Type de surface pas traitee"));

    // The axis joins the two ends as they lie in the world, where 1024.1 is 1024 + 819 / 8192.
    EXPECT_THAT(surfaces("@32,2,:1,!3#32,3.,0.1@301,3#317,0.,0.,1024.").lines(),
                HasSubstr("|0 0 0.0999756 (Vecteur, longeur H)|"));
}

TEST(Surfaces, AConeIsRuledBetweenTwoArcs) {
    constexpr std::string_view no_frame =
        "|1 0 0 (matrice de transformation)|0 1 0|0 0 1|0 0 0 (vecteur de translation)";
    // Without angles the arcs are full circles, 0 to 6.28319. The radius is 4 at height 0 and 2 at
    // height 7.
    EXPECT_EQ(
        surfaces("@33,2#33,4.,2.,7.").lines(),
        concat("[2 2 17] (@33,2$1)|0 (form 0=arc, 1=length)|0 (direction)|"
               "0 6.28319 (udeb, ufin curve 1)|0 6.28319 (udeb, ufin curve 2)|0 1 (vdeb, vfin)|"
               "[2 0 14] (premiere courbe)|0 6.28319 (udeb, ufin)|4 (rayon, radins)|"
               "0 0 0 (centre)",
               no_frame,
               "|[2 0 14] (deuxieme courbe)|0 6.28319 (udeb, ufin)|2 (rayon, radins)|"
               "0 0 7 (centre)",
               no_frame));
}

TEST(Surfaces, OfRevolutionKeepTheAngleUnitOfTheFile) {
    const std::string blocks =
        concat("@36,2#130,0.,1.,10.,200.,!3,1.,2.,3.,0.,0.,1.,4.,5.,6.", line);
    EXPECT_EQ(surfaces(blocks).lines(),
              "[2 3 11] (@36,2$1)|10 200 (angle min max)|1 2 3 (axis origin)|0 0 1 (axis vector)|"
              "4 5 6 (point on X axis)|[2 0 1] (@2,3)|1 0 0|1 0 5");
    // The angles 10 and 200 stay as given, and the second number of the heading carries the unit:
    // 3 in the run above, 4 for unit 1 and 2 for unit 2.
    for (const auto& [unit, code] : {std::pair{1, 4}, std::pair{2, 2}}) {
        const std::string text = set_file(blocks, concat("@9900@9901,1,''#9905,0,1.,0,1.,", unit));
        EXPECT_THAT(test::translate(text, test::for_surfaces()).lines(),
                    StartsWith(concat("[2 ", code, " 11] (@36,2$1)|10 200 ")));
    }
}

TEST(Surfaces, OfRevolutionComputeOrInheritAPointOnXThatTheyDoNotGive) {
    // Surface 2 gives one number of the point and gets a computed one, surface 4 gives all three,
    // and surface 5 gives none and takes over 7 8 9 from surface 4.
    const auto revolution = [](int block, std::string_view point) {
        return concat("@36,", block, "#130,0.,1.,0.,90.,!3,1.,2.,3.,1.,0.,2.", point);
    };
    const std::string lines =
        surfaces(concat(revolution(2, ",0."), line, revolution(4, ",7.,8.,9."), revolution(5, "")))
            .lines();
    EXPECT_THAT(lines, ContainsRegex("3 5 4 .point on X.*7 8 9 .point on X.*7 8 9 .point on X"));
}

TEST(Surfaces, ATabulatedCylinderIsFollowedByItsDirectrix) {
    EXPECT_EQ(surfaces(concat("@37,2#131,1.,2.,3.,4.,!3,0.,6.,0.", line)).lines(),
              "[2 3 18] (@37,2$1)|1 2 (umin umax)|3 4 (vmin vmax)|0 6 0 (vecteur)|"
              "[2 0 1] (@2,3)|1 0 0|1 0 5");
}

TEST(Surfaces, ThatAreSweptAreWrittenOnlyWithTheirCurve) {
    for (const std::string_view surface :
         {"@36,2#130,0.,1.,0.,90.,!3,0.,0.,0.,0.,0.,1.", "@37,2#131,0.,1.,0.,1.,!3,0.,0.,1."}) {
        const std::string own_entry = concat(surface.substr(0, 5), " Courbe 3 pas traitee");
        const Translated lost = surfaces(concat(surface, "@12,3#12,1.@33,4#33,4.,2.,7."));
        EXPECT_THAT(lost.lines(), StartsWith("[2 2 17] (@33,4$1)|"));
        EXPECT_THAT(lost.entries(), ElementsAre("@12,3 Type de courbe pas traite", own_entry));

        // A polyline of one point has no side, so there is no curve to write and the surface goes
        // too.
        EXPECT_EQ(surfaces(concat(surface, "@3,3#3,3,1,0.,0.,0.")).output, "");

        // A curve that is logged for its range is still written, and so the surface is kept.
        const Translated kept = surfaces(concat(surface, "@20,3#20,3,0,1,0.,1.#21,0.,2.,1,1."));
        EXPECT_THAT(kept.headers(), EndsWith(",2$1)|[1 0 4] (#21)"));
        EXPECT_THAT(kept.entries(), ElementsAre("@20,3 [udeb,ufin] <> [0,1]"));
    }
}

TEST(Surfaces, ARuledOneHasItsCurvesBetweenMarkers) {
    // The final 2,2 come out as form 0 and direction 1; left out, they count as 1 and 0. Block 4
    // is a point: it is logged, but its markers stay with nothing between them, and the surface is
    // kept.
    const Translated to_a_point =
        surfaces(concat("@38,2#132,1.,2.,3.,4.,5.,6.,!3,!4,2,2", line, "@1,4#1,0.,0.,0."));
    EXPECT_EQ(to_a_point.lines(),
              "[2 2 17] (@38,2$1)|0 (Form 0=arc, 1=u, 2=arc lng)|1 (Direction 0=u0->u0, 1=u0->u1)|"
              "1 2 (umin umax curve1)|3 4 (umin umax curve2)|5 6 (vmin vmax)|"
              "[2 2 22] (first curve start)|[2 0 1] (@2,3)|1 0 0|1 0 5|[2 2 22] (first curve end)|"
              "[2 2 22] (second curve start)|[2 2 22] (second curve end)");
    EXPECT_THAT(to_a_point.entries(), ElementsAre("@1,4 Type de courbe pas traite"));

    EXPECT_THAT(surfaces(concat("@38,2#132,1.,2.,3.,4.,5.,6.,!3,!3", line)).lines(),
                HasSubstr("|1 (Form 0=arc, 1=u, 2=arc lng)|0 (Direction"));
}

TEST(Surfaces, APatchIsPaddedToItsLargestCoordinate) {
    // The coordinates have 2 by 2, 3 by 1 and 1 by 2 coefficients, so the patch becomes 3 by 2
    // with the first direction running fastest. The 3 of the first coordinate thus starts the
    // second run, in the fourth row.
    EXPECT_EQ(
        surfaces("@40,2#40,0,0,1#41,0.,1.,0.,1.,2,2,1.,2.,3.,4.,3,1,5.,6.,7.,1,2,8.,9.").lines(),
        "[2 3 4] (@40,2$1)|1 5 8 0|2 6 0 0|0 7 0 0|3 0 9 0|4 0 0 0|0 0 0 0");
}

TEST(Surfaces, PatchesGetAGridOnlyAsASupport) {
    // Alone, the two patches are separate entities. As a support they get a grid of 2 x 1 with the
    // parameters 0, 1, 2 and 0, 1, whereas a single patch needs none.
    const std::string two = concat("@40,2#40,0,0,2,2,1,0.,2.,0.,1.", patch(1), "#7,1", patch(2));
    EXPECT_EQ(surfaces(two).lines(), "[1 1 4] (@40,2$1)|1 0 0 0|[1 1 4]|2 0 0 0");
    EXPECT_THAT(surfaces(concat(two, face_on_2)).lines(),
                StartsWith("[2 1 8] (@40,2$1)|3 (# param. globaux en u)|0|1|2|"
                           "2 (# param. globaux en v)|0|1|[1 1 4] (#41  1         /2)|1 0 0 0|"
                           "[1 1 4] (#41  2         /2)|2 0 0 0|[2 0 2] (@103,3 %1.1)"));
    EXPECT_EQ(surfaces(concat("@40,2#40,0,0,2,1,1,0.,1.,0.,1.", patch(1), face_on_2)).headers(),
              "[1 1 4] (@40,2$1)|[2 0 2] (@103,3 %1.1)");
}

TEST(Surfaces, AGridIsWrittenOnlyWithAllItsPatches) {
    const std::string first = concat("@40,2#40,0,0,1,2,1,0.,2.,0.,1.", patch(1));
    const std::string stretched = patch(2, "0.,2.,0.,1.");
    // With the first patch these make one, two or three for a grid of two. In the second case the
    // number is right, but the patch of range 0 to 2 is refused and leaves a hole.
    for (const std::string& rest : {std::string(), stretched, patch(2) + patch(3)}) {
        const Translated result = surfaces(concat(first, rest, face_on_2));
        EXPECT_EQ(result.output, "") << rest;
        EXPECT_THAT(result.entries(), testing::Contains("@40,2 Carreaux <> grille 2 x 1"));
    }
    const Translated alone = surfaces(first + stretched);
    EXPECT_EQ(alone.lines(), "[1 1 4] (@40,2$1)|1 0 0 0");
    EXPECT_THAT(alone.entries(), ElementsAre("#41,-37 [deb,fin] <> [0,1]"));
}

TEST(Surfaces, PatchesOfOtherRangesGetBreaksAndGoColumnByColumn) {
    // Breaks add up the widths of the patches: from 0.5, widths 0.5, 0.25 and 0.75 give 1, 1.25
    // and 2, and from 0, widths 2 and 3 give 2 and 5. The six patches are given row by row but
    // written column by column, hence 1, 4, 2, 5, 3, 6.
    const std::string surface = concat("@40,2#40,0,0,2,3,2,0.5,2.,0.,5.", patch(1, "0.5,1.,0.,2."),
                                       patch(2, "0.,0.25,0.,2."), patch(3, "0.,0.75,0.,2."),
                                       patch(4, "0.5,1.,1.,4."), patch(5), patch(6));
    std::string expected = "[3 2 20] (@40,2$1)|4|0.5|1|1.25|2|3|0|2|5";
    int number = 0;
    for (const int x : {1, 4, 2, 5, 3, 6}) {
        expected += concat("|[1 1 4] (#41  ", ++number, "         /6)|", x, " 0 0 0");
    }
    EXPECT_EQ(surfaces(surface).lines(), expected);
    EXPECT_THAT(surfaces(surface, test::for_surfaces()).entries(),
                ElementsAre("@40,2 [deb,fin] <> [0,n]"));
}

TEST(Surfaces, ABezierNetIsRestrictedToItsRanges) {
    EXPECT_EQ(surfaces(concat("@41,2#42,3,1,0,0,0,0,1,1,2,2,0,0.,1.,0.,1.", four_poles, "#24,9."))
                  .lines(),
              "[2 2 2] (@41,2$1)|0 0 0 1|1 0 0 1|0 1 0 1|1 1 1 1");
    // For a part of the unit square a closed path of five points follows, round the rectangle from
    // 0.1, 0.3 to 0.2, 0.4.
    EXPECT_THAT(
        surfaces(concat("@41,2#42,3,1,0,0,0,0,1,1,2,2,0,0.1,0.2,0.3,0.4", four_poles)).lines(),
        EndsWith("|[5 0 2] (courbe de restriction)|0.1 0.3|0.1 0.4|0.2 0.4|0.2 0.3|0.1 0.3"));
}

TEST(Surfaces, ABSplineNetHasItsOwnKnotsOrClampedUniformOnes) {
    // Surface 2 brings its own v knots. Surface 3 has none and gets uniform ones over its range: 4
    // poles and degree 1 take 4 + 1 + 1 = 6, namely 0 0 1 2 3 3, and 1 pole of degree 0 takes two.
    // Its first weight is 1, not that of surface 2.
    const std::string lines =
        surfaces(concat("@41,2#42,3,2,0,1,0,0,1,1,2,2,0,1.,2.,3.,4.", four_poles,
                        "#24,2.,3.,4.,5.#23,2,3.,3.,4.,4.",
                        "@41,3#42,3,2,0,0,0,0,1,0,4,1,0,0.,3.,0.,1.", four_poles))
            .lines();
    EXPECT_THAT(lines,
                StartsWith("[2 2 9] (@41,2$1)|0 0 0 2|1 0 0 3|0 1 0 4|1 1 1 5|1 1 (degre u v)|"
                           "0 1 (ratio. u v)|1 2 (udeb ufin)|3 4 (vdeb vfin)|"
                           "4 (nombre de noueds u)|0|0|1|1|4 (nombre de noueds v)|3|3|4|4|"
                           "[4 1 9] (@41,3$2)|0 0 0 1|"));
    EXPECT_THAT(lines, EndsWith("|6 (nombre de noueds u)|0|0|1|2|3|3|2 (nombre de noueds v)|0|1"));
}

TEST(Surfaces, ThatAreLoggedAreNotWrittenAndGiveTheirNumberBack) {
    const auto net = [](std::string_view numbers) {
        return concat("@41,2#42,3,2,", numbers, ",0,0.,1.,0.,1.", four_poles);
    };
    // A sub-block with too few numbers counts as absent. Two counts of -2 would multiply to the
    // right 4, so negative counts have to be taken as 0. Degree 2 fails because it takes at least
    // three poles.
    const std::pair<std::string, std::string_view> cases[] = {
        {"@31,2#30,0.,0.,1.,0.", "Definition parametrique du plan pas donne"},
        {"@32,2", "Sous-bloc #32 absent"},
        {"@33,2", "Sous-bloc #33 absent"},
        {"@34,2#34,1.", "Type de surface pas traitee"},
        {"@36,2#130,0.,1.,0.,90.,!3,0.,0.,0.", "Sous-bloc #130 absent"},
        {"@37,2#131,0.,1.,0.,1.,!3", "Sous-bloc #131 absent"},
        {"@38,2", "Sous-bloc #132 absent"},
        {"@38,2#132,0.,1.,0.,1.,0.,1.,!4,!3", "Curve 1 not a curve, =@31"},
        {"@38,2#132,0.,1.,0.,1.,0.,1.,!3,!2", "Curve 2 not a curve, =@38"},
        {"@40,2" + patch(1), "Sous-bloc #40 absent"},
        {"@40,2#40,0,0,1", "Sous-bloc #41 absent"},
        {"@40,2#40,0,0,2,0,0,0.,1.,0.,1." + patch(1), "Carreaux <> grille 0 x 0"},
        {concat("@41,2", four_poles), "Sous-bloc #42 absent"},
        {net("0,0,0,0,1,1,2,3"), "Nombre de poles 4 <> 6"},
        {net("0,0,0,0,1,1,-2,-2"), "Nombre de poles 4 <> 0"},
        {net("1,0,0,0,1,1,2,2") + "#24,1.,1.,1.", "Nombre de poids 3 < 4"},
        {net("0,0,0,0,2,1,2,2"), "Degre incompatible"},
    };
    for (const auto& [surface, reason] : cases) {
        const Translated result =
            surfaces(concat(surface, line, "@31,4#31,0.,0.,0.,1.,0.,0.,0.,1.,0."));
        EXPECT_EQ(result.headers(), "[2 2 16] (@31,4$1)") << surface;
        EXPECT_THAT(result.entries(),
                    ElementsAre(StartsWith(concat(surface.substr(0, 5), ' ', reason))));
    }
}

TEST(Surfaces, ARuledSurfaceLogsEachOfItsCurvesThatIsNone) {
    // Both curves are looked at even when the first fails, so one run shows both.
    const Translated result = surfaces(
        concat("@38,2#132,0.,1.,0.,1.,0.,1.,!4,!2", line, "@31,4#31,0.,0.,0.,1.,0.,0.,0.,1.,0."));
    EXPECT_EQ(result.headers(), "[2 2 16] (@31,4$1)");
    EXPECT_THAT(result.entries(), ElementsAre(StartsWith("@38,2 Curve 1 not a curve, =@31"),
                                              StartsWith("@38,2 Curve 2 not a curve, =@38")));
}

TEST(Surfaces, ThatCannotBeUnderstoodAreFatal) {
    // 2 poles and degree 1 take 4 knots, not 2. A grid of 101 x 100 stays below the limit of 800
    // breaks but has 10100 patches, too many for the address table.
    const std::array<std::string, 3> cases[] = {
        {"@41,2#42,3,0,0,0,0,0,1,1,2,2,0,0.,1.,0.,1.", "tbl41",
         "Methode de definition 0 pas connue"},
        {concat("@41,2#42,3,2,0,0,0,0,1,1,2,2,0,0.,1.,0.,1.", four_poles, "#23,2,0.,1."), "tbl41",
         "nombre de noeuds v 2 <>poles+deg+1"},
        {"@40,2#40,0,0,2,801,1,0.,1.,0.,1.,0.", "tbl40", "brkptu overflow, index=801 > max=800"},
        {"@40,2#40,0,0,2,101,100,0.,1.,0.,1.,0.", "tbl40", "sbaddr overflow, index=10100"},
        {"@40,2#40,0,0,2,2,1,0.,1.,0.,1." + patch(1), "tbl40", "Expected \"#\" got \"@\""},
    };
    for (const auto& [blocks, routine, message] : cases) {
        test::expect_fatal(set_file(blocks), with_option_files(), routine, message);
    }
}

TEST(Surfaces, ShowTheirCurvesInTheExtendedMode) {
    Options options = test::for_surfaces();
    options.extended = true;
    // The three surfaces all refer to curve 3, and the pattern expects their traces in file order.
    EXPECT_THAT(
        surfaces(concat("@36,2#130,0.,1.,0.,90.,!3,0.,0.,0.,0.,0.,1.", line,
                        "@37,4#131,0.,1.,0.,1.,!3,0.,0.,1.", "@38,5#132,0.,1.,0.,1.,0.,1.,!3,!3"),
                 options)
            .outcome.out,
        ContainsRegex(" sb130.* 3\n crb130= +3\n.* #131 : .* 3\n.* c1= +3\n c2= +3\n"));
}

}  // namespace
}  // namespace mvx::setmvx
