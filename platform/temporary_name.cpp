#include "platform/temporary_name.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/host.h"
#include "platform/path.h"

namespace mvx::platform {

struct TemporaryName::Entry {
    std::string text;
    std::string host_name;  ///< absolute, since the current directory may change
    pid_t owner = 0;        ///< the process that is to remove the file; 0 for none
    Entry* next = nullptr;
};

namespace {

using Entry = TemporaryName::Entry;

constexpr std::array ending_signals{SIGINT, SIGTERM, SIGHUP, SIGPIPE};

/// Changed only under `HeldSignals`, so that the handler never finds it half made.
struct Registry {
    Entry* first = nullptr;
    pthread_t thread{};  ///< the one that changes it
};

// Not behind a function like other state: a signal handler must never be the one to construct it.
constinit Registry registry;

sigset_t ending_signal_set() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : ending_signals) {
        ::sigaddset(&set, signal);
    }
    return set;
}

/// Makes the ending signals wait for as long as it lives.
class HeldSignals {
public:
    HeldSignals() {
        const sigset_t held = ending_signal_set();
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

private:
    sigset_t before_{};
};

/// Links are not followed: a name is owned, and never what it may point to.
std::string absolute_host_path(std::string_view path) {
    const std::string name = host_path(path);
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return error ? name : absolute.string();
}

void remove_if_ours(const Entry& entry) {
    if (entry.owner == ::getpid()) {
        ::unlink(entry.host_name.c_str());
    }
}

[[noreturn]] void die_of(int signal) {
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, signal);
    std::signal(signal, SIG_DFL);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    ::_exit(signal_status_base + signal);  // the first process of a container survives the signal
}

/// Makes only calls that are safe in a handler, and allocates nothing.
void on_ending_signal(int signal) {
    // A thread of the window system can be handed the signal while ours is holding it back.
    if (::pthread_equal(::pthread_self(), registry.thread) == 0) {
        ::pthread_kill(registry.thread, signal);
        return;
    }
    for (const Entry* entry = registry.first; entry != nullptr; entry = entry->next) {
        remove_if_ours(*entry);
    }
    die_of(signal);
}

void catch_ending_signals() {
    registry.thread = ::pthread_self();
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    action.sa_mask = ending_signal_set();
    action.sa_flags = SA_RESTART;
    for (const int signal : ending_signals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

}  // namespace

std::error_code TemporaryName::create(File& file, std::string_view path, OpenMode mode) {
    entry_.reset();
    auto entry = std::make_unique<Entry>(
        Entry{std::string(path), absolute_host_path(path), ::getpid(), registry.first});
    const HeldSignals held;
    catch_ending_signals();
    if (const std::error_code error = file.open(path, mode)) {
        return error;
    }
    entry_.reset(entry.release());
    registry.first = entry_.get();
    return {};
}

std::error_code TemporaryName::keep_as(std::string_view target) {
    if (!entry_) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const HeldSignals held;
    if (std::rename(entry_->host_name.c_str(), host_path(target).c_str()) != 0) {
        return last_error();
    }
    entry_->owner = 0;
    entry_.reset();
    return {};
}

std::string_view TemporaryName::text() const { return entry_ ? entry_->text : std::string_view(); }

void TemporaryName::Remove::operator()(Entry* entry) const {
    const std::unique_ptr<Entry> removed(entry);
    const HeldSignals held;
    remove_if_ours(*entry);
    Entry** link = &registry.first;
    while (*link != entry) {
        link = &(*link)->next;
    }
    *link = entry->next;
}

}  // namespace mvx::platform
