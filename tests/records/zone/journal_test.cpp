/*
 * Drives tool files through puts, gets, deletes and dumps, and compares the stored bytes with
 * files built by hand. The tool number picks the file: 3 gives outil3.inf, 10003 gives
 * outil3.1.inf and 0 gives outil.inf. Work goes on in the file, between topen and tclose, or in a
 * table in memory, between tmemon and tmemof. The library keeps the current tool from call to
 * call, so a call for another tool first finishes the one before.
 */
#include <string>

#include <gtest/gtest.h>

#include "records/zone/journal.h"
#include "tests/records/zone/fixture.h"
#include "tests/support/child.h"

namespace mvx::records {
namespace {

using test::body;
using test::HandMade;
using test::text_body;

using ToolFile = test::ZoneTest;

constexpr ToolPoint point{.x = 1, .y = 2, .z_max = 10, .z_min = 0, .type = 2};

// Gives x, y, z_max and z_min of the point above as bit patterns: 0x3f800000 is 1, 0x40000000 is
// 2, 0x41200000 is 10. The type is left out because the file stores it before these four, while a
// get by id returns it after them.
std::string coordinates(const HandMade& made) {
    return made.number(0x3f800000) + made.number(0x40000000) + made.number(0x41200000) +
           made.number(0);
}

TEST_F(ToolFile, WritesAndReadsEveryKindInBothByteOrdersAndBothModes) {
    for (const HandMade made : {HandMade{std::endian::little}, HandMade{std::endian::big}}) {
        for (const bool in_memory : {false, true}) {
            // A file without records already fixes the byte order, so the puts below must follow
            // it even where it is not the machine's own.
            write(made.file({}), "outil3.inf");
            ASSERT_EQ(in_memory ? tmemon(3) : topen(3), Status::ok);
            ASSERT_TRUE(tputpp(3, 0, point).ok() && tputip(3, 0, "ip").ok() &&
                        tputer(3, 0, "er").ok() && tputco(3, 0, {4, 0}).ok() &&
                        tputcs(3, 0, {5, 0}).ok() && tputcr(3, 0, {6, 0}).ok());
            ASSERT_EQ(in_memory ? tmemof() : tclose(), Status::ok);

            const auto pair = [&made](const std::string& tag, int first) {
                return body("001C 002C 002I ", tag + made.number(first) + made.number(0));
            };
            EXPECT_EQ(
                read("outil3.inf"),
                made.file({body("003C 001I 004R ", " PP" + made.number(2) + coordinates(made)),
                           text_body(" IP", "ip"), text_body(" ER", "er"), pair(" CO", 4),
                           pair(" CS", 5), pair(" CR", 6)}));

            ASSERT_EQ(in_memory ? tmemon(3) : topen(3), Status::ok);
            EXPECT_EQ(tgetpp(3, 0).value, point);
            EXPECT_EQ(tool_get_by_id(3, 0, 101, 21).value, coordinates(native) + native.number(2));
            EXPECT_EQ(tool_get_ip(3, 0, 9).value + tool_get_er(3, 0, 9).value, "iper");
            // PP, IP and ER are records 1 to 3. The other three were given their own record number
            // as first value: 4, 5 and 6.
            int record = 3;
            for (const auto get : {tgetco, tgetcs, tgetcr}) {
                EXPECT_EQ(get(3, 0).value.first, ++record);
            }
            record = 0;
            for (const auto erase : {tdelpp, tdelip, tdeler, tdelco, tdelcs, tdelcr}) {
                EXPECT_TRUE(erase(3, ++record).ok()) << record;
            }
            ASSERT_EQ(in_memory ? tmemof() : tclose(), Status::ok);
        }
    }
}

TEST_F(ToolFile, HasItsOwnRulesForIds) {
    ASSERT_TRUE(tputpp(3, 0, point).ok() && tputco(3, 0, {}).ok());
    // A point takes 20 bytes, yet a room of 20 is refused, while 21 was enough in the test above.
    EXPECT_EQ(tool_get_by_id(3, 0, 101, 20).status, Status::no_room);
    EXPECT_EQ(tool_get_by_id(3, 0, 104, 8).status, Status::no_room);
    EXPECT_EQ(tool_get_by_id(3, 0, 107, 80).status, Status::bad_type);
    EXPECT_EQ(tputid(3, 0, 107, "a").status, Status::bad_type);
    EXPECT_EQ(tdelid(3, 0, 107).status, Status::bad_type);

    EXPECT_EQ(tnxtid(3, 0, 11).status, Status::no_record);
    ASSERT_TRUE(tputid(3, 0, 11, "a").ok() && tputid(3, 0, 12, "b").ok());
    // Here 107 stands for the numbered code last searched for, which is 11. Had the put of 12
    // replaced it, the answer would be record 4.
    EXPECT_EQ(tnxtid(3, 0, 107).record, 3) << "a put leaves the numbered code alone";

    // The text ends at its first null character; its full 305 bytes would not fit in the 81 that
    // tsizer reports.
    EXPECT_EQ(tputid(3, 0, 102, "short" + std::string(300, '\0')).record, 5);
    EXPECT_EQ(tsizer(3, 5).value, 81);
    EXPECT_EQ(tdelid(3, 9, whole_file_id).record, 9);
    EXPECT_EQ(files(), Names{});
}

TEST_F(ToolFile, KeptOpenMovesOnToAnotherTool) {
    EXPECT_EQ(tool_end_access(), Status::not_open);
    ASSERT_EQ(topen(10003), Status::ok);
    EXPECT_EQ(files(), (Names{"outil10003.lck", "outil3.1.inf"}));
    // Asking for tool 4 closes tool 10003. Its lock goes, and so does its file, into which no
    // record was put.
    EXPECT_EQ(tgetco(4, 0).status, Status::no_record);
    EXPECT_EQ(files(), (Names{"outil4.inf", "outil4.lck"}));
    EXPECT_TRUE(tputco(0, 0, {}).ok());
    EXPECT_EQ(tclose(), Status::ok);
    EXPECT_EQ(files(), Names{"outil.inf"});
}

TEST_F(ToolFile, InMemoryIsWrittenBackBeforeAnotherToolIsServed) {
    ASSERT_EQ(tmemon(3), Status::ok);
    ASSERT_TRUE(tputip(3, 0, "three").ok());
    // This get moves memory mode on to tool 4, so the table of tool 3 must reach its file first,
    // or the text would be lost.
    EXPECT_EQ(tool_get_ip(4, 0, 80).status, Status::no_record);
    EXPECT_EQ(read("outil3.inf"), native.file({text_body(" IP", "three")}));
    ASSERT_TRUE(tputip(4, 0, "four").ok());
    EXPECT_EQ(read("outil4.inf"), native.file({}));
    ASSERT_EQ(tmemon(5), Status::ok);
    EXPECT_EQ(read("outil4.inf"), native.file({text_body(" IP", "four")}));
}

TEST_F(ToolFile, DeletesEverythingAfterARecord) {
    for (const bool in_memory : {false, true}) {
        write(native.file({text_body(" IP", "a"), text_body(" ER", "b"), text_body(" 31", "c")}),
              "outil3.inf");
        ASSERT_EQ(in_memory ? tmemon(3) : topen(3), Status::ok);
        EXPECT_EQ(tool_delete_after(3, 1), Status::ok);
        EXPECT_EQ(tnxtid(3, 0, 103).status, Status::no_record);
        ASSERT_EQ(in_memory ? tmemof() : tclose(), Status::ok);
        // Records 2 and 3 keep their place and get an X as first character of their code, so
        // deleting does not shorten the file.
        EXPECT_EQ(read("outil3.inf"), native.file({text_body(" IP", "a"), text_body("XER", "b"),
                                                   text_body("X31", "c")}));
    }
}

TEST_F(ToolFile, DumpsItsTableAndIsUnlockedAtExit) {
    const test::Outcome outcome = test::run_in_child([] {
        const bool done = tool_lock(7) == Status::ok && tmemon(10003) == Status::ok &&
                          tputpp(10003, 0, point).ok() && tputer(10003, 0, "too long").ok();
        tool_dump();
        // Exit status 0 means that a step failed; otherwise it is the negated code of a get whose
        // room of 2 is too small.
        return done ? -code(tool_memory_get(0, 103, 2).status) : 0;
    });
    EXPECT_EQ(outcome.status, 42);
    EXPECT_EQ(outcome.out,
              "\noutil3.1.inf : 2 records\n\n"
              "[  1] 'PP' : type 2, X = 1.0000, Y = 2.0000, Zmax = 10.0000, Zmin = 0.0000\n"
              "[  2] 'ER' : too long\n");
    EXPECT_EQ(files(), Names{});
}

}  // namespace
}  // namespace mvx::records
