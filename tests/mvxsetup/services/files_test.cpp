/*
 * Runs the file services against a real directory tree and compares both the returned status and
 * what is left on the disk. Each test gets a fresh `home`, fills it, calls the services with
 * relative names and then lists or reads the result. The last test moves a file between two
 * devices and makes its writes fail, to show that neither the source nor an old target is lost.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "mvxsetup/services/files.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Files : public ::testing::Test {
protected:
    /// Longer than a block of the copy.
    const std::string contents = std::string(100'000, 'a') + "end";
    // Relative names in the tests resolve in its `work` directory, so "work/file" here is "file"
    // to the services.
    test::Installation home;
};

TEST_F(Files, DirectoriesAreTestedAndMadeOneLevelAtATime) {
    home.write("work/file", "");
    EXPECT_EQ(directory_test("c:"), FileStatus::ok);
    EXPECT_EQ(directory_test("\\"), FileStatus::ok);
    EXPECT_EQ(directory_test("file"), FileStatus::failed);
    EXPECT_EQ(directory_test(""), FileStatus::failed);
    EXPECT_EQ(directory_test(std::string(611, 'x')), FileStatus::bad_name);
    EXPECT_EQ(file_test("."), FileStatus::failed);

    // The parent `a` does not exist yet, and one call makes a single level.
    EXPECT_EQ(make_directory_checked("a\\b"), FileStatus::not_created);
    // Nothing of the trial stays behind: `trial` is missing from the listing below.
    EXPECT_EQ(test_create_directory(".\\trial\\"), FileStatus::ok);
    EXPECT_EQ(make_directory_checked("a\\"), FileStatus::ok);
    EXPECT_EQ(test_create_directory("a"), FileStatus::not_created);
    EXPECT_THAT(home.list("work"), ElementsAre("a", "file"));

    // A name that does not exist and a name that is no directory give different codes.
    EXPECT_EQ(change_directory("missing"), FileStatus::bad_name);
    EXPECT_EQ(change_directory("file"), FileStatus::bad_directory);
    EXPECT_EQ(change_directory("a\\"), FileStatus::ok);
    EXPECT_EQ(current_directory_slash(), "c:" + home.normalised("work/a") + '\\');
}

TEST_F(Files, AnEmptyDirectoryHasNoEntries) {
    EXPECT_FALSE(directory_has_entries(std::nullopt).has_entries);
    EXPECT_EQ(directory_has_entries("missing").status, FileStatus::failed);
    home.write("work/README", "");
    EXPECT_TRUE(directory_has_entries(std::nullopt).has_entries);
}

TEST_F(Files, OnlyWhatWasNamedIsDeleted) {
    for (const char* name : {"work/d/a.TMP", "work/d/b.tmp", "work/d/c.dat", "work/ d/e.dat"}) {
        home.write(name, "");
    }
    // The pattern ignores case, so a.TMP goes as well as b.tmp.
    delete_files("d/*.tmp");
    // The leading blank is part of the name. The directory " d" goes together with its file, while
    // "d" stays.
    EXPECT_EQ(remove_directory(" d\\"), FileStatus::ok);
    EXPECT_EQ(remove_directory(""), FileStatus::failed);
    EXPECT_THAT(home.list("work"), ElementsAre("d"));
    EXPECT_THAT(home.list("work/d"), ElementsAre("c.dat"));
}

TEST_F(Files, TheOwnersWriteBitDecidesWhetherAFileIsWritable) {
    home.write("work/file", "");
    for (const unsigned mode : {0U, owner_may_write}) {
        struct stat status {};
        EXPECT_EQ(set_file_writable("file", mode), FileStatus::ok);
        ASSERT_EQ(::stat("file", &status), 0);
        // The comparison works because `owner_may_write` has the same value as the bit S_IWUSR.
        EXPECT_EQ(status.st_mode & S_IWUSR, mode);
    }
    EXPECT_EQ(set_file_writable("missing", 0), FileStatus::bad_name);
}

TEST_F(Files, ACopyNeedsASourceAndAnotherFileAsItsTarget) {
    home.write("work/a", contents);
    EXPECT_EQ(copy_file("a", "b"), FileStatus::ok);
    // This is the source itself, spelled in another case and with a prefix. Opening it as the
    // target would empty the file, so the copy must be refused first.
    EXPECT_EQ(copy_file("a", ".\\A"), FileStatus::bad_target);
    EXPECT_EQ(copy_file("a", "missing\\b"), FileStatus::bad_target);
    EXPECT_EQ(copy_file(".", "b"), FileStatus::bad_source);
    // A move that fails leaves its source in place; `a` is still listed below. The next move
    // succeeds, so `b` is gone and `c` has its contents.
    EXPECT_EQ(move_or_copy("a", "missing\\b"), FileStatus::bad_target);
    EXPECT_EQ(move_or_copy("b", "c"), FileStatus::ok);
    EXPECT_THAT(home.list("work"), ElementsAre("a", "c"));
    EXPECT_EQ(home.read("work/a"), contents);
    EXPECT_EQ(home.read("work/c"), contents);
}

TEST_F(Files, ARangeIncludesBothEnds) {
    home.write("work/a", "0123456789abcdefghijklm");
    platform::File input = open_stream("a", platform::OpenMode::read).value();
    platform::File output = open_stream("b", platform::OpenMode::create).value();
    // Offsets count from 0 and both ends are copied: 10 to 19 are the ten characters "abcdefghij".
    // From 21 to the end leaves "lm", which skips the k at 20.
    EXPECT_EQ(copy_range(&input, &output, 10, 19), FileStatus::ok);
    EXPECT_EQ(write_newline(&output), FileStatus::ok);
    EXPECT_EQ(copy_range(&input, &output, 21, end_of_file), FileStatus::ok);
    // The output is still open here, so the bytes must already have reached the file.
    EXPECT_EQ(home.read("work/b"), "abcdefghij\nlm");

    EXPECT_EQ(copy_range(&input, &output, 5, 4), FileStatus::failed);
    EXPECT_EQ(copy_range(nullptr, nullptr, 0, 1), FileStatus::bad_source);
    EXPECT_EQ(copy_range(&output, &input, 0, 1), FileStatus::bad_target);
    EXPECT_EQ(write_text(nullptr, "x"), FileStatus::bad_name);
}

TEST_F(Files, AMoveBetweenDevicesKeepsTheSourceUntilItsCopyIsWhole) {
    // The process id keeps test runs that go on at the same time apart.
    const std::string source = "/dev/shm/mvx-move-" + std::to_string(::getpid());
    home.write("work/a", contents);
    // Making a hard link is the probe: it fails with EXDEV just when the two places are on
    // different devices. `errno` is read last, after the link has failed.
    if (::access("/dev/shm", W_OK) != 0 || ::link("a", source.c_str()) == 0 || errno != EXDEV) {
        ::unlink(source.c_str());
        GTEST_SKIP() << "no second device to move from";
    }
    const int writes = test::fail_each_write({
        .prepare =
            [&] {
                // The source may be left over from the round before, so it is overwritten.
                std::filesystem::copy_file("a", source,
                                           std::filesystem::copy_options::overwrite_existing);
                home.write("job/target", "old");
            },
        .body = [&] { return static_cast<int>(move_or_copy(source, home.path("job/target"))); },
        .check =
            [&](const test::Outcome& outcome) {
                // The body returns the status of the move as the exit status of the child.
                EXPECT_EQ(outcome.status, 16);
                EXPECT_THAT(outcome.err, IsEmpty());
                EXPECT_EQ(test::read_file(source), contents);
                // The old target must survive a failed write, so the copy may not be written
                // straight over it.
                EXPECT_EQ(home.read("job/target"), "old");
            },
    });
    // The contents are longer than one block, so a failure is also tried after part of the copy
    // has been written.
    EXPECT_GE(writes, 2);
    EXPECT_EQ(home.read("job/target"), contents);
    // `remove` returns false when there was nothing to remove, which shows that the finished move
    // took the source away.
    EXPECT_FALSE(std::filesystem::remove(source));
}

}  // namespace
}  // namespace mvx::mvxsetup
