/// A clock for tests that wait for locks.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>

#include "platform/clock.h"

namespace mvx::test {

/// While one exists, sleeping takes no time and moves the clock on.
class HurriedClock : public platform::Clock {
public:
    HurriedClock() { platform::set_clock(this); }
    ~HurriedClock() override { platform::set_clock(nullptr); }

    std::time_t now() override { return start_ + slept.count() / 1000; }
    void sleep_for(std::chrono::milliseconds duration) override {
        slept += duration;
        if (meanwhile) {
            meanwhile();
        }
    }

    std::chrono::milliseconds slept{0};
    std::function<void()> meanwhile;  ///< runs after each sleep

private:
    std::time_t start_ = std::time(nullptr);
};

}  // namespace mvx::test
