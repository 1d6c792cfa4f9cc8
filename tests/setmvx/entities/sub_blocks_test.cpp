/*
 * Checks how sub-blocks are read into an Entity: table limits, wrong or missing values, defaults,
 * and where a list ends. Refused input goes through a whole translation and must name the routine
 * and the message. Accepted input is loaded into a store with LoadedSet and read with rdbloc, so
 * that the fields can be compared directly.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "setmvx/entities/blocks.h"
#include "tests/setmvx/loaded_set.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

using platform::concat;
using test::expect_fatal;
using test::for_curves;
using test::set_file;
using testing::ElementsAre;

// Builds lists long enough to fill a table, up to 20000 entries.
std::string repeated(std::string_view text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

TEST(SubBlocks, ListsFillTheirTablesAndNoMore) {
    const struct {
        std::string_view opening, entry, routine, table;
        int size;
    } cases[] = {{"#3,3,1", ",0.,0.,0.", "sb3", "sb3pts", 1000},
                 {"#5", ",0.,0.,0.", "sb5", "sb5pts", 20000},
                 {"#23,2", ",0.", "sb23", "noeud", 4000},
                 {"#24", ",1.", "sb24", "poid", 10000},
                 {"#120,1", ",!2,1", "sb120", "crb120", 1000},
                 {"#123", ",!2,1,'x'", "sb123", "ptr123", 10000}};
    for (const auto& [opening, entry, routine, table, size] : cases) {
        const std::string full = concat("@2,2", opening, repeated(entry, size));
        // A table filled to its last place must still pass, which fixes the limit from below.
        EXPECT_EQ(test::translate(set_file(full), for_curves()).outcome.status, 0) << table;
        // Two entries too many are counted before the message is given: for sb3pts, index=1002 >
        // max=1000.
        expect_fatal(set_file(concat(full, entry, entry)), for_curves(), routine,
                     concat("Table ", table, " overflow, index=", size + 2, " > max=", size));
    }
}

TEST(SubBlocks, WithWrongCountsOrMissingValuesAreFatal) {
    // The counts are one past their limit, such as 21 for a table of 20 or five integers where
    // four fit. The other cases put a wrong type of value, or the next # or @, where a value is
    // due.
    const std::array<std::string_view, 3> cases[] = {
        {"#21,0.,1.,21", "sb21", "coef21.1 overflow, index=21 > max=20"},
        {"#21,0.,1.,21", "sb21", "At record 22"},
        {"#21,0.,1.,-1", "sb21", "coef21.1 underflow, index=-1"},
        {"#21,0.,1.,0,0,0,0,0", "sb21", "coef21.2 overflow, index=5 > max=4"},
        {"#41,0.,1.,0.,1.,21,1", "sb41", "coef41.1 overflow"},
        {"#41,0.,1.,0.,1.,1,21", "sb41", "coef41.2 overflow"},
        {"#41,0.,1.,0.,1.,0,0,0,0,0,0,0,0,0,0", "sb41", "coef41.3 overflow"},
        {"#23,3,0.", "sb23", "Valeur de kuv inconnu"},
        {"#120,!2,1", "sb120", "Expected \"I\" got \"!\""},
        {"#40,0,0,2,1,1,0.,1.,0.,1.,7", "sb40", "Expected \"RN#\" got \"I\""},
        {"#9905,3,1.,0,1.,0", "sb9905", "overflow, index=3 > max=2"},
        {"#9930,9,1", "diclst", "9"},
        {"#2,0.,0.,0.,1.,1.", "rcoord", "got \"@\" at record 25"},
        {"#10,1.,0.#2,0.,0.,0.", "sb10", "got \"#\""},
    };
    for (const auto& [sub_block, routine, message] : cases) {
        expect_fatal(set_file(concat("@2,2", sub_block)), for_curves(), routine, message);
    }
}

TEST(SubBlocks, AListMayEndTheFileAndAValueMayNot) {
    // Built without set_file, so the text stops right after the last value and the list of poles
    // is ended by the end of the file. The first #23 leaves its direction out and fills the u
    // knots; the second gives 2 and fills the v knots.
    test::LoadedSet model(concat(test::set_header, "@21,2#23,,1.,2.#23,2,3.#5,1.,2.,3."));
    EntitySource source(model);
    const Entity entity = rdbloc(source, 2);
    EXPECT_THAT(entity.u_knots, ElementsAre(1, 2));
    EXPECT_THAT(entity.v_knots, ElementsAre(3));
    EXPECT_THAT(entity.poles, ElementsAre(Vector{1, 2, 3}));

    // Here the file stops while #22 still needs values, which is fatal.
    expect_fatal(concat(test::set_header, "@21,2#22,3,2"), for_curves(), "sb22", "at record 22");
}

TEST(SubBlocks, OfACylinderAndAConeGiveBothAnglesInRadians) {
    // A start left out is 0 and an end left out is a full turn, 6.283185, each on its own.
    const std::pair<std::string_view, Range> cases[] = {{",90.,180.", {1.5707963F, 3.1415927F}},
                                                        {",,180.", {0, 3.1415927F}},
                                                        {",90.,", {1.5707963F, 6.283185F}},
                                                        {"", {0, 6.283185F}}};
    for (const auto& [given, expected] : cases) {
        // The same angles go into the cylinder and the cone, so one expected range serves for
        // both.
        test::LoadedSet model(set_file(concat("@32,2#32,1.,2.", given, "#33,1.,2.,3.", given)));
        EntitySource source(model);
        const Entity entity = rdbloc(source, 2);
        for (const Range& angles : {entity.cylinder.value().angles, entity.cone.value().angles}) {
            EXPECT_FLOAT_EQ(angles.start, expected.start) << given;
            EXPECT_FLOAT_EQ(angles.end, expected.end) << given;
        }
    }
}

TEST(SubBlocks, OfTheHeaderKeepItsTexts) {
    // The text brings its own @9900 block, so the usual header is not put before it.
    test::LoadedSet model(concat("@9900#9900,'one','',,'", std::string(90, 'x'), "'@9901,1"));
    EntitySource source(model);
    // Block 0 is the header. Its texts are kept in the source, so the returned entity is not
    // needed.
    rdbloc(source, 0);
    // There are always eight texts: those not given are empty, and the 90 characters are cut to
    // 80.
    EXPECT_THAT(source.header_texts,
                ElementsAre("one", "", "", std::string(80, 'x'), "", "", "", ""));
}

TEST(SubBlocks, AreListedWithinTheirOwnBlock) {
    // Block 2 is empty and must not borrow the sub-blocks of block 3. The quoted '#3' is a text
    // and does not count as a sub-block.
    test::LoadedSet model(set_file("@103,2@103,3,:1,2#7,'#3'#120,1#3,3,1"));
    EntitySource source(model);
    EXPECT_THAT(lstsbl(source, 2, 10), testing::IsEmpty());
    // Block 3 has three sub-blocks, but the last argument limits the list to two.
    EXPECT_EQ(lstsbl(source, 3, 2).size(), 2U);
    EXPECT_EQ(crbsbl(source, 3).value().type, SubBlockType::curve_list);

    const test::Outcome outcome =
        test::run_in_child([&] { return number(sblctp(model.store, 1)); });
    EXPECT_THAT(outcome.out, testing::HasSubstr("Expected #, got @ at address 1"));
}

}  // namespace
}  // namespace mvx::setmvx
