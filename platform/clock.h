/// The time of day, and waiting.
#pragma once

#include <chrono>
#include <ctime>

namespace mvx::platform {

/// Whole seconds, on the scale of `FileInfo::modified`.
[[nodiscard]] std::time_t now();

/// `now` in the local time zone.
[[nodiscard]] std::tm local_time();

void sleep_for(std::chrono::milliseconds duration);

/// What `now` and `sleep_for` ask, so that a test can make time pass without waiting for it.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::time_t now() = 0;
    virtual void sleep_for(std::chrono::milliseconds duration) = 0;
};

/// Puts `clock`, which stays the caller's, in the place of the host's. Null restores the host's.
void set_clock(Clock* clock);

}  // namespace mvx::platform
