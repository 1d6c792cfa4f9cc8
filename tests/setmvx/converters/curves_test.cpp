/*
 * Checks how curve blocks of a set become entities of the output, entries of the log or a fatal
 * end. A test wraps its blocks into a file, translates it and mostly compares a compact form,
 * where headings stand in brackets and bars part the lines. Free curves are translated directly,
 * while those of a face go through a face block and get other kinds. Several tests put a complete
 * curve before a poorer one, which must not take over its values.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

using platform::concat;
using test::for_curves;
using test::set_file;
using test::Translated;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

Translated curves(std::string_view blocks) {
    return test::translate(set_file(blocks), for_curves());
}

/// Block 2, as the only curve of a face on block 3.
std::string in_face(std::string_view curve, std::string_view support, const Options& options) {
    const std::string text = set_file(concat(curve, support, "@103,4,:1,!3,:2,1#120,1,!2,1"));
    const std::string lines = test::translate(text, options).lines();
    // The support is written before the curve, so the text from the last bracket on is the curve
    // alone.
    return lines.substr(lines.rfind('['));
}

constexpr std::string_view plane = "@31,3#31,0.,0.,0.,1.,0.,0.,0.,1.,0.";
constexpr std::string_view triangle = "@3,2#3,3,2,0.,0.,0.,1.,0.,0.,0.,1.,0.";
constexpr std::string_view two_poles = "#5,2.,4.,6.,8.,10.,12.";
// In #22 the second number is the method, 1 for Bezier and 2 for B-spline, the third tells whether
// there are weights, the fifth is the degree and the sixth the number of poles. The last two are
// the range.
const std::string bezier = concat("@21,2#22,3,1,0,0,1,2,0,0.,1.", two_poles);
const std::string rational =
    concat("@21,2#22,3,2,1,0,1,2,0,0.,5.", two_poles, "#24,2.,4.#23,1,0.,0.,5.,5.");

TEST(Curves, ALineIsWrittenToTheByte) {
    EXPECT_EQ(curves("@2,2#2,1.,-2.5,-0.,1000.,0.125,0.1").output,
              "    2     0   1    0.00 * (@2,2)\r\n"
              "  0.10000000000000E+01 -0.25000000000000E+01  0.00000000000000E+00 \r\n"
              "  0.10000000000000E+04  0.12500000000000E+00  0.10000000149012E+00 \r\n");
}

TEST(Curves, APolylineOutsideAFaceIsCutIntoItsSides) {
    // The second number of #3 decides on closing: with 2 the three points give a third side back
    // to the first, while with 7 two points give one side.
    EXPECT_EQ(curves(triangle).lines(),
              "[2 0 1] (@3,2)|0 0 0|1 0 0|[2 0 1] (#3  3         /3)|1 0 0|0 1 0|"
              "[2 0 1] (#3  closing)|0 1 0|0 0 0");
    EXPECT_EQ(curves("@3,2#3,3,7,0.,0.,0.,1.,0.,0.").lines(), "[2 0 1] (@3,2)|0 0 0|1 0 0");
}

TEST(Curves, InAFaceHaveKindsOfTheirOwn) {
    // A line is of kind 2 here, not 1. The closed triangle stays one entity of four points, with
    // the first repeated.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"@2,2#2,1.,2.,0.,3.,4.,0.", "[2 0 2] (@2,2 %1.1)|1 2 0|3 4 0"},
        {triangle, "[4 0 2] (@3,2 %1.1)|0 0 0|1 0 0|0 1 0|0 0 0"},
        {"@3,2#3,3,1,0.,0.,0.,1.,0.,0.", "[2 0 2] (@3,2 %1.1)|0 0 0|1 0 0"},
        {bezier, "[2 0 6] (@21,2 %1.1)|2 4 6 (no inv)|8 10 12"}};
    for (const auto& [curve, expected] : cases) {
        EXPECT_EQ(in_face(curve, plane, test::for_surfaces()), expected);
    }
}

TEST(Curves, AnArcKeepsItsCentreInItsFrame) {
    // The centre stays 1 2 3 and the frame is written beside it. The matrix numbers of #301 are
    // columns: 0,1,0 and -1,0,0 become the rows 0 -1 0 and 1 0 0.
    EXPECT_EQ(curves("@10,2,:1,!3#10,5.,90.,180.,1.,2.,3."
                     "@301,3#301,0.,1.,0.,-1.,0.,0.,0.,0.,1.,7.,8.,9.")
                  .lines(),
              "[2 0 14] (@10,2)|1.5708 3.14159 (udeb, ufin)|5 (rayon, radins)|1 2 3 (centre)|"
              "0 -1 0 (matrice de transformation)|1 0 0|0 0 1|7 8 9 (vecteur de translation)");
    // An arc without a centre gets the origin, not the centre of the arc before it.
    EXPECT_THAT(curves("@10,2#10,5.,0.,90.,1.,2.,3.@10,3#10,6.,0.,90.").lines(),
                HasSubstr("|6 (rayon, radins)|0 0 0 (centre)|"));
}

TEST(Curves, ACompositeIsTrimmedToItsRange) {
    const auto with_range = [](std::string_view range) {
        return curves(concat("@20,2#20,3,0,3,", range,
                             "#21,0.,1.,1,1.#999,5#21,0.,1.,1,2.#21,0.,1.,1,3."))
            .lines();
    };
    // The whole part of a bound picks the segment and the rest is the parameter in it: 0.5 to 2.25
    // is the first segment from 0.5, the second whole and the third up to 0.25. Trimmed segments
    // are of kind 5 and carry a range, whole ones of kind 4.
    EXPECT_EQ(with_range("0.5,2.25"),
              "[1 0 5] (#21)|0.5 1 (udeb ufin)|1 0 0 0|[1 0 4] (#21)|2 0 0 0|"
              "[1 0 5] (#21)|0 0.25 (udeb ufin)|3 0 0 0");
    // A bound of exactly 2. reaches into the third segment, which is written with the range 0 to
    // 0.
    EXPECT_EQ(with_range("1.,2."), "[1 0 4] (#21)|2 0 0 0|[1 0 5] (#21)|0 0 (udeb ufin)|3 0 0 0");
    EXPECT_EQ(with_range("1.25,1.5"), "[1 0 5] (#21)|0.25 0.5 (udeb ufin)|2 0 0 0");
}

TEST(Curves, ASegmentIsTurnedWholeAndMovedByItsConstantTerm) {
    // The constant coefficients 1, 3, 4 turn to -3, 1, 4 and move to 7, 21, 34. Those of higher
    // powers are turned but not moved, as 2, 0, 5 to 0, 2, 5.
    EXPECT_EQ(curves("@20,2,:1,!3#20,3,0,1,0.,1.#21,0.,1.,2,1.,2.,1,3.,3,4.,5.,6.,1,1."
                     "@301,3#301,0.,1.,0.,-1.,0.,0.,0.,0.,1.,10.,20.,30.")
                  .lines(),
              "[3 0 4] (#21)|7 21 34 1|0 2 5 0|0 0 6 0");
}

TEST(Curves, WithAnotherRangeThanTheUnitAreBothWrittenAndLogged) {
    const Translated result =
        curves(concat("@20,2#20,3,0,1,0.,1.#21,0.,2.,1,1.@21,3#22,3,1,0,0,1,2,0,0.,2.", two_poles));
    EXPECT_EQ(result.lines(), "[1 0 4] (#21)|1 0 0 0|[2 0 1] (@21,3)|2 4 6 (no inv)|8 10 12");
    EXPECT_THAT(result.entries(),
                ElementsAre("@20,2 [udeb,ufin] <> [0,1]", "@21,3 [udeb,ufin] <> [0,1]"));
}

TEST(Curves, ABezierThatLosesWeightsWhichShapeItIsBothWrittenAndLogged) {
    const std::string heading = "#22,3,1,1,0,1,2,0,0.,1.";
    // Weights 1 and 2 differ, so dropping them changes the curve and is logged. Weights 2 and 2
    // cancel out, and the 5 belongs to no pole.
    const Translated result = curves(
        concat("@21,2", heading, two_poles, "#24,1.,2.@21,3", heading, two_poles, "#24,2.,2.,5."));
    EXPECT_EQ(result.headers(), "[2 0 1] (@21,2)|[2 0 1] (@21,3)");
    EXPECT_THAT(result.entries(), ElementsAre("@21,2 Poids ignores"));
}

TEST(Curves, ABSplineHasOnlyItsOwnWeightsAndKnots) {
    EXPECT_EQ(curves(concat(rational, "@21,3#22,2,2,0,0,1,2,0,0.,1.", two_poles)).lines(),
              "[2 0 9] (@21,2)|2 4 6 2 (no inv)|8 10 12 4|1 1 (degre u v)|1 0 (Ration. u v)|"
              "0 5 (udeb ufin)|0 0 (vdeb vfin)|4 (nombre de noueds u)|0|0|5|5|"
              "0 (nombre de noueds v)|"
              "[2 0 9] (@21,3)|2 4 6 1 (no inv)|8 10 12 1|1 1 (degre u v)|0 0 (Ration. u v)|"
              "0 1 (udeb ufin)|0 0 (vdeb vfin)|0 (nombre de noueds u)|0 (nombre de noueds v)");
}

TEST(Curves, ABSplineInAFaceExchangesUAndVAsItsSupportAndTheModeSay) {
    constexpr std::string_view patches = "@40,3#40,0,0,1#41,0.,1.,0.,1.,1,1,0.";
    constexpr std::string_view net = "@41,3#42,3,1,0,0,0,0,0,0,1,1,0,0.,1.,0.,1.#5,0.,0.,0.";
    // On a plane the exchange holds in mode 0. Patches take it in mode 1 but not in 2, nets in 2
    // and 3 but not in 1.
    const std::tuple<std::string_view, int, bool> cases[] = {
        {plane, 0, true}, {patches, 0, false}, {patches, 1, true}, {patches, 2, false},
        {net, 1, false},  {net, 2, true},      {net, 3, true}};
    for (const auto& [support, mode, exchanged] : cases) {
        Options options = test::for_surfaces();
        options.conversion.reinversion = mode;
        options.conversion.weight_types.set();
        EXPECT_THAT(in_face(rational, support, options),
                    HasSubstr(exchanged ? "|4 2 6 2 (inv)|" : "|2 4 6 2 (no inv)|"))
            << support << " in mode " << mode;
    }
}

TEST(Curves, ThatDefineAListedSurfaceAreDividedByTheirWeights) {
    const std::string text = set_file(rational + "@37,3#131,0.,1.,0.,1.,!2,0.,0.,1.");
    Options options = test::for_surfaces();
    options.conversion.weight_types.set(36);
    EXPECT_THAT(test::translate(text, options).lines(), HasSubstr("|2 4 6 2 (no inv)|"));
    // Type 37 is the surface that curve 2 defines, so listing 36 alone changed nothing. Now the
    // pole 2 4 6 of weight 2 becomes 1 2 3, and 8 10 12 of weight 4 becomes 2 2.5 3.
    options.conversion.weight_types.set(37);
    EXPECT_THAT(test::translate(text, options).lines(),
                HasSubstr("|1 2 3 2 (no inv /poids)|2 2.5 3 4|"));
}

TEST(Curves, ThatLackSomethingAreLoggedAndBorrowNothing) {
    // Block 2 holds #2, #3, #10, #20 and #21 besides its own sub-blocks, so a search that strayed
    // out of the next block would find what that one lacks.
    const std::string before = concat(rational, "#2,0.,0.,0.,1.,1.,1.#3,3,1,0.,0.,0.,1.,1.,1.",
                                      "#10,1.,0.,90.,0.,0.,0.#20,3,0,1,0.,1.#21,0.,1.,1,1.");
    const std::pair<std::string, std::string_view> cases[] = {
        {"@2,3", "@2,3 Sous-bloc #2 absent"},
        {"@2,3#2,5.,5.,5.", "@2,3 Sous-bloc #2 absent"},
        {"@3,3#3,3,2", "@3,3 Sous-bloc #3 absent"},
        {"@10,3#999", "@10,3 Sous-bloc #10 absent"},
        {"@20,3#21,0.,1.,1,1.", "@20,3 Sous-bloc #20 absent"},
        {"@20,3#20,3,0,1,0.,1.", "@20,3 Sous-bloc #21 absent"},
        {"@20,3#20,3,0,1,1.,2.#21,0.,1.,1,1.", "@20,3 Sous-bloc #21 absent"},
        {concat("@21,3", two_poles), "@21,3 Sous-bloc #22 absent"},
        {"@21,3#22,3,2,0,0,1,2,0,0.,1.", "@21,3 Sous-bloc #5 absent"},
        {concat("@21,3#22,3,2,0,0,1,3,0,0.,1.", two_poles), "@21,3 Nombre de poles 2 <> 3"},
        {concat("@21,3#22,3,1,0,0,1,1,0,0.,1.", two_poles), "@21,3 Nombre de poles 2 <> 1"},
        {concat("@21,3#22,3,2,1,0,1,2,0,0.,1.", two_poles), "@21,3 Nombre de poids 0 < 2"},
        {"@11,3#11,2.,1.,0.,0.,90.,0.,0.,0.", "@11,3 Type de courbe pas traite"},
    };
    for (const auto& [curve, entry] : cases) {
        const Translated result = curves(before + curve);
        EXPECT_EQ(result.headers(), "[2 0 9] (@21,2)") << curve;
        EXPECT_THAT(result.entries(), ElementsAre(StartsWith(std::string(entry))));
    }
}

TEST(Curves, ThatCannotBeUnderstoodOrWrittenAreFatal) {
    // Five knots are refused because 2 poles and degree 1 take 2 + 1 + 1 = 4. In the line of
    // four-number points the first ends in 0, and dividing by it gives no finite value.
    const std::array<std::string, 3> cases[] = {
        {"@21,2#22,3,3,0,0,1,2,0,0.,1.", "tbl21", "Methode de definition 3 pas connu"},
        {"@21,2#22,1,1,0,0,1,2,0,0.,1.", "tbl21", "Plan 1 pas connu"},
        {rational + ",5.", "tbl21", "Nombre de noeuds 5<> knp+dg+1"},
        {"@2,2,:3,4#2,1.,1.,1.,0.,1.,1.,1.,1.", "wrtr", "non finie dans le bloc 2"},
        {concat("@21,2#22,3,2,0,0,1000000,2,0,0.,1.", two_poles), "wrti", "dans le bloc 2"},
    };
    for (const auto& [blocks, routine, message] : cases) {
        test::expect_fatal(set_file(blocks), for_curves(), routine, message);
    }
    test::expect_fatal(concat(test::set_header, "@20,2#20,3,0,1,0.,1.#21,0.,1.,1,1."), for_curves(),
                       "tbl20", "Expected \"#@\"");
    // The number 7 that a free polyline accepts is fatal in a face.
    test::expect_fatal(set_file(concat("@103,2,:1,!3,:2,1#3,3,7,0.,0.", plane)),
                       test::for_surfaces(), "tsb3", "Illegal j3 = 7");
}

}  // namespace
}  // namespace mvx::setmvx
