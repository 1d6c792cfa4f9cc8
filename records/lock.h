/// Lock files that keep processes apart while they update a shared work-zone file.
///
/// Whoever creates the file owns the lock, and writes its process id into it. A file that a waiter
/// has seen unchanged for ten seconds counts as abandoned, so a lock is for short accesses only.
#pragma once

#include <ctime>
#include <functional>
#include <string_view>

namespace mvx::records {

enum class LockAttempt {
    ours = 0,
    taken = -1,
    impossible = -2,    ///< the file cannot be created
    write_failed = -3,  ///< it was created, could not be written or closed, and is gone again
};

/// Every result is looked at, or dropped by a `static_cast<void>` that gives its reason.
enum class [[nodiscard]] LockResult : int;

enum class LockResult : int {
    ok = 0,        ///< acquired, or the file went away by itself
    removed = 1,   ///< the same after removing the file
    failed = 2,    ///< the file could not be created, written or removed
    given_up = 3,  ///< a callback asked for it
};

struct Acquisition {
    LockResult result = LockResult::failed;
    std::time_t time = 0;       ///< the lock file's, which `lock_held` needs later
    bool write_failed = false;  ///< the reason for `LockResult::failed` is a failing disk

    [[nodiscard]] bool ok() const {
        return result == LockResult::ok || result == LockResult::removed;
    }
};

/// One attempt. A file that holds this process's id is ours already.
[[nodiscard]] LockAttempt lock_try(std::string_view name);

/// The time of the lock file when it holds `process`, else 0.
[[nodiscard]] std::time_t lock_verify_owner(std::string_view name, int process);

/// Waits until this process owns `name`, removing a lock left unchanged for ten seconds.
[[nodiscard]] Acquisition lock_acquire(std::string_view name);

// When the directory in `name` is not found, the next three take the file to be in the current
// one: the process may have moved into the zone since it locked it.

/// True when the lock file is there and less than six seconds newer than `acquired`.
[[nodiscard]] bool lock_held(std::string_view name, std::time_t acquired);

/// `lock_held`, and the file still holds this process's id.
[[nodiscard]] bool lock_owned(std::string_view name, std::time_t acquired);

/// Removes the lock file, whoever owns it: `LockResult::removed` or `LockResult::failed`.
LockResult lock_release(std::string_view name);

/// Waits until the file goes away, and removes it after `timeout` seconds (ten when negative).
[[nodiscard]] LockResult lock_wait_removal(std::string_view name, int timeout);

/// Hears once a second how long a wait has lasted, and answers true to give it up. At the end it
/// hears the negated result in place of the seconds.
using LockCallback = std::function<bool(std::string_view name, int seconds)>;

void lock_set_callback(LockCallback callback);       ///< for `lock_acquire`
void lock_set_wait_callback(LockCallback callback);  ///< for `lock_wait_removal`

/// Prints what happens to locks on standard output.
void lock_set_verbose(bool verbose);

}  // namespace mvx::records
