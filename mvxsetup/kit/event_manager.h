/// The event queue.
///
/// The toolkit under the kit only ever adds to this queue. Every handler runs from the kit's own
/// loops, so it may open a modal window, delete objects or end the program with an exception.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "mvxsetup/kit/event.h"

namespace mvx::kit {

class Display;

class EventManager {
public:
    explicit EventManager(Display& display) : display_(display) {}

    /// Adds an event at the end of the queue, or at its front.
    void put(Event event);
    void put_front(Event event);

    /// The next event. With an empty queue both bring the screen up to date and ask it for input;
    /// `wait` does so until there is some.
    [[nodiscard]] Event wait();
    [[nodiscard]] std::optional<Event> poll();

    /// Drops the events that carry `object`.
    void forget(const Object& object);

    /// When set, `wait` calls this instead of blocking, so that a test can play the user.
    std::function<void()> on_idle;

private:
    Display& display_;
    std::deque<Event> queue_;
};

/// The kit's clock, in hundredths of a second from an arbitrary start.
[[nodiscard]] std::int64_t clock_ticks();

}  // namespace mvx::kit
