/// The screen: its measures, and the connection to the toolkit that draws the objects.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "mvxsetup/kit/region.h"

namespace mvx::kit {

enum class Font { proportional, fixed_pitch };

/// In pixels.
struct Metrics {
    int cell_width = 0;
    int cell_height = 0;
    int space_above = 0;  ///< between the top of a cell and the control in it
    int space_below = 0;
};

class Display {
public:
    /// Without a screen to connect to, this says so and ends the process with status 1.
    explicit Display(std::string_view program);
    ~Display();

    [[nodiscard]] const Metrics& metrics() const { return metrics_; }
    [[nodiscard]] Region to_pixels(const Region& region) const;

    /// The pixels that windows may use on the screen of the front window, or else on the main one.
    [[nodiscard]] Region screen() const;

    /// The width in pixels of one line of UTF-8 text.
    [[nodiscard]] int text_width(std::string_view text, int font_number = 0) const;

    /// How many lines a text field of `width` pixels makes of one line.
    [[nodiscard]] int wrapped_lines(std::string_view text, int width) const;

    /// Brings the screen up to date with the objects, and queues what the user has done.
    void exchange();
    /// Blocks until something may have happened.
    void wait();

    /// By number. Objects are drawn in font 0.
    std::array<Font, 4> fonts{};

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
    Metrics metrics_;
};

/// Shows the wait cursor while it exists, except over a modal loop that waits for the user.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();
};

}  // namespace mvx::kit
