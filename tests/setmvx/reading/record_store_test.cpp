/*
 * Checks the store of typed records that a set is read into, the file it is saved in, and the
 * index of its blocks. Positions count from 1, and reading a value moves on to the next record.
 * Records up to the capacity lie in memory and the later ones in a file, so many tests use a tiny
 * capacity to reach both. `savsto` writes the file and `rldsto` builds a model from it again,
 * checking each record on the way. Blocks, unlike records, count from 0.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "setmvx/reading/pass1.h"
#include "setmvx/reading/record_store.h"
#include "tests/setmvx/loaded_set.h"
#include "tests/support/expectations.h"

namespace mvx::setmvx {
namespace {

using namespace std::string_literals;
using test::expect_fatal;
using test::LoadedSet;

/// Stores that lie in memory, and in their file.
class EitherStore : public testing::TestWithParam<Position> {};
INSTANTIATE_TEST_SUITE_P(RecordStore, EitherStore, testing::Values(1000, 1));

TEST_P(EitherStore, ReadsAnyNumberAsEitherKind) {
    // As an integer, -2.75 is cut towards zero to -2, and 1.E30 becomes the largest int instead of
    // overflowing.
    LoadedSet set("@1,-2.75,7,1.E30", GetParam());
    set.store.rdval();
    EXPECT_EQ(set.store.prchi(), -2);
    EXPECT_EQ(set.store.prchr(), 7.0F);
    EXPECT_EQ(set.store.prchi(), std::numeric_limits<int>::max());
}

TEST_P(EitherStore, PassesOverWholeValues) {
    LoadedSet set("@1,:1,'ABCDE',:2,1._2.,:3,4,5,'x'#6,7@8#9,1", GetParam());
    RecordStore& store = set.store;
    store.skpval();
    // Passes all three items, each a reference with one whole value: the string, the pair and the
    // 4. The 5 has no reference in front and is the next value.
    store.skpdic();
    EXPECT_EQ(store.prchi(), 5);
    store.skpsep();
    EXPECT_EQ(store.prchi(), 6);
    // Goes on to the next #, over the 7 and the start of block @8, so 9 is read next. The second
    // call finds no further # and stops at the end.
    store.skpsb();
    EXPECT_EQ(store.prchi(), 9);
    store.skpsb();
    EXPECT_EQ(store.getrec(), store.count());
}

TEST_P(EitherStore, CannotBeReadPastItsEnd) {
    LoadedSet set("@1,2", GetParam());
    // Record 3 is the end. Any position outside the store may be set and reads as the end too;
    // just taking a value there is fatal.
    for (const Position position : {3, 4, 0, -7}) {
        set.store.setrec(position);
        EXPECT_EQ(set.store.prchtp(), RecordType::end);
    }
    set.store.setrec(3);
    expect_fatal([&] { set.store.prchi(); }, "I/O Erreur -1 at record 3");
    expect_fatal([&] { set.store.prchr(); }, "I/O Erreur -1 at record 3");
    expect_fatal([&] { set.store.skpval(); }, "I/O Erreur -1 at record 3");
}

TEST(RecordStore, ChecksTheTypeOfTheCurrentRecord) {
    LoadedSet set("@1,2");
    set.store.setrec(2);
    EXPECT_EQ(set.store.typchk("RI", "here"), RecordType::integer);
    expect_fatal([&] { set.store.typchk("RN#", "here"); },
                 "Bad Type - Expected \"RN#\" got \"I\" at record 2");
}

TEST(RecordStore, RoundsLargeIntegersOnlyInMemory) {
    // The first value lies in memory as a 32-bit real, which cannot hold 16777217 (2^24 + 1) and
    // gives 16777216. The second lies in the file as an integer and stays exact.
    LoadedSet set(",16777217,16777217", 1);
    EXPECT_EQ(set.store.prchi(), 16777216);
    EXPECT_EQ(set.store.prchi(), 16777217);
}

TEST(RecordStore, FindsEveryRecordOfALargeFileInAnyOrder) {
    constexpr int count = 400'000;
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += ',' + std::to_string(i);
    }
    LoadedSet set(text, 1500);
    for (std::int64_t i = 0; i < count; i += 7) {
        // Jumps back and forth through the file: i = 7 gives 7 * 7919 % 400000 + 1 = 55434. Record
        // n holds the number n, so the value read must equal the position. The product can pass
        // the range of int, hence the 64-bit index.
        const auto position = static_cast<Position>(i * 7919 % count + 1);
        set.store.setrec(position);
        ASSERT_EQ(set.store.prchi(), position);
    }
}

/// The file of the store @1,'ABC',2.5@2,1_2@3, of which six records fit in memory.
class SavedStore : public testing::Test {
protected:
    static constexpr Position capacity = 6;

    void reload(const std::string& file, SetModel& model) const {
        directory.write("part.sif", file);
        model.store.ouvsto(directory.path("part.sif"), Source::saved_store);
        rldsto(model, Terminal());
    }

    void expect_refused(const std::string& file, const std::string& message) const {
        SetModel model(capacity);
        expect_fatal([&] { reload(file, model); }, message);
        // A store that is refused must stay on disk as it was.
        EXPECT_EQ(directory.read("part.sif"), file);
    }

    const test::ScratchDirectory directory;
    // The pieces 0x42410000 and 0x20430000 are the reals 0x4e848200 and 0x4e010c00.
    const std::string bytes =
        "@\0\0\x80\x3f"
        "'\0\0\x40\x40"
        "+\0\x82\x84\x4e"
        "+\0\x0c\x01\x4e"
        "R\0\0\x20\x40"
        "@\0\0\0\x40"
        "C\0\0\x80\x3f"
        "_\0\0\0\x40"
        "@\3\0\0\0"
        "\0\0\0\0\0"s;
};

TEST_F(SavedStore, HasRealsForTheRecordsInMemoryAndIntegersAfterThem) {
    // The old content is longer than the 50 bytes of the new store, so the comparison fails if any
    // of it is left behind.
    directory.write("part.sif", std::string(1000, '?'));
    RecordStore store(capacity);
    store.ouvsto(directory.path("part.sif"), Source::set_file);
    // Each record is saved as its type character and four bytes, lowest first. 'ABC' takes three
    // records, its length and two pieces of two characters, so @2 is the sixth and last one in
    // memory, saved as the real 2.0. The pair holds reals anyway, while @3 is saved as the integer
    // 3.
    store.putrei(RecordType::block, 1);
    store.putstr(RecordType::string, "ABC");
    store.putrer(RecordType::real, 2.5F);
    store.putrei(RecordType::block, 2);
    store.putrer(RecordType::pair, 1);
    store.putrer(RecordType::pair_second, 2);
    store.putrei(RecordType::block, 3);
    store.finish();
    store.savsto(Terminal());
    store.close();
    EXPECT_EQ(directory.read("part.sif"), bytes);
}

TEST_F(SavedStore, IsReloadedWithAllItsBlocks) {
    SetModel model(capacity);
    // Reading stops at the end record, so the text behind it does no harm.
    reload(bytes + "left from a longer store", model);
    ASSERT_EQ(model.blocks.last_block(), 2);
    // Block 1 is @2: block 0 takes the records 1 to 5, three of them for the string.
    EXPECT_EQ(model.blocks.blcpos(1), 6);
    EXPECT_EQ(model.blocks.blctyp(2), 3);
    model.store.setrec(2);
    EXPECT_EQ(model.store.prchs(), "ABC");
    model.store.setrec(8);
    EXPECT_EQ(model.store.prchtp(), RecordType::pair_second);
    model.store.close();
    EXPECT_TRUE(directory.exists("part.sif"));
}

TEST_F(SavedStore, IsRefusedWhenCutAtAnyLength) {
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Records have five bytes, so a cut after 7 bytes is found at record 7 / 5 + 1 = 2. Even a
        // file that lacks just its last byte is refused, at record 10.
        expect_refused(bytes.substr(0, length), "at record " + std::to_string(length / 5 + 1));
    }
}

TEST_F(SavedStore, IsRefusedWhenDamaged) {
    // The offset gives the record: 35 / 5 + 1 = 8, where the second half of a pair must stand.
    const auto with = [&](std::size_t offset, const std::string& damage) {
        return std::string(bytes).replace(offset, damage.size(), damage);
    };
    expect_refused(with(20, "?"), "got \"?\" at record 5");
    expect_refused(with(25, "+"), "got \"+\" at record 6");
    expect_refused(with(35, "R"), "Expected \"_\" got \"R\" at record 8");
    // Turns the real 1.0 into 0x7fc00000, which is not a number.
    expect_refused(with(3, "\xc0\x7f"), "Bad value at record 1");
    // Turns the length 3.0 into 3221225472, more than an int can hold.
    expect_refused(with(9, "\x4f"), "Bad string length at record 2");
}

TEST(BlockIndex, KnowsWhereBlocksLieAndWhichAreTreated) {
    LoadedSet set("@9900,1@41,1,2@3,2");
    BlockIndex& blocks = set.blocks;
    blocks.markbl(1);
    EXPECT_TRUE(blocks.blctrt(1));
    EXPECT_FALSE(blocks.blctrt(2));
    EXPECT_EQ(blocks.blcpos(1), 3);
    EXPECT_EQ(blocks.blctyp(1), 41);
    // A position belongs to a block once its @ record has been passed: at 3 the record @41 is
    // still to be read, so the block is 0, and at 4 it is 1.
    EXPECT_EQ(blocks.blkcur(3), 0);
    EXPECT_EQ(blocks.blkcur(4), 1);
    EXPECT_EQ(blocks.nxtblk(4), 6);
    // No block follows, so the result lies beyond the records.
    EXPECT_EQ(blocks.nxtblk(7), 9);

    expect_fatal([&] { static_cast<void>(blocks.blcpos(3)); }, "Bloc 3 ");
    expect_fatal([&] { static_cast<void>(blocks.blctyp(-1)); }, "Bloc -1 ");
    expect_fatal([&] { blocks.markbl(80001); }, "Table blcidt overflow, index=80001 > max=80000");
}

}  // namespace
}  // namespace mvx::setmvx
