// zone.inf among other processes, deaths and failing disks.

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <list>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "platform/file.h"
#include "tests/records/hurried_clock.h"
#include "tests/records/zone/fixture.h"
#include "tests/support/child.h"
#include "tests/support/expectations.h"

namespace mvx::records {
namespace {

using test::text_body;

/// The real time, with short naps, so that waiters come back often and really collide.
class EagerClock : public platform::Clock {
    std::time_t now() override { return std::time(nullptr); }
    void sleep_for(std::chrono::milliseconds duration) override {
        // The division is in whole milliseconds: a nap of 1000 becomes 1, and one below 1000
        // becomes 0.
        std::this_thread::sleep_for(duration / 1000);
    }
};

class SharedZone : public test::ZoneTest {
protected:
    /// Another process breaks our lock, appends a job, and dies with a lock of its own.
    static void intrude() {
        const test::Outcome outcome = test::run_in_child([] {
            const test::HurriedClock clock;
            const bool done = zopen() == Status::ok && zputsu(append_record, "theirs").ok();
            // SIGKILL cannot be caught, so no cleanup runs and the lock file stays behind. An exit
            // status of 1 means instead that the open or the append failed.
            return done ? std::raise(SIGKILL) : 1;
        });
        ASSERT_EQ(outcome.status, 128 + SIGKILL);
    }
};

TEST_F(SharedZone, LosesNoRecordOfEightProcessesThatAppendAtOnce) {
    constexpr int appends = 50;
    Names expected;
    // A list does not move its elements when it grows, so the running children stay where they
    // were built.
    std::list<test::Child> writers;
    for (char writer = 'a'; writer < 'a' + 8; ++writer) {
        for (int i = 0; i < appends; ++i) {
            expected.push_back(writer + std::to_string(i));
        }
        writers.emplace_back([writer] {
            // Static, because set_clock is given just the address and the clock must outlive this
            // function.
            static EagerClock clock;
            platform::set_clock(&clock);
            int failures = 0;
            for (int i = 0; i < appends; ++i) {
                failures += zputsu(append_record, writer + std::to_string(i)).ok() ? 0 : 1;
            }
            return failures;
        });
    }
    for (test::Child& writer : writers) {
        EXPECT_EQ(writer.wait().status, 0);
    }
    // The order between processes is left open, but each of the 400 names must appear exactly
    // once.
    EXPECT_THAT(jobs(), testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(files(), Names{"zone.inf"});
}

TEST_F(SharedZone, KeepsEveryFinishedAppendOfAWriterKilledAtAnyWrite) {
    const test::HurriedClock clock;
    int killed_at = 1;
    for (;; ++killed_at) {
        ASSERT_TRUE(zdelid(0, whole_file_id).ok());
        home.write("job/finished", "");
        const test::Outcome outcome = test::run_in_child([&] {
            // The child counts down its own copy, so it dies at write number killed_at while the
            // parent's number stays for the next round.
            platform::set_write_fault([&] { return --killed_at == 0 && std::raise(SIGKILL) == 0; });
            const Status opened = zopen();
            for (const std::string finished : {"1", "12", "123"}) {
                if (zputsu(append_record, finished).ok()) {
                    home.write("job/finished", finished);
                }
            }
            return code(opened);
        });
        if (outcome.status != 128 + SIGKILL) {
            break;
        }
        Names expected{"1", "12", "123"};
        // The file holds as many characters as there were confirmed appends. With "12" in it, the
        // first two names are kept, and "next" must follow them directly, without a trace of the
        // append that was cut off.
        expected.resize(home.read("job/finished").size());
        expected.emplace_back("next");
        EXPECT_TRUE(zputsu(append_record, "next").ok()) << killed_at;
        EXPECT_EQ(jobs(), expected) << killed_at;
    }
    // The loop ends with the first child that outlives its writes, so this demands at least seven
    // rounds with a kill.
    EXPECT_GT(killed_at, 7);
}

TEST_F(SharedZone, DropsThePartOfARecordThatAKilledWriterLeft) {
    write(native.file({text_body(" SU", "a")}) + "\x04\x01\x64" + std::string(200, '?'));
    // The bytes after the last whole record are cut off before the append, which makes this record
    // 2.
    EXPECT_EQ(zputsu(append_record, "b").record, 2);
    EXPECT_EQ(read(), native.file({text_body(" SU", "a"), text_body(" SU", "b")}));
}

TEST_F(SharedZone, IsLeftAloneByAHolderThatLostItsLock) {
    ASSERT_EQ(zopen(), Status::ok);
    intrude();
    const std::string their_lock = read("zone.lck");
    // The lock now belongs to the other process, so closing must not remove it, nor undo the
    // record that process added.
    EXPECT_EQ(zclose(), Status::ok);
    EXPECT_EQ(read(), native.file({text_body(" SU", "theirs")}));
    EXPECT_EQ(read("zone.lck"), their_lock);
    EXPECT_NE(their_lock, "");
}

TEST_F(SharedZone, IsLockedAndReadAnewByAHolderThatLostItsLock) {
    const test::HurriedClock clock;
    ASSERT_EQ(zopen(), Status::ok);
    ASSERT_TRUE(zputsu(append_record, "ours").ok());
    intrude();
    // Record 2 was added behind our back. Had the holder trusted what it knew from before the
    // loss, it would have answered 2 instead of 3.
    EXPECT_EQ(zputsu(append_record, "ours again").record, 3);
    EXPECT_EQ(zclose(), Status::ok);
    EXPECT_EQ(jobs(), (Names{"ours", "theirs", "ours again"}));
    EXPECT_EQ(files(), Names{"zone.inf"});
}

TEST_F(SharedZone, KeepsWhatWasAddedWhileMemoryModeHadLostItsLock) {
    const test::HurriedClock clock;
    write(native.file({text_body(" SU", "ours")}));
    ASSERT_EQ(zmemon(), Status::ok);
    ASSERT_TRUE(zdelsu(all_records).ok());
    // Plays another process that took the lock and added a record. The delete covered the one
    // record loaded by zmemon, so the save may apply it to that record and must leave the new one.
    write(native.file({text_body(" SU", "ours"), text_body(" SU", "theirs")}));
    write("1", "zone.lck");
    EXPECT_EQ(zmemof(), Status::ok);
    EXPECT_EQ(jobs(), Names{"theirs"});
}

TEST_F(SharedZone, StaysSoundOnAFailingDiskAndReportsWhatItCouldNotStore) {
    for (const bool in_memory : {false, true}) {
        const int writes = test::fail_each_write({
            .prepare =
                [this] {
                    write(native.file({text_body(" SU", "a"), text_body(" SU", "b")}));
                },
            .body =
                [in_memory] {
                    Status status = in_memory ? zmemon() : Status::ok;
                    // The put is evaluated before first_failure is called, so the later steps run
                    // even after a failure, and the first bad status is kept.
                    status = first_failure(status, zputsu(1, "A").status);
                    status = first_failure(status, zdelsu(2).status);
                    status = first_failure(status, zputsu(append_record, "c").status);
                    return -code(first_failure(status, in_memory ? zmemof() : Status::ok));
                },
            .check =
                [&](const test::Outcome& outcome) {
                    EXPECT_EQ(files(), Names{"zone.inf"});
                    EXPECT_TRUE(zputsu(append_record, "next").ok());
                    std::string all;
                    for (const std::string& job : jobs()) {
                        all += job;
                    }
                    // One lost write may cost one change: "acnext" lacks the first put, "Abcnext"
                    // the delete and "Abnext"-like results more, but the record "next" must always
                    // be readable at the end.
                    EXPECT_THAT(all, testing::MatchesRegex("[aA]b?c?next"));
                    EXPECT_EQ(outcome.status, 26);
                },
        });
        EXPECT_GE(writes, 7);
    }
}

TEST_F(SharedZone, IsNotChangedWhenItsLockCannotBeWritten) {
    const std::string sound = native.file({text_body(" SU", "a")});
    write(sound);
    // Only the first write fails. A put that went on without its lock would succeed with the later
    // writes and change the file.
    platform::set_write_fault([writes = 0]() mutable { return ++writes == 1; });
    EXPECT_EQ(zputsu(1, "b").status, Status::write_error);
    platform::set_write_fault({});
    EXPECT_EQ(read(), sound);
}

TEST_F(SharedZone, IsReadWithoutALockWhereItIsReadOnly) {
    constexpr uid_t nobody = 65534;
    write(native.file({text_body(" SU", "a")}));
    ::chmod(home.path("job/zone/zone.inf").c_str(), 0444);
    ::chmod(home.path("job/zone").c_str(), 0555);
    test::expect_in_child([this] {
        // Entered while still the original user, and then named ".", so that the child need not
        // walk the path above it as another user.
        ASSERT_EQ(::chdir(home.path("job/zone").c_str()), 0);
        set_zone_directory(".");
        // Root is not bound by the permission bits, so the child gives up that identity. It cannot
        // get it back, which is why this runs in a child.
        ASSERT_TRUE(::geteuid() != 0 || ::setuid(nobody) == 0);
        EXPECT_EQ(jobs(), Names{"a"});
        EXPECT_EQ(zputsu(append_record, "b").status, Status::bad_request);
    });
    ::chmod(home.path("job/zone").c_str(), 0755);
}

long bytes_read_so_far() {
    std::string name;
    // Stays -1 if the file cannot be opened, since a failed stream leaves the number alone; the
    // caller then skips the test.
    long count = -1;
    std::ifstream("/proc/self/io") >> name >> count;
    return count;
}

TEST_F(SharedZone, FindsARecordInOneWalk) {
    Names bodies(2000, text_body(" PJ", "filler"));
    bodies.push_back(text_body(" SU", "wanted"));
    const std::string file = native.file(bodies);
    write(file);

    const long before = bytes_read_so_far();
    if (before <= 0) {
        GTEST_SKIP() << "this kernel does not count what a process reads";
    }
    EXPECT_EQ(zone_get_su(from_start, 80).record, 2001);
    // One walk reads about the size of the file. Starting over for each of the 2001 records would
    // read it about a thousand times.
    EXPECT_LT(bytes_read_so_far() - before, 3 * std::ssize(file));
}

}  // namespace
}  // namespace mvx::records
