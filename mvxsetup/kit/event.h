/// Events and information requests: the two ways in which objects talk to each other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "mvxsetup/kit/flags.h"

namespace mvx::kit {

class Object;

/// The type of an event, and the result of handling one. The program adds its own numbers.
using EventCode = int;

namespace events {
inline constexpr EventCode no_answer = 0;    ///< a result that neither accepts nor refuses
inline constexpr EventCode refused = -1;     ///< a result
inline constexpr EventCode none = -2;        ///< no event; as a result, nobody handled it
inline constexpr EventCode no_window = -3;   ///< the manager's result once no window is left
inline constexpr EventCode accepted = -7;    ///< a result
inline constexpr EventCode shown = -10;      ///< to a window that was added to the manager
inline constexpr EventCode close = -11;      ///< to the manager: close the window carried, if any
inline constexpr EventCode redisplay = -17;  ///< to any object
inline constexpr EventCode removed = -20;    ///< to a window that was taken out of the manager
inline constexpr EventCode remove = -400;    ///< to the manager: take out the window carried
inline constexpr EventCode exit = 1000;      ///< to the manager: end the event loop
inline constexpr EventCode help = 1009;

// What the user does. Each carries the object that it was done to, and goes straight to it.
inline constexpr EventCode select = 1002;  ///< a press, a picked entry, or Enter in a string field
inline constexpr EventCode double_click = 1012;
inline constexpr EventCode close_request = 1020;  ///< the frame's close button, or Escape

// The range of the events that end the loop of a `ModalWindow`.
inline constexpr EventCode first_answer = -2999;
inline constexpr EventCode last_answer = -2000;
}  // namespace events

/// An information request. The program adds its own numbers.
using Request = int;

namespace requests {
inline constexpr Request refresh_flags = 6;
inline constexpr Request refresh_status = 7;
inline constexpr Request get_text = 11;            ///< answers a `std::string`
inline constexpr Request set_text = 12;            ///< takes a `std::string`
inline constexpr Request set_bitmap_width = 501;   ///< to a button; takes an `int`
inline constexpr Request set_bitmap_height = 503;  ///< to a button; takes an `int`
inline constexpr Request set_bitmap_pixels = 505;  ///< to a button; takes `Pixels`
}  // namespace requests

using Pixels = std::span<const std::uint8_t>;

/// What an event or a request carries: nothing, or one thing.
using Data = std::variant<std::monostate, Object*, std::string, int, Pixels>;

/// Each gives null or nothing when `data` holds something else.
[[nodiscard]] Object* object_of(const Data& data);
[[nodiscard]] std::optional<std::string> text_of(const Data& data);
[[nodiscard]] std::optional<int> number_of(const Data& data);

enum class Key : std::uint16_t { shift = 0x4, control = 0x8 };

struct Event {
    EventCode type = events::none;
    Data data;
    int raw_code = 0;
    Flags<Key> keys;  ///< held down during a select or a double click
};

}  // namespace mvx::kit
