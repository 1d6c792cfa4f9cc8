/*
 * Makes a file the lock: creating it is a step that only one process can win, and the process id
 * inside names the winner. lock_acquire repeats lock_try and, while another process holds the
 * file, follows its modification time to notice when it is abandoned. That time is also what the
 * caller keeps and hands to lock_held and lock_owned later, before lock_release removes the file.
 * The two callbacks and the verbose switch are shared by the whole process.
 */
#include "records/lock.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::records {
namespace {

constexpr std::chrono::milliseconds poll_interval{200};
constexpr int abandoned_after_seconds = 10;
constexpr int same_lock_within_seconds = 6;
constexpr std::size_t max_lock_text = 256;

struct Settings {
    bool verbose = false;
    LockCallback on_acquire;
    LockCallback on_wait;
};

Settings& settings() {
    static Settings instance;
    return instance;
}

template <typename... Pieces>
void diagnose(const Pieces&... pieces) {
    if (settings().verbose) {
        platform::console_write(platform::concat(pieces...));
    }
}

std::optional<std::time_t> modification_time(std::string_view name) {
    const std::optional<platform::FileInfo> info = platform::file_info(name);
    return info ? std::optional(info->modified) : std::nullopt;
}

/// The start of a lock file; nothing when it cannot be opened.
std::optional<std::string> lock_text(std::string_view name) {
    platform::File file;
    if (file.open(name, platform::OpenMode::read)) {
        return std::nullopt;
    }
    std::array<char, max_lock_text> text{};
    return std::string(text.data(), file.read(text).value_or(0));
}

// Gives 0 when the text does not start with a number, so an empty file never passes for this
// process's own.
std::int64_t owner_in(std::string_view text) {
    text = platform::skip_white_space(text);  // as "%lu" reads
    return platform::take_number<std::int64_t>(text).value_or(0);
}

std::optional<std::time_t> time_if_owned(std::string_view name, int process) {
    const std::optional<std::time_t> time = modification_time(name);
    if (!time) {
        diagnose("\nstat error : nomfic = ", name, "\n\n");
        return std::nullopt;
    }
    const std::optional<std::string> text = lock_text(name);
    if (!text) {
        diagnose("\nopen error : handle = -1 , nomfic = ", name, "\n\n");
    } else if (text->empty()) {
        diagnose("\nread error : nblu = 0\n\n");
    } else if (owner_in(*text) != process) {
        diagnose("\nverif error : startpid = ", process,
                 " , lockpid = ", text->substr(0, text->find('\0')), "\n\n");
    } else {
        return time;
    }
    return std::nullopt;
}

/// `name`, or its last component when its directory is not found.
std::string_view located(std::string_view name) {
    std::size_t separator = name.rfind('/');
    if (separator == name.npos) {
        separator = name.rfind('\\');
    }
    // With no directory "zone", "zone/a.lck" becomes "a.lck". While the directory exists the name
    // is kept, even if the file is gone.
    if (separator == name.npos || platform::exists(name) ||
        (separator > 0 && platform::exists(name.substr(0, separator)))) {
        return name;
    }
    return name.substr(separator + 1);
}

/// The time that a wait has lasted, and the callback that hears of it.
class Wait {
public:
    Wait(std::string_view name, const LockCallback& callback) : name_(name), callback_(callback) {}

    [[nodiscard]] std::time_t seconds() const { return platform::now() - start_; }
    void restart() { start_ = platform::now(); }

    /// Lets some time pass. False when the callback gives up instead.
    [[nodiscard]] bool pause() {
        // The callback is due only when the clock has moved on to another second since the last
        // pause, and not at the first one. Pauses at 100, 100, 101 and 101 seconds call it once,
        // at the third, although the lock is looked at about five times a second.
        const std::time_t now = platform::now();
        const bool due = last_pause_ != 0 && last_pause_ != now;
        last_pause_ = now;
        if (due && callback_ && callback_(name_, static_cast<int>(now - start_))) {
            return false;
        }
        platform::sleep_for(poll_interval);
        return true;
    }

    [[nodiscard]] LockResult end(LockResult result) const {
        if (callback_) {
            // `ok` is heard as 0, `removed` as -1, `failed` as -2 and `given_up` as -3. The
            // callback's answer no longer matters here.
            callback_(name_, -static_cast<int>(result));
        }
        return result;
    }

private:
    std::string_view name_;
    const LockCallback& callback_;
    std::time_t start_ = platform::now();
    std::time_t last_pause_ = 0;
};

/// Looks at another process's lock, whose time so far is in `lock`, and removes it if abandoned.
/// A file whose time cannot be read, such as a link to nothing, counts as unchanged: else it would
/// hold up every waiter for ever.
void watch_holder(std::string_view name, Wait& wait, Acquisition& lock) {
    if (const std::optional<std::time_t> time = modification_time(name)) {
        // A new time means that the file was written again or has another holder, so the ten
        // seconds start afresh. A time of 0 means that none has been seen yet.
        if (lock.time != 0 && lock.time != *time) {
            diagnose("[Lock ", name, "] ", lock.time, " -> ", *time, "\n");
            wait.restart();
        }
        lock.time = *time;
    }
    if (wait.seconds() < abandoned_after_seconds) {
        return;
    }
    diagnose("TIME OUT [Lock ", name, "] (", lock.time, " , ", lock.time, ")\n");
    // Only a file that has gone by itself meanwhile leaves the wait going on; a link is there
    // although nothing can be found through it.
    if (const std::error_code error = platform::remove_file(name); !error) {
        // `removed` still counts as ok, so lock_acquire goes on and tries to create the file
        // itself; another waiter may be faster.
        lock.result = LockResult::removed;
    } else if (error != std::errc::no_such_file_or_directory) {
        lock.result = LockResult::failed;
    }
}

}  // namespace

LockAttempt lock_try(std::string_view name) {
    platform::File file;
    if (const std::error_code error = file.open(name, platform::OpenMode::create_new)) {
        if (error != std::errc::file_exists) {
            return LockAttempt::impossible;
        }
        // A file that went away after the failed creation has no text and counts as taken, which
        // makes lock_acquire try again.
        const bool ours = owner_in(lock_text(name).value_or("")) == platform::process_id();
        return ours ? LockAttempt::ours : LockAttempt::taken;
    }
    // Closing is checked as well, since a write error may show only then.
    if (file.write(platform::concat(platform::process_id(), '\0')) || file.close()) {
        // A file that names no owner would hold up everybody, this process too. One that stays
        // is taken for abandoned ten seconds later.
        static_cast<void>(platform::remove_file(name));
        return LockAttempt::write_failed;
    }
    return LockAttempt::ours;
}

std::time_t lock_verify_owner(std::string_view name, int process) {
    return time_if_owned(name, process).value_or(0);
}

// Locks do not nest: a process that already owns the file gets it again at once, and a single
// lock_release ends both.
Acquisition lock_acquire(std::string_view name) {
    Wait wait(name, settings().on_acquire);
    Acquisition lock{LockResult::ok, modification_time(name).value_or(0)};
    while (lock.ok()) {
        const LockAttempt attempt = lock_try(name);
        lock.write_failed = attempt == LockAttempt::write_failed;
        if (attempt == LockAttempt::impossible || lock.write_failed) {
            lock.result = LockResult::failed;
        } else if (attempt == LockAttempt::taken) {
            watch_holder(name, wait, lock);
            if (lock.ok() && !wait.pause()) {
                lock.result = LockResult::given_up;
            }
        } else if (const auto time = time_if_owned(name, platform::process_id())) {
            // Reached only when the file read back from disk still names this process. Another
            // waiter may have removed or replaced it since lock_try, and then the loop makes
            // another attempt.
            lock.time = *time;
            break;
        }
    }
    lock.result = wait.end(lock.result);
    return lock;
}

bool lock_held(std::string_view name, std::time_t acquired) {
    const std::optional<std::time_t> time = modification_time(located(name));
    // For a lock acquired at 100, a file time of 105 still counts and 106 does not; an older time
    // counts too. An `acquired` of 0 stands for no lock and is never held.
    return acquired != 0 && time && *time - acquired < same_lock_within_seconds;
}

bool lock_owned(std::string_view name, std::time_t acquired) {
    return lock_held(name, acquired) && time_if_owned(located(name), platform::process_id());
}

LockResult lock_release(std::string_view name) {
    return platform::try_remove_file(located(name)) ? LockResult::removed : LockResult::failed;
}

LockResult lock_wait_removal(std::string_view name, int timeout) {
    Wait wait(name, settings().on_wait);
    LockResult result = LockResult::ok;
    while (platform::exists(name)) {
        // A timeout of 0 removes the file at the first look. The clock runs on after a removal, so
        // a file that is created again meanwhile goes at the next look.
        if (wait.seconds() >= (timeout < 0 ? abandoned_after_seconds : timeout)) {
            if (!platform::try_remove_file(name)) {
                return wait.end(LockResult::failed);
            }
            result = LockResult::removed;
        }
        if (!wait.pause()) {
            return wait.end(LockResult::given_up);
        }
    }
    return wait.end(result);
}

// An empty callback switches the calls off.
void lock_set_callback(LockCallback callback) { settings().on_acquire = std::move(callback); }
void lock_set_wait_callback(LockCallback callback) { settings().on_wait = std::move(callback); }
void lock_set_verbose(bool verbose) { settings().verbose = verbose; }

}  // namespace mvx::records
