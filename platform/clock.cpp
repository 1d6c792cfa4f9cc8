#include "platform/clock.h"

#include <thread>

namespace mvx::platform {
namespace {

Clock*& replacement() {
    static Clock* instance = nullptr;
    return instance;
}

}  // namespace

std::time_t now() { return replacement() != nullptr ? replacement()->now() : std::time(nullptr); }

std::tm local_time() {
    const std::time_t time = now();
    std::tm fields{};
    ::localtime_r(&time, &fields);
    return fields;
}

void sleep_for(std::chrono::milliseconds duration) {
    if (replacement() != nullptr) {
        replacement()->sleep_for(duration);
    } else {
        std::this_thread::sleep_for(duration);
    }
}

void set_clock(Clock* clock) { replacement() = clock; }

}  // namespace mvx::platform
