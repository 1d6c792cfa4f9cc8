/*
 * Checks how the header of a block becomes a dictionary of attribute cells. The helper loads a
 * text into a store, gives the reader the cell list of class 1 and lets `bltete` fill a dictionary
 * that `dicdef` has set up; the tests then ask for types and numbers cell by cell. Leading values
 * find their cell through their place in the list, later items through a reference that `cnvdic`
 * turns into a cell.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "setmvx/reading/dictionary.h"
#include "tests/setmvx/loaded_set.h"
#include "tests/support/expectations.h"

namespace mvx::setmvx {
namespace {

/// The dictionary that a block header gives, when class 1 has the list `cells`.
Dictionary header(std::string_view text, const std::vector<int>& cells, int block_class = 1) {
    test::LoadedSet set(text);
    DictionaryReader reader(set.store);
    reader.set_list(1, cells);
    Dictionary dictionary;
    // Must come before `bltete`, since a header changes just the cells it mentions and the others
    // keep the numbers set here.
    dictionary.dicdef();
    reader.bltete(block_class, dictionary);
    // The reader has to stop in front of the separator and leave it to the caller. The end of the
    // store counts as one too.
    EXPECT_TRUE(set.store.at_separator());
    return dictionary;
}

TEST(Dictionary, PacksReferencesIntoCells) {
    // Several references can share a cell, as 28 and 29 do, and the highest one, 700, goes to the
    // last cell, 67.
    const std::pair<int, int> cases[] = {{28, 28},  {29, 28},  {32, 12}, {66, 14},
                                         {100, 47}, {110, 56}, {140, 1}, {700, 67}};
    for (const auto& [reference, cell] : cases) {
        EXPECT_EQ(cnvdic(reference), cell) << reference;
    }
}

TEST(Dictionary, TakesPositionalValuesAndThenItems) {
    // The list {9, 2} sends 5 to cell 9 and !7 to cell 2. From :3 on, each value follows its own
    // reference.
    const Dictionary dictionary = header(",5,!7,:3,1.5,:5,8,:6,'text',:7,1._2.#1", {9, 2});
    EXPECT_EQ(dictionary.dicvli(9), 5);
    EXPECT_EQ(dictionary.dictyp(2), RecordType::reference);
    EXPECT_EQ(dictionary.dicvli(2), 7);
    EXPECT_EQ(dictionary.dictyp(3), RecordType::real);
    EXPECT_EQ(dictionary.dicvlr(3), 1.5F);
    EXPECT_EQ(dictionary.dictyp(6), RecordType::string);
    EXPECT_EQ(dictionary.dicvli(6), 0);
    EXPECT_EQ(dictionary.dictyp(7), RecordType::pair);
    EXPECT_EQ(dictionary.dicvli(10), 1);
}

TEST(Dictionary, KeepsTheInheritedNumberOfAnAttributeLeftEmpty) {
    // The two empty values leave the numbers of cells 2 and 3 at 0 and 3, as `dicdef` set them.
    const Dictionary dictionary = header(",1,,#1", {1, 2, 3});
    EXPECT_EQ(dictionary.dictyp(2), RecordType::empty);
    EXPECT_EQ(dictionary.dicvli(2), 0);
    EXPECT_EQ(dictionary.dicvli(3), 3);
}

TEST(Dictionary, EndsAHeaderAtTheEndOfTheStore) { EXPECT_EQ(header(",4", {3}).dicvli(3), 4); }

TEST(Dictionary, RefusesWhatLiesOutsideItsTables) {
    const auto expect_fatal = [](const std::string& text, const std::vector<int>& cells,
                                 int block_class, const std::string& message) {
        test::expect_fatal([&] { header(text, cells, block_class); }, message);
    };
    // The list has one cell, so the second value finds a 0, which means that no cell is assigned.
    expect_fatal(",1,2", {9}, 1, "diclst(1,2)=0 (<0)");
    expect_fatal(",1", {9}, 0, "diclst(0,1)=0 (<0)");
    expect_fatal(",1", {68}, 1, "diclst(1,1)=68 (>67) at record 1");
    expect_fatal(",1", {9}, 99, "diclst(99,1) hors de la table at record 1");
    // A list has 67 places. Here the 68th value runs past them; in the next case the list itself
    // is too long, whatever the text.
    expect_fatal(std::string(68, ','), std::vector(67, 1), 1, "diclst(1,68)");
    expect_fatal("", std::vector(68, 1), 1, "index=68 > max=67");
    expect_fatal(",:701,1", {}, 1, "Bad dictionnaire ref 701");
    // Being within 1 to 700 is not enough: 120 and 633 lie in gaps between the known references.
    for (const std::string reference : {"0", "-2147483648", "120", "633"}) {
        expect_fatal(",:" + reference + ",1", {}, 1, "ref " + reference + " at record 1");
    }
}

TEST(Dictionary, PrintsItsFirstTenCells) {
    // Cells 3 and 4 are not in the header and show what `dicdef` gave them; cell 5 was left empty
    // and cell 6 holds a reference.
    const test::Outcome outcome = test::run_steps([] { header(",:5,,:6,!12", {}).dicprt(); });
    EXPECT_THAT(outcome.out, testing::StartsWith(" DICTIONAIRE:\n ------------\n"));
    EXPECT_THAT(outcome.out, testing::ContainsRegex("3 ?:  I +3\n +4 ?:  R +0[.]0[^\n]*\n"
                                                    " +5 ?:  N\n +6 ?:  ! +12\n"));
}

}  // namespace
}  // namespace mvx::setmvx
