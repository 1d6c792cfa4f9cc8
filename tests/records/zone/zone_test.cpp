/*
 * Checks zone.inf mainly in file mode, by comparing its bytes with files built by hand and the
 * answers of gets and deletes with what was put. Most calls come without zopen: they open, lock
 * and release the file themselves, so files() shows no lock afterwards. Record numbers count from
 * 1, a search starts after the number it is given, and a deleted record keeps its place. Further
 * tests cover ids, reuse of free records, odd paths and files that are damaged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/zone/zone.h"
#include "tests/records/zone/fixture.h"

namespace mvx::records {
namespace {

using test::body;
using test::HandMade;
using test::text_body;

using Zone = test::ZoneTest;

TEST_F(Zone, WritesAndReadsEveryKindInBothByteOrders) {
    for (const HandMade made : {HandMade{std::endian::little}, HandMade{std::endian::big}}) {
        write(made.file({}));
        // The record number also serves as the value, "t1" to "t5" and then 6 to 9, so a get that
        // finds the wrong record shows it.
        int record = 0;
        for (const auto put : {zputpj, zputpg, zputcm, zputsu, zputge}) {
            ++record;
            EXPECT_EQ(put(append_record, "t" + std::to_string(record)).record, record);
        }
        for (const auto put : {zputcn, zputtb, zputds, zputch}) {
            ++record;
            EXPECT_EQ(put(append_record, record).record, record);
        }
        EXPECT_TRUE(zputec(0, 1.5F).ok() && zputcb(0, {1, 2}).ok() && zputre(0, {3, 4}).ok());
        EXPECT_TRUE(zputid(0, 31, "gap").ok());

        const auto integer = [&made](const std::string& tag, int value) {
            return body("001C 002C 001I ", tag + made.number(value));
        };
        EXPECT_EQ(read(),
                  made.file({text_body(" PJ", "t1"), text_body(" PG", "t2"), text_body(" CM", "t3"),
                             text_body(" SU", "t4"), text_body(" GE", "t5"), integer(" CN", 6),
                             integer(" TB", 7), integer(" DS", 8), integer(" CH", 9),
                             body("001C 002C 001R ", " EC" + made.number(0x3fc00000)),
                             body("001C 002C 002I ", " CB" + made.number(1) + made.number(2)),
                             body("001C 002C 002I ", " RE" + made.number(3) + made.number(4)),
                             text_body(" 31", "gap")}));

        for (const bool in_memory : {false, true}) {
            ASSERT_EQ(in_memory ? zmemon() : Status::ok, Status::ok);
            record = 0;
            for (const auto get : {zgetpj, zgetpg, zgetcm, zgetsu, zgetge}) {
                std::string text = "????";
                EXPECT_EQ(get(from_start, text).record, ++record);
                // The buffer is filled to its end with blanks, so nothing of the old question
                // marks is left.
                EXPECT_EQ(text, "t" + std::to_string(record) + "  ");
            }
            for (const auto get : {zgetcn, zgettb, zgetds, zgetch}) {
                EXPECT_EQ(get(from_start).value, ++record);
            }
            EXPECT_EQ(zgetec(0).value, 1.5F);
            EXPECT_EQ(zgetcb(0).value, (IntPair{1, 2}));
            // Both numbers come back in the machine's byte order, also from a file in the other
            // one.
            EXPECT_EQ(zone_get_by_id(0, 110, 8).value, native.number(3) + native.number(4));
            EXPECT_EQ(zone_get_by_id(0, 31, 8).value, "gap");
        }
        ASSERT_EQ(zmemof(), Status::ok);

        record = 0;
        // The kinds stand in the order of their records, 1 to 12, because a delete by number is
        // refused for another kind.
        for (const auto erase : {zdelpj, zdelpg, zdelcm, zdelsu, zdelge, zdelcn, zdeltb, zdelds,
                                 zdelch, zdelec, zdelcb, zdelre}) {
            EXPECT_TRUE(erase(++record).ok()) << record;
        }
    }
}

TEST_F(Zone, WithoutAFileAnswersAndLeavesNothingBehind) {
    std::string text = "???";
    EXPECT_EQ(zgetsu(from_start, text).status, Status::no_record);
    // The text is blanked even when nothing is found, so a caller cannot mistake old content for
    // an answer.
    EXPECT_EQ(text, "   ");
    EXPECT_EQ(zgetec(1).status, Status::read_error);
    EXPECT_EQ(zdelsu(all_records).status, Status::read_error);
    EXPECT_EQ(zclose(), Status::not_open);
    EXPECT_EQ(files(), Names{});
}

TEST_F(Zone, PadsTextsInStepsOfEightyAndCutsThemToTheBuffer) {
    // The room is the length rounded down to a multiple of 80, plus 81: 79 gives 0 + 81, 80 gives
    // 80 + 81 = 161, and 239 gives 160 + 81 = 241. A length of 240 is refused.
    for (const auto& [length, room] : {std::pair{0, 81}, {79, 81}, {80, 161}, {239, 241}}) {
        const std::string text(length, 'a');
        const int record = zputsu(append_record, text).record;
        EXPECT_EQ(zsizer(record).value, room);
        EXPECT_EQ(zone_get_su(record - 1, 256).value, text);
    }
    EXPECT_EQ(zputsu(append_record, std::string(240, 'a')).status, Status::text_too_long);
    std::string text(8, '?');
    EXPECT_EQ(zgetsu(1, text).record, 2);
    // Record 2 holds 79 letters, but a buffer of 8 receives 7 of them and a final blank.
    EXPECT_EQ(text, "aaaaaaa ");
    EXPECT_EQ(zgetsu(-1, text).status, Status::no_record);
}

TEST_F(Zone, DeletesOnlyRecordsOfTheKind) {
    write(native.file({text_body(" SU", "a"), text_body(" PJ", "b"), text_body(" SU", "c")}));
    // PJ is a text like SU, so the kind is wrong but the layout fits. EC is a number, and there
    // the layout already differs, which gives another status.
    EXPECT_EQ(zdelsu(2).status, Status::wrong_item);
    EXPECT_EQ(zdelec(2).status, Status::bad_type);
    EXPECT_EQ(zdelsu(1).record, 1);
    // Deleting a record that is already deleted succeeds and gives its number again.
    EXPECT_EQ(zdelsu(1).record, 1);
    EXPECT_TRUE(zdelsu(all_records).ok());
    EXPECT_EQ(read(),
              native.file({text_body("XSU", "a"), text_body(" PJ", "b"), text_body("XSU", "c")}));
    EXPECT_TRUE(zdelid(0, whole_file_id).ok());
    EXPECT_EQ(files(), Names{});
}

TEST_F(Zone, ServesIdsAndRemembersTheNumberedCode) {
    write(native.file({text_body(" 00", "zero"), text_body(" 31", "gap")}));
    EXPECT_EQ(znxtid(0, 200).record, 1);
    // Id 113 stands for the numbered code used last: 00 after the search above, and 31 once the
    // next line has asked for that.
    EXPECT_EQ(zone_get_by_id(0, 113, 80).value, "zero");
    EXPECT_EQ(zone_get_by_id(0, 31, 80).value, "gap");
    EXPECT_EQ(zone_get_by_id(0, 113, 80).value, "gap");
    EXPECT_EQ(zone_code_index("00"), ZoneRecordKind::unknown);
    EXPECT_EQ(zone_code_index("31"), ZoneRecordKind::numbered);

    EXPECT_EQ(zputid(0, 105, "abc").status, Status::no_room);
    // A number takes the bytes it needs and ignores the rest, so the first 4 count here, while the
    // 3 above are too few.
    EXPECT_EQ(zputid(0, 105, native.number(9) + "more").record, 3);
    EXPECT_EQ(zgetcn(0).value, 9);
    EXPECT_EQ(zone_get_by_id(0, 105, 3).status, Status::no_room);
    EXPECT_EQ(zputid(0, -7, "a").status, Status::bad_request);
}

TEST_F(Zone, FindsAndClaimsFreeRecords) {
    const std::string number = body("001C 002C 001I ", "XCN" + native.number(1));
    write(native.file({number, text_body("XSU", "a"), text_body("XPJ", "b")}));
    EXPECT_EQ(zone_find_free(100, 0, 0, true).record, 3) << "the last of the largest";
    EXPECT_EQ(zone_find_free(0, 4, 0, false).record, 1);
    // Record 1 is free and has 4 bytes, but it holds an integer, and 106 asks for a real.
    EXPECT_EQ(zone_find_free(106, 4, 0, false).record, 0);
    EXPECT_EQ(zone_find_free(104, 4, 0, true).value, 81);
    // Record 3 was a PJ. A free text record may be reused by another text kind.
    EXPECT_EQ(zputsu(reuse_record, "c").record, 3);

    // The unit stays in use for the two calls below until zone_end_access.
    const int unit = zone_open().value;
    EXPECT_EQ(zone_read_code(unit, ZoneRecordKind::pj, 2).value.mark, 'x');
    EXPECT_EQ(zone_find_next(unit, ZoneRecordKind::su, 0).record, 3);
    EXPECT_EQ(zone_end_access(), Status::ok);
}

TEST_F(Zone, MayHaveABlankInItsPath) {
    home.write("job/my", "precious");
    home.make_directory("job/my zone");
    // Blanks at the end are dropped, but the one inside belongs to the name. A path cut there
    // would lead to job/my, whose content is checked below.
    set_zone_directory(home.path("job/my zone") + "   ");
    EXPECT_TRUE(zputcn(append_record, 1).ok());
    EXPECT_EQ(home.list("job/my zone"), Names{"zone.inf"});
    EXPECT_EQ(home.read("job/my"), "precious");
}

TEST_F(Zone, ReportsAPathThatIsTooLongOrLeadsNowhere) {
    set_zone_directory(std::string(200, 'z'));
    EXPECT_EQ(zputcn(append_record, 1).status, Status::text_too_long);
    set_zone_directory("missing");
    EXPECT_EQ(zputcn(append_record, 1).status, Status::cannot_open);
    EXPECT_EQ(home.list("work"), Names{});
}

TEST_F(Zone, NeverHarmsAFileThatItCannotUpdate) {
    // Cutting at 300 bytes leaves the first record whole and ends inside the second.
    const std::string cut =
        native.file({text_body(" SU", "a"), text_body(" SU", "b")}).substr(0, 300);
    for (const auto& [bytes, status] : {std::pair{std::string(200, '?'), Status::not_record_file},
                                        {"MLVX", Status::read_error},
                                        {cut, Status::bad_request}}) {
        write(bytes);
        EXPECT_EQ(zputsu(append_record, "c").status, status);
        EXPECT_EQ(zdelsu(1).status, status);
        // Even deleting the whole file is refused, because a file that cannot be understood may
        // belong to something else or still hold data.
        EXPECT_EQ(zdelid(0, whole_file_id).status, status);
        EXPECT_EQ(read(), bytes);
        EXPECT_EQ(files(), Names{"zone.inf"});
    }
    // The last round left the cut file in place, and its first job can still be read.
    EXPECT_EQ(jobs(), Names{"a"});
    EXPECT_EQ(zone_get_su(1, 80).status, Status::read_error) << "the second job is cut, not absent";
    EXPECT_EQ(znxtid(1, 104).status, Status::no_record);

    // An empty file, unlike the damaged ones, is taken as a new one.
    write("");
    EXPECT_EQ(zputsu(append_record, "c").record, 1);
}

}  // namespace
}  // namespace mvx::records
