#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

using platform::concat;
using test::for_solids;
using test::for_surfaces;
using test::Translated;
using testing::ElementsAre;

/// A file whose blocks from 5 on are `blocks`, after a plane that only a face can bring out and two
/// lines.
std::string with_parts(std::string_view blocks) {
    return test::set_file(concat("@30,2#30,0.,0.,1.,0.#31,0.,0.,0.,1.,0.,0.,0.,1.,0.",
                                 "@2,3#2,0.,0.,0.,1.,0.,0.@2,4#2,1.,0.,0.,0.,0.,0.", blocks));
}

Translated translate(std::string_view blocks, const Options& options = for_surfaces()) {
    return test::translate(with_parts(blocks), options);
}

TEST(Faces, AreTheirSupportThenTheirCurves) {
    EXPECT_EQ(translate("@103,5,:1,!2,:2,1#3,2,2,0.,0.,1.,0.,0.,1.").lines(),
              "[2 2 16] (@30,2$1)|0 0 0 (origin)|1 0 0 (vecteurs)|0 1 0|0 0 1|"
              "[4 0 2] (@103,5 %1.1)|0 0 0|1 0 0|0 1 0|0 0 0");
}

TEST(Faces, TakeTheCurvesOfNestedListsAfterTheirOwn) {
    // The face's own curve 3 comes first, then curve 4 of list 6, then curve 3 again from list 7
    // inside it. List 8 has no #120 and is logged without stopping the others.
    const Translated result = translate(
        "@103,5,:1,!2,:2,1#120,3,!6,1,!8,1,!3,1"
        "@120,6#120,2,!7,1,!4,1,0.5@123,7#123,!3,1,0@120,8");
    EXPECT_EQ(result.headers(),
              "[2 2 16] (@30,2$1)|[2 0 2] (@2,3 %1.1)|[2 0 2] (@2,4 %1.2)|[2 0 2] (@2,3 %1.3)");
    EXPECT_THAT(result.entries(), ElementsAre("@120,8 Sous-bloc #120 absent ou incomplet"));
}

TEST(Faces, WithoutSupportAreANormalAndFreeCurves) {
    EXPECT_EQ(translate("@104,5,:1,2#123,!3,1,0").lines(),
              "[2 2 10] (@104,5$1)|0 -1 0|[2 0 1] (@2,3)|0 0 0|1 0 0");
}

TEST(Faces, ComeFirstAndTheirSupportsAreNotWrittenAgain) {
    Options options = for_surfaces();
    options.double_base_surfaces = true;
    constexpr std::string_view plane = "#31,0.,0.,0.,1.,0.,0.,0.,1.,0.";
    // The support gets $1 and $2 because base surfaces are doubled, and the curve goes with the
    // second. Surface 6 is then left out of the plain surfaces, and block 8 does not bring face 7
    // a second time, so surface 5 gets $3.
    EXPECT_EQ(translate(concat("@31,5", plane, "@31,6", plane, "@103,7,:1,!6,:2,1#120,1,!3,1",
                               "@102,8#121,1,!7,1"),
                        options)
                  .headers(),
              "[2 2 16] (@31,6$1)|[2 2 16] (@31,6$2)|[2 0 2] (@2,3 %2.1)|[2 2 16] (@31,5$3)");
}

TEST(Faces, WhoseSupportIsLoggedWriteNoCurves) {
    const Translated result = translate("@33,5#33,2.,1.,3.@103,6,:1,!5,:2,1#120,1,!3,1@113,7");
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.entries(),
                ElementsAre("@33,5 Restreinte", "@113,7 Type de face pas traite"));
}

TEST(Solids, AreAllThatTheyListAndLogEachBoundaryThatFails) {
    // Block 6 gives face 8 and, through #502,104 of block 7, face 9; its own #502,2 names a line
    // and adds nothing. Plane 2 of type 30 is refused as a boundary while type 31 is written. Face
    // 11 is logged since its curve is that plane, though its normal stays in the output.
    const Translated result = translate(
        "@101,5#123,!6,1,0,!2,1,0,!10,1,0,!11,1,0"
        "@102,6#121,2,!7,1,!8,1#502,2,!3@102,7#502,104,!9"
        "@103,8,:1,!2,:2,1#123,!3,1,0@104,9#120,1,!4,1"
        "@31,10#31,0.,0.,0.,1.,0.,0.,0.,1.,0.@104,11#120,1,!2,1@101,12",
        for_solids());
    EXPECT_EQ(result.headers(),
              "[2 2 16] (@30,2$1)|[2 0 2] (@2,3 %1.1)|[2 2 10] (@104,9$2)|[2 0 1] (@2,4)|"
              "[2 2 16] (@31,10$3)|[2 2 10] (@104,11$4)");
    EXPECT_THAT(result.entries(),
                ElementsAre("@30,2 @101 - Frontiere non-traite", "@30,2 Type de courbe pas traite",
                            "@104,11 @101 - Frontiere non-traite",
                            "@101,12 Sous-bloc #123 absent ou incomplet"));
}

TEST(Faces, ThatAreMalformedOrHoldThemselvesAreFatal) {
    // The overflow cases are lists that hold themselves: following block 7 into itself goes on
    // until the table of 1000 is full.
    const std::array<std::string_view, 3> cases[] = {
        {"@103,9#120,1,!3,1", "tbl103", "blnum 9"},
        {"@103,6", "bl103", "Expected \"#\" got \"@\""},
        {"@103,6#7,1", "lst103", "Courbes de restriction non-trouvees @103,6"},
        {"@103,6#120,1,!7,1@120,7#120,1,!7,1", "lst103", "rsttab overflow, index=1001 > max=1000"},
        {"@103,6,:1,!-4,:2,1#120,1,!3,1", "markbl", "-4"},
        {"@102,6#121,1,!6,1", "lbl102", "bltab overflow"},
        {"@102,6#121,1,!3,1", "tbl102", "Unknown block type 2"},
    };
    for (const auto& [face, routine, message] : cases) {
        test::expect_fatal(with_parts(concat("@101,5#123,!6,1,0", face)), for_solids(), routine,
                           message);
    }
}

}  // namespace
}  // namespace mvx::setmvx
