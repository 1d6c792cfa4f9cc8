#include "mvxsetup/kit/event_manager.h"

#include <chrono>
#include <utility>

#include "mvxsetup/kit/display.h"

namespace mvx::kit {

void EventManager::put(Event event) { queue_.push_back(std::move(event)); }
void EventManager::put_front(Event event) { queue_.push_front(std::move(event)); }

Event EventManager::wait() {
    for (;;) {
        if (std::optional<Event> event = poll()) {
            return std::move(*event);
        }
        if (on_idle) {
            on_idle();
        } else {
            display_.wait();
        }
    }
}

std::optional<Event> EventManager::poll() {
    if (queue_.empty()) {
        display_.exchange();
    }
    if (queue_.empty()) {
        return std::nullopt;
    }
    Event event = std::move(queue_.front());
    queue_.pop_front();
    return event;
}

void EventManager::forget(const Object& object) {
    std::erase_if(queue_, [&](const Event& event) { return object_of(event.data) == &object; });
}

std::int64_t clock_ticks() {
    using Ticks = std::chrono::duration<std::int64_t, std::centi>;
    return std::chrono::floor<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace mvx::kit
