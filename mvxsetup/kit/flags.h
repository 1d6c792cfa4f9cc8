/// The flags of the kit's objects. Each enumeration has a set type: `Flag::a | Flag::b`.
#pragma once

#include <cstdint>

namespace mvx::kit {

template <typename Flag>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(Flag flag) : bits_(static_cast<std::uint16_t>(flag)) {}

    /// True when any of `flags` is set.
    [[nodiscard]] constexpr bool has(Flags flags) const { return (bits_ & flags.bits_) != 0; }
    [[nodiscard]] constexpr std::uint16_t bits() const { return bits_; }

    constexpr void set(Flags flags, bool on = true) {
        bits_ = static_cast<std::uint16_t>(on ? bits_ | flags.bits_ : bits_ & ~flags.bits_);
    }
    constexpr void clear(Flags flags) { set(flags, false); }

    [[nodiscard]] constexpr Flags operator|(Flags other) const {
        other.set(*this);
        return other;
    }
    constexpr bool operator==(const Flags&) const = default;

private:
    std::uint16_t bits_ = 0;
};

enum class ObjectFlag : std::uint16_t {
    centred = 0x1,           ///< the text; without this or the next it is left-aligned
    right_aligned = 0x2,     ///< a text that is too long then loses its start, not its end
    view_only = 0x10,        ///< the text cannot be edited
    keeps_text = 0x20,       ///< the text is never translated
    fills_parent = 0x200,    ///< the region is ignored
    non_selectable = 0x400,  ///< greyed out
};

enum class AdvancedFlag : std::uint16_t {
    no_focus = 0x2,     ///< the keyboard never reaches the object
    kept = 0x10,        ///< closing the window never deletes it
    fixed_size = 0x40,  ///< the user cannot resize the window
    pop_up = 0x80,      ///< a window without frame or margin, which a click elsewhere closes
    modal = 0x100,      ///< the windows behind take no input
    dialog = 0x8000,    ///< a message, which lays out its own margins
};

/// How a container treats its children.
enum class WindowFlag : std::uint16_t {
    one_column = 0x1,
    independent_children = 0x2,  ///< selecting one child leaves the others as they are
    pictured_entries = 0x4,
};

enum class StatusFlag : std::uint16_t {
    current = 0x2,         ///< the current child of its parent; kept up by the parent
    selected = 0x8,        ///< a button that is down or checked
    read_error = 0x200,    ///< could not be built from the data file
    owner_drawn = 0x1000,  ///< `Object::draw` runs whenever it is shown or redisplayed
};

enum class ButtonFlag : std::uint16_t {
    momentary = 0x1,        ///< a press leaves `StatusFlag::selected` alone
    default_button = 0x2,   ///< Enter presses it, unless the object in focus uses that key
    cancel_button = 0x4,    ///< Escape presses it
    double_click = 0x10,    ///< tells a double click from a second press
    fit_height = 0x20,      ///< as tall as its picture needs, as every push button is
    flat = 0x40,            ///< drawn without a bevel
    check_box = 0x80,       ///< a press toggles it
    radio = 0x100,          ///< a press selects it; the program clears the others
    posts_value = 0x200,    ///< a press posts its value as an event
    shared_bitmap = 0x400,  ///< its picture comes from elsewhere; the button keeps a copy
};

using ObjectFlags = Flags<ObjectFlag>;
using AdvancedFlags = Flags<AdvancedFlag>;
using WindowFlags = Flags<WindowFlag>;
using StatusFlags = Flags<StatusFlag>;
using ButtonFlags = Flags<ButtonFlag>;

constexpr ObjectFlags operator|(ObjectFlag a, ObjectFlag b) { return ObjectFlags(a) | b; }
constexpr AdvancedFlags operator|(AdvancedFlag a, AdvancedFlag b) { return AdvancedFlags(a) | b; }
constexpr WindowFlags operator|(WindowFlag a, WindowFlag b) { return WindowFlags(a) | b; }
constexpr StatusFlags operator|(StatusFlag a, StatusFlag b) { return StatusFlags(a) | b; }
constexpr ButtonFlags operator|(ButtonFlag a, ButtonFlag b) { return ButtonFlags(a) | b; }

}  // namespace mvx::kit
