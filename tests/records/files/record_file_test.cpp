/*
 * Tests record files byte by byte against files put together by HandMade, and the calls that open,
 * read, write and close them. A test usually places bytes in "work/f", opens them as unit 3, works
 * on records and compares the closed file. The units and the items of the record read last are
 * state of the process, so the fixture closes all units before and after each test. Behaviour at
 * exit is watched in child processes.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/files/fbget.h"
#include "records/files/fbopens.h"
#include "records/files/fbwrite.h"
#include "records/files/rw_seq.h"
#include "tests/records/hand_made.h"
#include "tests/support/child.h"

namespace mvx::records {
namespace {

using namespace std::string_literals;
using test::body;
using test::HandMade;

constexpr int unit = 3;

class RecordFile : public testing::Test {
protected:
    void SetUp() override { static_cast<void>(fb_close_all()); }
    // Runs before home is destroyed, so the units are closed while their files still have a
    // directory.
    void TearDown() override { static_cast<void>(fb_close_all()); }

    Status open(const std::string& bytes, FbMode mode) const {
        home.write("work/f", bytes);
        return fb_open(unit, "f", mode).status;
    }
    std::string closed_file() const {
        EXPECT_EQ(fb_close(unit), Status::ok);
        return home.read("work/f");
    }

    test::Installation home;
    const HandMade native;
};

TEST_F(RecordFile, IsLaidOutByteForByte) {
    ASSERT_EQ(open("something else", FbMode::create), Status::ok);
    // Record number 0 appends, and so does -1 in the next call, as the returned numbers 1 and 2
    // show.
    EXPECT_EQ(fb_write_record(unit, 0, "C,2C S", {'X', 'P', 'J', "ABC"s}).record, 1);
    EXPECT_EQ(fb_write_record(unit, -1, "S", {"AB\1\1"s}).record, 2);
    // The header takes 160 bytes. Offset 8 holds where the last record starts, 187 (0xbb), offset
    // 12 where the first starts, 160 (0xa0), and offset 16 the number of records, 2.
    EXPECT_EQ(closed_file(), "MLVX\xff\xff\xff\xff\xbb\0\0\0\xa0\0\0\0\2\0\0\0\0\0\0\0"s +
                                 std::string(128, '\0') + "\1\1\1\1\0\0\0\0"s + "\x17\0\0\0"s +
                                 "001C 002C 001S \0XPJ\3ABC"s +  //
                                 "\x0b\0\x17\0"s + "001S \0\2AB\1\1"s);
}

TEST_F(RecordFile, KeepsItsByteOrderForEveryType) {
    const std::string types = "001L 001C 001W 002I 001R 001D 001S ";
    const std::vector<FbValue> values{true, 'c', std::int16_t{0x0102}, 7, -2, 1.5F, -2.0, "hi"s};
    for (const HandMade made : {HandMade{std::endian::little}, HandMade{std::endian::big}}) {
        // The numbers are bit patterns: 0xfffffffe is -2, 0x3fc00000 is 1.5F and
        // 0xc000000000000000 is -2.0.
        const std::string record =
            body(types, "\1c" + made.ordered("\2\1") + made.number(7) + made.number(0xfffffffe) +
                            made.number(0x3fc00000) + made.number(0xc000000000000000, 8) + "\2hi");
        ASSERT_EQ(open(made.file({record}), FbMode::update), Status::ok);
        EXPECT_EQ(fb_read_record(unit, 1, types).value, values);
        // The appended record must take the byte order of the file, not that of the machine, or
        // the two records would differ.
        EXPECT_EQ(fb_write_record(unit, 0, types, values).record, 2);
        EXPECT_EQ(closed_file(), made.file({record, record}));
    }
}

TEST_F(RecordFile, RefusesWhatItCannotOpen) {
    const std::string sound = native.file({body("001C ", "a")});
    // Overwrites bytes in place and keeps the size, so that only the patched field is wrong.
    const auto patched = [&sound](std::size_t offset, const std::string& bytes) {
        return std::string(sound).replace(offset, bytes.size(), bytes);
    };
    // The sound file has 171 bytes, of which 160 are the header. The first case is one byte short
    // of a header; the last claims a record of 65532 bytes where 7 remain.
    const std::vector<std::pair<std::string, Status>> cases{
        {sound.substr(0, 159), Status::read_error},
        {patched(0, "MLXV"), Status::not_record_file},
        {patched(154, "\0"s), Status::bad_request},
        {patched(8, native.number(0x7fffffff)), Status::read_error},
        {patched(8, native.number(4)), Status::read_error},
        {patched(12, native.number(0)), Status::read_error},
        {patched(16, native.number(0x80000000)), Status::read_error},
        {patched(160, native.number(0xfffc, 2)), Status::read_error},
    };
    for (const auto& [bytes, status] : cases) {
        EXPECT_EQ(open(bytes, FbMode::update), status);
        // A refused open must leave the unit closed and, even for update, the file unchanged.
        EXPECT_EQ(fb_close(unit), Status::not_open);
        EXPECT_EQ(home.read("work/f"), bytes);
    }
    EXPECT_EQ(fb_open(unit, "missing", FbMode::read).status, Status::cannot_open);
    EXPECT_EQ(fb_open(unit, "f", FbMode{4}).status, Status::bad_request);
    EXPECT_EQ(fb_open(-1, "f", FbMode::read).status, Status::no_unit);
    EXPECT_EQ(fb_open(unit, std::string(128, 'n'), FbMode::create).status, Status::bad_request);
    // Blanks at the end do not count towards the longest name, which has 127 characters. This open
    // succeeds and is why the next one finds the unit taken.
    EXPECT_EQ(fb_open(unit, std::string(127, 'n') + "  ", FbMode::create).status, Status::ok);
    EXPECT_EQ(fb_open(unit, "f", FbMode::read).status, Status::already_open);
}

TEST_F(RecordFile, TakesFreeUnitsFromTheNewestSixteen) {
    home.write("work/f", native.file({}));
    // Asking for unit 20 comes first because it moves the search: no unit is open, yet the first
    // one handed out is 17.
    ASSERT_NE(fb_descriptor(20), nullptr);
    for (int expected = 17; expected <= 49; ++expected) {
        // fbfree only names a unit and does not reserve it, so the open that follows gets the same
        // number.
        EXPECT_EQ(fbfree().value, expected);
        EXPECT_EQ(fb_open(any_unit, "f", FbMode::read).value, expected);
    }
}

TEST_F(RecordFile, BuildsDescriptorTexts) {
    // A count of 0 becomes 1, a second letter as in "RD" is dropped, and empty places between
    // commas are skipped.
    EXPECT_EQ(fb_make_descriptor(" 0I,, 012RD 999C").value, "001I 012R 999C ");
    EXPECT_EQ(fb_make_descriptor("I 2Z").status, Status::bad_type);
    // What was built before the bad type is still handed back.
    EXPECT_EQ(fb_make_descriptor("I 2Z").value, "001I ");
    // Twelve items make 60 characters and fit; a thirteenth would make 65.
    EXPECT_EQ(fb_make_descriptor("I I I I I I I I I I I I").status, Status::ok);
    EXPECT_EQ(fb_make_descriptor("I I I I I I I I I I I I I").status, Status::no_room);
    EXPECT_EQ(fb_make_descriptor("99999999999I").status, Status::no_room);
}

TEST_F(RecordFile, HandsOutItemsInOrder) {
    const std::string record = body(
        "003I 001S 001S ", native.number(1) + native.number(2) + native.number(3) + "\2AB\2CD\1");
    ASSERT_EQ(open(native.file({record}), FbMode::read), Status::ok);
    EXPECT_EQ(fbgeti().status, Status::no_more_items);
    EXPECT_EQ(fb_read_record(unit, 1, "003I 001S 001I ").status, Status::bad_type);
    ASSERT_TRUE(fb_read_record(unit, 1, "003I 001S 001S ").ok());

    std::array<std::int32_t, 3> numbers{};
    // Asking for the wrong type uses nothing up, so the next call still gets the 1. In the same
    // way the request for three numbers, with two left, takes none.
    EXPECT_EQ(fbgetr().status, Status::wrong_item);
    EXPECT_EQ(fbgeti().value, 1);
    EXPECT_EQ(fbgtni(numbers), Status::wrong_item);
    EXPECT_EQ(fbgtni(std::span(numbers).first(2)), Status::ok);
    EXPECT_EQ(numbers, (std::array{2, 3, 0}));

    std::string wide = "?????";
    std::string narrow = "?";
    EXPECT_EQ(fbgets(wide), Status::ok);
    // Unlike a wrong type, a text that is too small does use the item up: it gets "C", and nothing
    // is left afterwards.
    EXPECT_EQ(fbgets(narrow), Status::no_room);
    EXPECT_EQ(wide + narrow, "AB   C");
    EXPECT_EQ(fbgetc().status, Status::no_more_items);

    EXPECT_EQ(fb_seek_record(unit, 0), Status::read_error);
    EXPECT_EQ(fb_seek_record(unit, 2), Status::read_error);
    // Three integers of 4 bytes and two strings of 2 make 16; the length bytes and the last \1 are
    // not counted.
    EXPECT_EQ(fb_record_size(unit, 1).value, 16);
    EXPECT_EQ(fb_write_record(unit, 0, "I", {1}).status, Status::bad_request);
}

TEST_F(RecordFile, ReplacesARecordWithinItsRoomAndRefusesWhatDoesNotFit) {
    const std::string other = body("001C ", "a");
    const std::string empty = body("001I ", "");
    ASSERT_EQ(open(native.file({other, body("001S ", "\4long"), empty}), FbMode::update),
              Status::ok);
    // The old record has 11 bytes: 5 of types, a zero and 5 of data. "longer" would need 5 + 1 + 7
    // = 13.
    EXPECT_EQ(fb_write_record(unit, 2, "S", {"longer"s}).status, Status::no_room);
    EXPECT_EQ(fb_write_record(unit, 2, "C C", {'a', 'b'}).status, Status::wrong_item);
    EXPECT_EQ(fb_write_record(unit, 3, "I", {1}).status, Status::no_room);
    // With three records in the file, 4 is not taken as a request to append.
    EXPECT_EQ(fb_write_record(unit, 4, "I", {1}).status, Status::read_error);
    EXPECT_EQ(fb_write_record(unit, 0, "2I", {1}).status, Status::wrong_item);
    EXPECT_EQ(fb_write_record(unit, 0, "S", {std::string(256, 's')}).status, Status::no_room);
    // The strings alone come to 200 * 201 = 40200 bytes with their length bytes.
    EXPECT_EQ(
        fb_write_record(unit, 0, "200S", std::vector<FbValue>(200, std::string(200, 's'))).status,
        Status::no_room);
    EXPECT_EQ(fb_write_record(unit, 2, "2C", {'x', 'y'}).record, 2);
    // The record keeps its length of 11, so the one behind it does not move. "xy" and a zero cover
    // the first three data bytes, and "ng" of the old text stays.
    EXPECT_EQ(closed_file(), native.file({other, body("002C ", "xy\0ng"s), empty}));
}

TEST_F(RecordFile, AppendsStartedRecordsWithoutItems) {
    const std::string first = body("001C ", "a");
    ASSERT_EQ(open(native.file({first}), FbMode::update), Status::ok);
    ASSERT_EQ(fb_seek_record(unit, 1), Status::ok);
    EXPECT_EQ(fbwnxt(unit), Status::ok);
    EXPECT_EQ(fbwpos(unit, 1), Status::bad_request);
    // The call hands back the earlier failure of fbwpos, yet the file ends up with two empty
    // records after the first.
    EXPECT_EQ(fbwnxt(unit), Status::bad_request) << "the unit remembers its last failure";
    EXPECT_EQ(closed_file(), native.file({first, body("", ""), body("", "")}));
}

TEST_F(RecordFile, GivesAStatusForDamagedRecords) {
    struct Case {
        std::string types;
        std::string record;
        Status status;
    };
    const std::string long_types(65, '1');
    // Each file opens without complaint; the damage shows only when its record is read. "999D "
    // would need 7992 bytes and has 8, and the string that claims 255 bytes has 5.
    for (const Case& damage : std::vector<Case>{
             {"001I ", "", Status::no_record},
             {"001I ", "001I without an end", Status::read_error},
             {long_types, body(long_types, "a"), Status::read_error},
             {"999D ", body("999D ", "12345678"), Status::read_error},
             {"001S ", body("001S ", "\xffshort"), Status::no_room},
             {"001Z ", body("001Z ", "a"), Status::wrong_item},
             {"001 ", body("001 ", "a"), Status::bad_type},
         }) {
        ASSERT_EQ(open(native.file({damage.record}), FbMode::read), Status::ok);
        EXPECT_EQ(fb_read_record(unit, 1, damage.types).status, damage.status) << damage.record;
        ASSERT_EQ(fb_close(unit), Status::ok);
    }
}

TEST_F(RecordFile, CutAtAnyLengthYieldsOnlyItsWholeRecords) {
    const std::string whole = native.file({body("001C ", "a"), body("001C ", "b")});
    for (std::size_t length = 160; length < whole.size(); ++length) {
        ASSERT_EQ(open(whole.substr(0, length), FbMode::read), Status::ok);
        // The header takes 160 bytes and each record 11, so the first is whole from 171 on and the
        // second only at 182, which the loop never reaches.
        EXPECT_EQ(fb_read_record(unit, 1, "001C ").ok(), length >= 171) << length;
        EXPECT_EQ(fb_read_record(unit, 2, "001C ").status, Status::read_error) << length;
        EXPECT_EQ(fb_seek_end(unit), Status::read_error) << length;
        ASSERT_EQ(fb_close(unit), Status::ok);
    }
}

TEST_F(RecordFile, LeftOpenIsCompletedAndMarkedAtExit) {
    const test::Outcome outcome = test::run_in_child([] {
        return code(
            fb_write_record(fb_open(any_unit, "f", FbMode::create).value, 0, "C", {'a'}).status);
    });
    EXPECT_EQ(outcome.status, 0);
    // The child never closed the file, and it differs from a closed one only in the byte at offset
    // 156.
    EXPECT_EQ(home.read("work/f"), native.file({body("001C ", "a")}).replace(156, 1, "\1"));
}

TEST_F(RecordFile, ReportsEveryFailedWriteAlsoAtCloseAndAtExit) {
    for (const bool closes : {true, false}) {
        const int writes = test::fail_each_write({
            .prepare = [] {},
            .body =
                [closes] {
                    Status status = fb_open(unit, "f", FbMode::create).status;
                    status = first_failure(status, fb_write_record(unit, 0, "C", {'a'}).status);
                    // The first failure is kept while the later steps still run. The sign is
                    // turned because an exit status holds only 0 to 255.
                    return -code(first_failure(status, closes ? fbclos(unit) : Status::ok));
                },
            .check =
                [closes](const test::Outcome& outcome) {
                    // Without a close in the body, a write that fails at exit can no longer change
                    // the returned status, so status 1 with a message is accepted as well.
                    const bool at_exit = !closes && outcome.status == 1 && !outcome.err.empty();
                    EXPECT_TRUE(outcome.status == 26 || at_exit) << outcome.status;
                },
        });
        EXPECT_EQ(writes, 4);
    }
}

}  // namespace
}  // namespace mvx::records
