/*
 * Drives numbered units through their kinds of file: formatted lines, direct records of a fixed
 * length and segmented records. The tests write bytes, open unit 12 on them, move and write, then
 * close the unit and compare the bytes on disk. Units are state of the whole process, so the
 * fixture closes them after each test, and the checks of closing at exit and of the dialogue run
 * in child processes.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "platform/program.h"
#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "platform/units/free_form.h"
#include "platform/units/units.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace mvx::platform {
namespace {

using testing::HasSubstr;

constexpr Unit unit = 12;
constexpr IoStatus ok = IoStatus::ok;

class Units : public testing::Test {
protected:
    void TearDown() override { close_all_units(); }

    // Closes the unit before reading, so that nothing still held back by the unit is missing from
    // the bytes.
    std::string closed_file() {
        EXPECT_EQ(close_unit(unit), ok);
        return scratch.read("file");
    }

    /// How many records a segmented file of these bytes gives, and what ends them.
    std::pair<int, IoStatus> read_through(std::string_view bytes) {
        scratch.write("file", bytes);
        EXPECT_EQ(open_segmented(unit, path, Opening::existing), ok);
        for (int count = 0;; ++count) {
            if (const ReadResult record = read_record(unit); !record.ok()) {
                return {count, record.status};
            }
        }
    }

    test::ScratchDirectory scratch;
    std::string path = scratch.path("file");
};

TEST_F(Units, StepBackOverLinesAndDropWhatLiesAheadOfAWrite) {
    const std::string long_line(2000, 'b');
    scratch.write("file", "a\n" + long_line + "\r\nc\r\nd\r\n");
    ASSERT_EQ(open_formatted(unit, path, Opening::existing), ok);
    EXPECT_EQ(read_line(unit).bytes, "a");
    EXPECT_EQ(backspace(unit), ok);
    EXPECT_EQ(read_line(unit).bytes, "a");
    EXPECT_EQ(read_line(unit).bytes, long_line);
    EXPECT_EQ(read_line(unit).bytes, "c");
    EXPECT_EQ(backspace(unit), ok);
    EXPECT_EQ(backspace(unit), ok);
    EXPECT_EQ(read_line(unit).bytes, long_line);
    // The unit now stands at the start of the long line. The write that follows cuts off the long
    // line, "c" and "d", so that only "a" and the new line "xy" remain. New lines end in "\r\n",
    // while the old "a\n" keeps its ending.
    EXPECT_EQ(backspace(unit), ok);
    EXPECT_EQ(write_text(unit, "x"), ok);
    EXPECT_EQ(write_line(unit, "y"), ok);
    EXPECT_EQ(backspace(unit), ok);
    EXPECT_EQ(read_line(unit).bytes, "xy");
    EXPECT_EQ(read_line(unit).status, IoStatus::end_of_file);
    EXPECT_EQ(closed_file(), "a\nxy\r\n");
}

TEST_F(Units, ReadFreeFormAcrossLinesAndSkipTheRestOfTheLast) {
    scratch.write("file", "1,\r\n\r\n2 3\r\n4\r\n");
    ASSERT_EQ(open_formatted(unit, path, Opening::existing), ok);
    std::int32_t first = 0;
    float second = 0;
    // The first value is 1; the second is found two lines further on, past the empty line. The 3
    // behind it is skipped with the rest of its line, so the next read starts at 4.
    EXPECT_EQ(read_free_form(unit, first, second), ok);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(read_free_form(unit, first, second), IoStatus::end_of_file);
    // The value read before the end of the file was met is stored although the call as a whole
    // fails.
    EXPECT_EQ(first, 4);
}

TEST_F(Units, AnswerInquiriesAndRemoveAtClose) {
    EXPECT_EQ(open_formatted(unit, path, Opening::existing), IoStatus::open_failed);
    EXPECT_FALSE(is_open(unit));
    ASSERT_EQ(open_formatted(unit, path, Opening::existing_or_new), ok);
    EXPECT_EQ(unit_name(unit), path);
    // A different spelling of the path must still find the unit.
    EXPECT_EQ(unit_of(scratch.path("./file")), unit);
    // The unit is open, but for lines, and a record read treats that as not open.
    EXPECT_EQ(read_record(unit).status, IoStatus::not_open);
    EXPECT_EQ(close_unit(unit, Closing::remove), ok);
    EXPECT_FALSE(scratch.exists("file"));
    EXPECT_EQ(unit_of(path), std::nullopt);
}

TEST_F(Units, LayDirectRecordsEndToEnd) {
    ASSERT_EQ(open_direct(unit, path, Opening::emptied, 3), ok);
    EXPECT_EQ(write_direct(unit, 3, "z"), ok);
    EXPECT_EQ(write_direct(unit, 1, "abc"), ok);
    EXPECT_EQ(write_direct(unit, 0, "a"), IoStatus::bad_record);
    EXPECT_EQ(write_direct(unit, 1, "abcd"), IoStatus::bad_record);
    // Record 3 was written first. Record 2 is a gap of three zero bytes, and the short "z" is
    // filled up with zeros to the record length.
    EXPECT_EQ(closed_file(), std::string("abc\0\0\0z\0\0", 9));

    ASSERT_EQ(open_direct(unit, path, Opening::existing, 2), ok);
    // With length 2 the nine bytes give four whole records and one odd byte. The run from record 2
    // takes records 2 to 4, six bytes; record 5 has one byte and is damaged, and record 6 starts
    // past the end.
    EXPECT_EQ(read_direct_run(unit, 2).bytes, std::string("c\0\0\0z\0", 6));
    EXPECT_EQ(read_direct(unit, 5).status, IoStatus::damaged);
    EXPECT_EQ(read_direct(unit, 6).status, IoStatus::end_of_file);
}

TEST_F(Units, KeepDirectRecordsBeyondTheirCache) {
    constexpr std::size_t length = 48;
    std::mt19937 random(1);
    std::map<std::int64_t, std::string> model;
    ASSERT_EQ(open_direct(unit, path, Opening::emptied, length), ok);
    for (int step = 0; step < 3000; ++step) {
        const auto record = static_cast<std::int64_t>(1 + random() % 200000);
        // A record number drawn twice keeps its later text, in the model as in the file.
        model[record] = right_aligned(concat(step), length);
        ASSERT_EQ(write_direct(unit, record, model[record]), ok);
    }
    for (const auto& [record, bytes] : model) {
        ASSERT_EQ(read_direct(unit, record).bytes, bytes);
    }
    const std::string file = closed_file();
    // The map is sorted, so its last key is the highest record written, and that record ends the
    // file.
    EXPECT_EQ(file.size(), model.rbegin()->first * length);
    for (const auto& [record, bytes] : model) {
        ASSERT_EQ(file.substr((record - 1) * length, length), bytes);
    }
}

TEST_F(Units, FrameSegmentedRecords) {
    const std::string full(128, 'x');
    ASSERT_EQ(open_segmented(unit, path, Opening::emptied), ok);
    for (const std::string& record : {std::string("xy"), full, full + "z"}) {
        EXPECT_EQ(write_record(unit, record), ok);
    }
    ASSERT_EQ(rewind_unit(unit), ok);
    EXPECT_EQ(read_record(unit).bytes, "xy");
    EXPECT_EQ(read_record(unit).bytes, full);
    EXPECT_EQ(read_record(unit).bytes, full + "z");
    EXPECT_EQ(read_record(unit).status, IoStatus::end_of_file);
    // A segment holds at most 128 bytes between two equal length bytes. \200 is 128, a full
    // segment that ends its record; \201 is 129 and says that the record goes on, here with "z".
    // \202 closes the file.
    EXPECT_EQ(closed_file(), "K\2xy\2\200" + full + "\200\201" + full + "\201\1z\1\202");
}

TEST_F(Units, TellASoundEndFromDamage) {
    const std::string file = "K\2xy\2\201" + std::string(128, 'x') + "\201\1z\1\202";
    // Maps a file size to the whole records before it. The "K" ends at 1, the first record at 5,
    // the long record at 138 and the closing mark at 139. A file without the mark still ends
    // soundly, but a cut at 135, between the two segments, is damage.
    const std::map<std::size_t, int> sound_ends = {{0, 0}, {1, 0}, {5, 1}, {138, 2}, {139, 2}};
    for (std::size_t size = 0; size <= file.size(); ++size) {
        const auto expected = sound_ends.contains(size)
                                  ? std::pair(sound_ends.at(size), IoStatus::end_of_file)
                                  : std::pair(size < 5 ? 0 : 1, IoStatus::damaged);
        EXPECT_EQ(read_through(file.substr(0, size)), expected) << size;
    }
    // In turn: a wrong first byte, unequal length bytes, a length byte of 131, and a record that
    // should go on but meets the closing mark.
    for (const std::string& bytes :
         {std::string("L\2xy\2"), std::string("K\2xy\3"), "K\203" + std::string(128, 'x') + "\203",
          "K\201" + std::string(128, 'x') + "\201\202"}) {
        EXPECT_EQ(read_through(bytes), std::pair(0, IoStatus::damaged));
    }
}

TEST_F(Units, AreClosedAtExitWhereNoFailedWriteGoesUnnoticed) {
    const auto body = [&] {
        require(1, open_formatted(1, scratch.path("lines"), Opening::emptied));
        require(2, open_segmented(2, scratch.path("segments"), Opening::emptied));
        require(3, open_direct(3, scratch.path("records"), Opening::emptied, 1));
        // The results of the three writes are dropped on purpose, so a failure can only come to
        // light when the units are closed at exit.
        static_cast<void>(write_line(1, "a"));
        static_cast<void>(write_record(2, "z"));
        static_cast<void>(write_direct(3, 1, "c"));
        return exit_success;
    };
    const auto check = [&](const test::Outcome& outcome) {
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, HasSubstr(scratch.path()));
        EXPECT_THAT(outcome.err, HasSubstr("write failed"));
    };
    EXPECT_EQ(test::fail_each_write({.prepare = [] {}, .body = body, .check = check}), 6);
    EXPECT_EQ(scratch.read("lines") + scratch.read("segments") + scratch.read("records"),
              "a\r\nK\1z\1\202c");
}

TEST(Dialogue, AsksOnTheSameLineAndFailsAtTheEndOfInput) {
    const test::Outcome outcome = test::run_in_child(
        []() -> int {
            // The loop has no way out of its own; read_answer ends the process when the input is
            // used up, after the second prompt has been printed.
            for (;;) {
                print_text(" Name : ");
                print_line(read_answer());
            }
        },
        "part\r\n");
    EXPECT_EQ(outcome.out, " Name : part\n Name : ");
    EXPECT_THAT(outcome.err, HasSubstr("end of file"));
    EXPECT_EQ(outcome.status, 1);
}

}  // namespace
}  // namespace mvx::platform
