/// Places and sizes. A cell is as wide as a digit and as high as a one-line control with its
/// spacing, so a layout in cells follows the user's font.
#pragma once

namespace mvx::kit {

enum class Unit { cells, tenths, pixels };

inline constexpr int tenths_per_cell = 10;

/// In pixels.
struct Point {
    int x = 0;
    int y = 0;
};

/// A rectangle in the client area of its object's parent, or on the screen for a window. A
/// window's pixels leave out the frame that the desktop draws. Row 0 of a group holds its caption.
struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 1;
    Unit unit = Unit::cells;

    bool operator==(const Region&) const = default;
};

}  // namespace mvx::kit
