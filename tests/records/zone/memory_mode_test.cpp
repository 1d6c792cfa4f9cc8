/*
 * Checks memory mode, in which zmemon loads zone.inf into a table, puts and deletes change that
 * table, and the file follows at zone_memory_save or zmemof. A save leaves the mode on, while
 * zmemof ends it. The tests compare the file before and after these points, also when a write
 * fails, the file is removed or a record is damaged.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/file.h"
#include "tests/records/zone/fixture.h"
#include "tests/support/child.h"

namespace mvx::records {
namespace {

using test::body;
using test::text_body;

// Starts each test with a live PJ as record 1, a deleted SU as record 2 and an EC of 1.5 as record
// 3. The two constants are initialised before the constructor body runs, so it can already write
// them.
class MemoryMode : public test::ZoneTest {
protected:
    MemoryMode() { write(native.file({project, text_body("XSU", "old"), scale})); }

    const std::string project = text_body(" PJ", "twenty characters...");
    const std::string scale = body("001C 002C 001R ", " EC" + native.number(0x3fc00000));
};

TEST_F(MemoryMode, DumpsTheTableAndReportsATextThatOverflows) {
    const test::Outcome outcome = test::run_in_child([] {
        zone_dump();
        const bool done = zmemon() == Status::ok && zputid(0, 7, "seven").ok() &&
                          zputch(0, -5).ok() && zputre(0, {1, 2}).ok() && zputid(0, 113, "a").ok();
        zone_dump();
        return done ? -code(MemZone(0, 101, 10).status) : 0;
    });
    EXPECT_EQ(outcome.status, 42);
    // The first dump comes before zmemon and finds an empty table. The second shows the three
    // loaded records, with no code for the deleted one, and the four puts. The backslash in the
    // last code keeps two question marks and a quote from being read as a trigraph.
    EXPECT_EQ(outcome.out,
              "\nzone.inf : 0 records\n\n"
              "\nzone.inf : 7 records\n\n"
              "[  1] 'PJ' : twenty characters...\n"
              "[  2]  --  : (81 bytes)\n"
              "[  3] 'EC' : 1.5000\n"
              "[  4] '07' : seven\n"
              "[  5] 'CH' : -5\n"
              "[  6] 'RE' : 1 2\n"
              "[  7] '?\?' (113)\n"
              "(MemZone : WF_TOOLONG) nbcar = 20, chaine_len = 10\n");
    EXPECT_EQ(read(), native.file({project, text_body("XSU", "old"), scale})) << "without zmemof";
    EXPECT_EQ(files(), Names{"zone.inf"});
}

TEST_F(MemoryMode, AnswersFromTheTableAndRefusesWithoutAChange) {
    const std::string before = read();
    ASSERT_EQ(zmemon(), Status::ok);
    std::string text(20, '?');
    EXPECT_EQ(zmemgt(-1, 101, text).record, 1);
    EXPECT_EQ(text, "twenty characters...");
    EXPECT_EQ(MemZone(3, 106, 4).status, Status::no_record);
    // The real needs 4 bytes. Memory mode reports a room of 3 as text_too_long, where file mode
    // reports no_room for a number.
    EXPECT_EQ(zone_get_by_id(0, 106, 3).status, Status::text_too_long);
    EXPECT_EQ(zsizer(0).value, 81);
    EXPECT_EQ(zsizer(4).status, Status::read_error);
    EXPECT_EQ(zone_find_free(104, 4, 3, true).record, 2);
    EXPECT_EQ(zone_find_free(105, 4, 0, true).record, 0);

    EXPECT_EQ(zputid(1, 100, "a").status, Status::wrong_item);
    EXPECT_EQ(zputsu(0, std::string(240, 'a')).status, Status::text_too_long);
    EXPECT_EQ(zgetpj(0, text).record, 1);
    EXPECT_EQ(zmemof(), Status::ok);
    EXPECT_EQ(read(), before);
    EXPECT_EQ(zone_memory_free(), Status::bad_request);
}

TEST_F(MemoryMode, WritesEveryChangeBackUnderItsNumberAndUnderTheLock) {
    ASSERT_EQ(zmemon(), Status::ok);
    ASSERT_TRUE(zdelpj(1).ok() && zdelec(3).ok());
    // These become records 4, 5 and 6. Record 4 is deleted again before it was ever stored, but it
    // must still be written, marked as deleted, or 5 and 6 would move down a number.
    ASSERT_TRUE(zputsu(0, "dropped").ok() && zputsu(0, "draft").ok() && zputsu(0, "last").ok());
    ASSERT_TRUE(zdelsu(4).ok() && zputsu(5, "final").ok());

    // A lock that was released and taken anew would have lost the addition.
    const std::string lock = read("zone.lck") + "still the same";
    write(lock, "zone.lck");
    // A true answer makes the write fail, so zmemof can return ok only if the lock file keeps its
    // text during the writes.
    platform::set_write_fault([&] { return read("zone.lck") != lock; });
    EXPECT_EQ(zmemof(), Status::ok);
    platform::set_write_fault({});

    EXPECT_EQ(read(),
              native.file({text_body("XPJ", "twenty characters..."), text_body("XSU", "old"),
                           body("001C 002C 001R ", "XEC" + native.number(0x3fc00000)),
                           text_body("XSU", "dropped"), text_body(" SU", "final"),
                           text_body(" SU", "last")}));
}

TEST_F(MemoryMode, RemovesTheFileOnceNothingIsLeft) {
    ASSERT_EQ(zmemon(), Status::ok);
    ASSERT_TRUE(zdelpj(all_records).ok() && zdelec(all_records).ok());
    EXPECT_EQ(zmemof(), Status::ok);
    EXPECT_EQ(files(), Names{});
}

TEST_F(MemoryMode, TakesPutsAfterASaveHasRemovedTheFile) {
    ASSERT_EQ(zmemon(), Status::ok);
    ASSERT_TRUE(zdelpj(1).ok() && zdelec(3).ok());
    ASSERT_EQ(zone_memory_save(), Status::ok);
    // With nothing live left, the save removed the file and emptied the table too. Otherwise the
    // three old deleted records would come back in the file below.
    EXPECT_EQ(zputsu(reuse_record, "new").record, 1);
    EXPECT_EQ(zmemof(), Status::ok);
    EXPECT_EQ(read(), native.file({text_body(" SU", "new")}));
}

TEST_F(MemoryMode, WritesWhatAFailedSaveLeftOutAtTheNextOne) {
    for (const int failing : {1, 2}) {
        write(native.file({text_body(" SU", "old")}));
        ASSERT_EQ(zmemon(), Status::ok);
        ASSERT_TRUE(zputsu(1, "a").ok() && zputsu(0, "b").ok() && zputsu(0, "c").ok());
        // Set after zmemon, so counting starts with the writes of the save. The next save must
        // then store what is missing without adding a record twice.
        platform::set_write_fault([failing, writes = 0]() mutable { return ++writes == failing; });
        EXPECT_EQ(zone_memory_save(), Status::write_error);
        platform::set_write_fault({});
        EXPECT_EQ(zmemof(), Status::ok);
        EXPECT_EQ(jobs(), (Names{"a", "b", "c"}));
    }
}

TEST_F(MemoryMode, StartsAfreshAfterTheFileIsDeleted) {
    ASSERT_EQ(zmemon(), Status::ok);
    ASSERT_TRUE(zdelid(0, whole_file_id).ok());
    EXPECT_EQ(zputsu(append_record, "new").record, 1);
    EXPECT_EQ(zone_memory_save(), Status::ok);
    // Numbering goes on after a save, and the final write must not store record 1 a second time.
    EXPECT_EQ(zputsu(append_record, "newer").record, 2);
    EXPECT_EQ(zmemof(), Status::ok);
    EXPECT_EQ(read(), native.file({text_body(" SU", "new"), text_body(" SU", "newer")}));
}

TEST_F(MemoryMode, IsNotEnteredOnADamagedRecord) {
    write(native.file({body("001C 002C 001S ", " SU\x50short")}));
    EXPECT_EQ(zone_get_su(0, 256).status, Status::read_error);
    EXPECT_EQ(zmemon(), Status::read_error);
    EXPECT_EQ(files(), Names{"zone.inf"});
    // The failed zmemon leaves file mode in force and no lock behind. An append still works,
    // because it counts the damaged record without needing its value.
    EXPECT_EQ(zputcn(append_record, 1).record, 2);
}

}  // namespace
}  // namespace mvx::records
