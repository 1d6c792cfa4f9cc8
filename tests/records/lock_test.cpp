#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/file.h"
#include "platform/program.h"
#include "records/lock.h"
#include "tests/records/hurried_clock.h"
#include "tests/support/child.h"

namespace mvx::records {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class Lock : public testing::Test {
protected:
    void TearDown() override {
        lock_set_callback({});
        lock_set_wait_callback({});
    }

    void held_by_another() const { home.write("work/a.lck", std::string("1\0", 2)); }
    void make_newer(std::chrono::seconds by) const {
        std::filesystem::last_write_time(name, std::filesystem::last_write_time(name) + by);
    }

    test::Installation home;
    test::HurriedClock clock;
    const std::string name = home.path("work/a.lck");
};

TEST_F(Lock, HoldsTheProcessIdUntilReleased) {
    const Acquisition lock = lock_acquire(name);
    EXPECT_EQ(lock.result, LockResult::ok);
    EXPECT_EQ(home.read("work/a.lck"), std::to_string(platform::process_id()) + '\0');
    EXPECT_TRUE(lock_held(name, lock.time));
    EXPECT_FALSE(lock_held(name, 0));
    EXPECT_EQ(lock_verify_owner(name, platform::process_id()), lock.time);
    EXPECT_EQ(lock_verify_owner(name, 1), 0);
    // The owner's number is read after white space only.
    const std::string own = std::to_string(platform::process_id()) + '\0';
    for (const auto& [text, attempt] :
         {std::pair{" \t" + own, LockAttempt::ours}, {"\x01" + own, LockAttempt::taken}}) {
        home.write("work/a.lck", text);
        EXPECT_EQ(lock_try(name), attempt);
    }
    home.write("work/a.lck", own);

    EXPECT_EQ(lock_acquire(name).result, LockResult::ok);
    EXPECT_EQ(clock.slept, 0s);

    EXPECT_EQ(lock_release(name), LockResult::removed);
    EXPECT_FALSE(lock_held(name, lock.time));
    EXPECT_EQ(lock_release(name), LockResult::failed);
}

TEST_F(Lock, IsWaitedForUntilItsHolderReleasesIt) {
    held_by_another();
    EXPECT_EQ(lock_try(name), LockAttempt::taken);
    clock.meanwhile = [this] {
        if (clock.slept == 600ms) {
            home.remove("work/a.lck");
        }
    };
    EXPECT_EQ(lock_acquire(name).result, LockResult::ok);
    EXPECT_EQ(clock.slept, 600ms);
}

TEST_F(Lock, IsRemovedOnceUnchangedForTenSeconds) {
    held_by_another();
    clock.meanwhile = [this] {
        if (clock.slept == 7s) {
            make_newer(7s);
        }
    };
    const Acquisition lock = lock_acquire(name);
    EXPECT_EQ(lock.result, LockResult::removed);
    EXPECT_EQ(clock.slept, 17s + 200ms);
    EXPECT_TRUE(lock_owned(name, lock.time));
}

TEST_F(Lock, ADanglingLinkCountsAsALockLeftUnchanged) {
    // A faulty wait gives up in place of hanging.
    lock_set_callback([](std::string_view, int seconds) { return seconds >= 30; });
    fs::create_symlink("gone", name);
    const Acquisition lock = lock_acquire(name);
    EXPECT_EQ(lock.result, LockResult::removed);
    EXPECT_EQ(clock.slept, 10s + 200ms);
    EXPECT_TRUE(lock_owned(name, lock.time));

    // One in a directory that the waiter may not change ends the wait as a failure.
    home.make_directory("read_only");
    fs::create_symlink("gone", home.path("read_only/a.lck"));
    constexpr fs::perms read_and_search = fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(home.path(), read_and_search, fs::perm_options::add);
    fs::permissions(home.path("read_only"), read_and_search);
    const test::Outcome outcome = test::run_in_child([this] {
        constexpr uid_t nobody = 65534;
        if (::getuid() == 0 && ::setuid(nobody) != 0) {
            return -1;
        }
        return static_cast<int>(lock_acquire(home.path("read_only/a.lck")).result);
    });
    fs::permissions(home.path("read_only"), fs::perms::owner_all);
    EXPECT_EQ(outcome.status, static_cast<int>(LockResult::failed));
    EXPECT_TRUE(fs::is_symlink(home.path("read_only/a.lck")));
}

TEST_F(Lock, IsLostToAFileSixSecondsNewerOrOfAnotherOwner) {
    const std::time_t time = lock_acquire(name).time;
    make_newer(5s);
    EXPECT_TRUE(lock_held(name, time));
    make_newer(1s);
    EXPECT_FALSE(lock_held(name, time));
    held_by_another();
    EXPECT_FALSE(lock_owned(name, time));
}

TEST_F(Lock, IsLookedForInTheCurrentDirectoryWhenItsOwnIsGone) {
    const std::time_t time = lock_acquire("a.lck").time;
    EXPECT_FALSE(lock_held(home.path("job/a.lck"), time));
    EXPECT_TRUE(lock_held("gone\\a.lck", time));
    EXPECT_EQ(lock_release("gone/a.lck"), LockResult::removed);
}

TEST_F(Lock, FailsWhenItsFileCannotBeMadeWrittenOrRemoved) {
    EXPECT_EQ(lock_acquire("gone/a.lck").result, LockResult::failed);

    platform::set_write_fault([] { return true; });
    const Acquisition unwritten = lock_acquire(name);
    platform::set_write_fault({});
    EXPECT_EQ(unwritten.result, LockResult::failed);
    EXPECT_TRUE(unwritten.write_failed);
    EXPECT_FALSE(home.exists("work/a.lck"));

    home.write("work/a.lck/inside", "");
    EXPECT_EQ(lock_acquire(name).result, LockResult::failed);
    EXPECT_EQ(clock.slept, 10s);
}

TEST_F(Lock, CallsBackOnceASecondAndGivesUpWhenAsked) {
    held_by_another();
    std::vector<int> heard;
    lock_set_callback([&heard](std::string_view, int seconds) {
        heard.push_back(seconds);
        return seconds == 3;
    });
    EXPECT_EQ(lock_acquire(name).result, LockResult::given_up);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 3, -3));
}

TEST_F(Lock, WaitForRemovalRemovesTheFileAfterItsTimeOut) {
    EXPECT_EQ(lock_wait_removal(name, -1), LockResult::ok);
    held_by_another();
    std::vector<int> heard;
    lock_set_wait_callback([&heard](std::string_view, int seconds) {
        heard.push_back(seconds);
        return false;
    });
    EXPECT_EQ(lock_wait_removal(name, -1), LockResult::removed);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1));
    EXPECT_FALSE(home.exists("work/a.lck"));
}

TEST_F(Lock, ExplainsItselfWhenVerbose) {
    held_by_another();
    const test::Outcome outcome = test::run_in_child([] {
        lock_set_verbose(true);
        return static_cast<int>(lock_verify_owner("a.lck", 7) + lock_verify_owner("b.lck", 7));
    });
    EXPECT_EQ(outcome.out,
              "\nverif error : startpid = 7 , lockpid = 1\n\n\nstat error : nomfic = b.lck\n\n");
}

}  // namespace
}  // namespace mvx::records
