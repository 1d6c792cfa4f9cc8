/*
 * Checks files, buffered reading and writing, the replacement of a file and the way a program
 * ends. The first three work on real files, and errors come back as codes that are false on
 * success. Code that ends the process or closes its output runs in a child, whose status and
 * output are then examined.
 */
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/console.h"
#include "platform/file.h"
#include "platform/program.h"
#include "platform/replacement.h"
#include "platform/stream.h"
#include "tests/support/child.h"

namespace mvx::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Stream, LinesOfAnyLengthAndEitherEndReadBack) {
    const test::ScratchDirectory scratch;
    // The first two lines take 1 and 7 bytes, so the third starts at offset 8 and its 65528
    // letters end exactly at 65536. Its line end thus opens a new block of 64 KiB.
    const std::vector<std::string> lines = {"", "short", std::string(65528, 'a'),
                                            std::string(200000, 'b'), "last, with no end"};
    File file;
    ASSERT_FALSE(file.open(scratch.path("text"), OpenMode::create));
    Writer writer(file);
    for (const std::string& piece :
         {lines[0] + "\n", lines[1] + "\r\n", lines[2] + "\r\n", lines[3] + "\n", lines[4]}) {
        writer.write(piece);
    }
    ASSERT_FALSE(writer.flush());

    Reader reader(file);
    reader.seek(0);
    for (const std::string& line : lines) {
        EXPECT_EQ(reader.read_line(), line);
    }
    EXPECT_EQ(reader.read_line(), std::nullopt);
    EXPECT_EQ(reader.position(), file.size());
    EXPECT_FALSE(reader.failed());

    // Offset 1 is the start of "short". A raw read stops at its limit, the next one goes on from
    // there, and the line end is kept, carriage return included.
    reader.seek(1);
    EXPECT_EQ(reader.read_raw_line(3), "sho");
    EXPECT_EQ(reader.read_raw_line(10), "rt\r\n");
}

TEST(Stream, AFailedWriteIsRememberedUntilTheFlush) {
    File file;
    // This device opens normally but refuses every write for lack of space.
    ASSERT_FALSE(file.open("/dev/full", OpenMode::update));
    Writer writer(file);
    writer.write("a");
    writer.write(std::string(100000, 'b'));
    EXPECT_EQ(writer.flush(), std::errc::no_space_on_device);
}

TEST(Replacement, TakesEffectOnlyAtCommitAndKeepsLinkAndPermissions) {
    const test::ScratchDirectory scratch;
    scratch.write("real", "old");
    fs::permissions(scratch.path("real"), fs::perms::owner_all);
    fs::create_symlink("real", scratch.path("link"));

    // The first round leaves the scope without a commit, so the new text is dropped; the second
    // commits it. The listing must show no leftover file either way.
    for (const bool commit : {false, true}) {
        {
            Replacement replacement;
            ASSERT_FALSE(replacement.open(scratch.path("link")));
            ASSERT_FALSE(replacement.file().write("new"));
            EXPECT_EQ(scratch.read("real"), "old");
            EXPECT_FALSE(commit && replacement.commit());
        }
        EXPECT_EQ(scratch.read("real"), commit ? "new" : "old");
        EXPECT_THAT(scratch.list(), ElementsAre("link", "real"));
    }
    EXPECT_TRUE(fs::is_symlink(scratch.path("link")));
    EXPECT_EQ(fs::status(scratch.path("real")).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(Replacement().open(scratch.path()));
    EXPECT_TRUE(Replacement().open(scratch.path("missing/file")));
}

TEST(Program, KeepsTheTextOfAClosedConsoleOutOfItsFiles) {
    const test::ScratchDirectory scratch;
    const auto body = [&] {
        File file;
        const bool failed = file.open(scratch.path("out"), OpenMode::create) || file.write("data");
        console_write("progress");
        return failed ? exit_failure : exit_success;
    };
    // With descriptor 1 closed, the next file opened would normally be given that number, and the
    // console text would land in "out" behind the data.
    const test::Outcome outcome = test::run_in_child([&] {
        ::close(STDOUT_FILENO);
        return run_program(body);
    });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(scratch.read("out"), "data");
}

// Handlers run in reverse order of registration, and one that calls `exit_program` itself does not
// keep the rest from running. Its failure replaces a status of 0 but not an earlier 3.
TEST(Program, RunsEveryExitHandlerAndKeepsTheFirstFailure) {
    for (const int status : {0, 3}) {
        const test::Outcome outcome = test::run_in_child([status]() -> int {
            at_exit([] { console_write("first"); });
            at_exit([] {
                console_write("second ");
                exit_program(exit_failure);
            });
            exit_program(status);
        });
        EXPECT_EQ(outcome.out, "second first");
        EXPECT_EQ(outcome.status, status == 0 ? 1 : 3);
    }
}

}  // namespace
}  // namespace mvx::platform
