/*
 * Runs short hand-written SET texts through pass 3 and checks the headers it writes, the log it
 * keeps, the counts it prints and the reports it stops with. The middle cases give `set_file` just
 * the blocks from number 2 on, let `translate` run them in a child and compare a condensed form of
 * the result. The last two make the writes fail one after another, and translate a sample solid
 * whose output must be the same for surfaces as for solids.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

using platform::concat;
using test::for_curves;
using test::for_surfaces;
using test::set_file;
using test::translate;
using test::Translated;
using testing::HasSubstr;

// In `@type,number` the second figure is the block number, so there are lines in blocks 2 and 4
// and an arc in block 3.
constexpr std::string_view line_arc_line =
    "@2,2#2,0.,0.,0.,1.,1.,1.@10,3#10,1.,0.,90.@2,4#2,0.,0.,0.,2.,2.,2.";

/// A plane; a surface of three patches, of which two are logged; a sphere; a sound pole surface.
constexpr std::string_view mixed =
    "@31,2#31,0.,0.,0.,1.,0.,0.,0.,1.,0."
    "@40,3#40,0,0,1#41,0.,2.,0.,1.#41,0.,1.,0.,3.#41,0.,1.,0.,1.,1,1,5.@34,4#34,1."
    "@41,5#42,3,1,0,0,0,0,0,0,1,1,0,0.,1.,0.,1.#5,0.,0.,0.";

// These texts go in without `set_file`, since it would supply the very headers they lack. A lone
// `@9900` passes the check of the first block and runs out while the second is read, so the report
// comes from `prchi` and not from `trtini`.
TEST(Translation, NeedsTheTwoHeaderBlocks) {
    test::expect_fatal("@2,0", for_curves(), "trtini", "1st bloc type 2<>9900");
    test::expect_fatal("@9900#9911,1@2,1", for_curves(), "trtini", "2nd bloc type 2<>9901");
    test::expect_fatal("@9900", for_curves(), "prchi", "at record 2");
}

TEST(Translation, TakesOnlyTheSelectedBlocksOrTypes) {
    Options by_block = for_curves();
    by_block.selection.blocks = {4, 3};
    Options by_type = for_curves();
    by_type.selection.types = {2};
    // The selection names 4 before 3, yet block 3 comes out first: the order of the SET text
    // holds.
    EXPECT_EQ(translate(set_file(line_arc_line), by_block).headers(),
              "[2 0 14] (@10,3)|[2 0 1] (@2,4)");
    EXPECT_EQ(translate(set_file(line_arc_line), by_type).headers(),
              "[2 0 1] (@2,2)|[2 0 1] (@2,4)");
}

TEST(Translation, WithoutProblemsLeavesTheLogEmpty) {
    const Translated result = translate(set_file(line_arc_line), for_curves());
    EXPECT_EQ(result.log, "");
    // Matching the end of the report also shows that no table of logged problems and no log name
    // follows the counts.
    EXPECT_THAT(result.outcome.out,
                testing::EndsWith(" part.set --> part.mvx\n \n"
                                  " @  2 - Droite                         :     2 /    2\n"
                                  " @ 10 - Arc de cercle                  :     1 /    1\n \n"));
}

TEST(Translation, LogsBlocksByNumberAndSubBlocksByPosition) {
    const Translated result = translate(set_file(mixed), for_surfaces());
    EXPECT_EQ(result.outcome.status, 0);
    // The two logged patches are those with a range other than 0 to 1. Their positions are
    // negative, which sets them apart from a block number such as the 4 of the sphere. They lie
    // five apart, the number of values in one such patch with its type 41 included.
    EXPECT_THAT(result.log,
                testing::MatchesRegex(" [^\n]+ 4.20\r\n [^\n]+\r\n part.set\r\n [^\n]+\r\n \r\n"
                                      "[^\n]+ #41 ,  -35 -  {30} \\(\\[deb,fin] <> \\[0,1]\\)\r\n"
                                      "[^\n]+ #41 ,  -40 - [^\n]+\r\n"
                                      "[^\n]+ @34 ,    4 - Surface spherique {13} "
                                      "\\(Type de surface pas traitee\\)\r\n"));
}

TEST(Translation, CountsABlockAsTranslatedWhenNothingOfItWasLogged) {
    const std::string report = translate(set_file(mixed), for_surfaces()).outcome.out;
    // Type 41 shows 1 of 1 because its one block is sound, though two patches of that type were
    // logged. The patches count against the composite surface that holds them, hence 0 of 1 for
    // type 40.
    EXPECT_THAT(report, HasSubstr(" @ 31 - Plan parametrique              :     1 /    1\n"
                                  " @ 34 - Surface spherique              :     0 /    1\n"
                                  " @ 40 - Surface composite              :     0 /    1\n"
                                  " @ 41 - Surface a poles                :     1 /    1\n"));
    EXPECT_THAT(report, HasSubstr(" @ 34 - Surface spherique               1\n"
                                  "                                     ====\n"
                                  "                                        1\n"));
    EXPECT_THAT(report, HasSubstr(" @ 41 - Surface a poles                 2\n"));
    EXPECT_THAT(report, testing::EndsWith(" setmvx.log\n \n"));

    // Both parts of this single curve are logged, but its block may be taken off the count just
    // once: 0 of 1, not -1.
    const std::string logged_twice = "@20,2#20,3,0,2,0.,2.#21,0.,2.,1,1.#21,0.,2.,1,1.";
    EXPECT_THAT(translate(set_file(logged_twice), for_curves()).outcome.out,
                HasSubstr(" @ 20 - Courbe composite               :     0 /    1\n"));
}

TEST(Translation, FailsWhenTheOutputOrTheLogCannotBeWritten) {
    const test::Installation home;
    const int writes = test::fail_each_write(
        {.prepare = [] {},
         .body = [] { return test::run_pass3(set_file(mixed), for_surfaces()); },
         .check = [](const test::Outcome& outcome) { EXPECT_EQ(outcome.status, 1); }});
    // `mixed` gives both an output and a log, so there must be at least one write to fail for
    // either.
    EXPECT_GE(writes, 2);
}

TEST(Translation, OfTheSampleSolidHasItsSixFacesAndItsBore) {
    const std::string sample = test::read_file(test::source_file("samples/block.set"));
    const Translated solid = translate(sample, test::for_solids());
    // Blocks 4 and 5 appear twice, as they bound both face 1 and face 2. In the notes `$` numbers
    // the faces through, and `%` gives the face and the position of the contour within it.
    EXPECT_EQ(
        solid.headers(),
        "[2 2 16] (@31,2$1)|[5 0 2] (@3,4 %1.1)|[2 0 14] (@10,5 %1.2)|"
        "[2 2 16] (@31,3$2)|[5 0 2] (@3,4 %2.1)|[2 0 14] (@10,5 %2.2)|"
        "[2 2 16] (@31,8$3)|[5 0 2] (@103,9 %3.1)|[2 2 16] (@31,10$4)|[5 0 2] (@103,11 %4.1)|"
        "[2 2 16] (@31,12$5)|[5 0 2] (@103,13 %5.1)|[2 2 16] (@31,14$6)|[5 0 2] (@103,15 %6.1)|"
        "[2 3 18] (@37,17$7)|[2 0 14] (@10,16)");
    EXPECT_EQ(solid.log, "");
    EXPECT_EQ(translate(sample, for_surfaces()).output, solid.output);
    EXPECT_THAT(translate(sample, for_curves()).entries(),
                testing::ElementsAre("@11,22 Type de courbe pas traite"));
}

}  // namespace
}  // namespace mvx::setmvx
