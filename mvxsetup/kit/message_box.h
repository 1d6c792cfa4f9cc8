/// A modal box with a text, an icon and a row of buttons, sized to fit them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/kit/window.h"

namespace mvx::kit {

struct BoxButton {
    std::string text;
    EventCode event = events::first_answer;
    bool cancels = false;  ///< Escape presses it
};

class MessageBox : public ModalWindow {
public:
    /// `icon` is one of `icons`, or empty; it is left out until the image storage is open. The
    /// first button is the default.
    MessageBox(std::string_view title, std::string_view text, std::string_view icon,
               const std::vector<BoxButton>& buttons);
};

/// The kit's own way to report an error: a message box with one button.
class ErrorSystem {
public:
    void report(std::string_view title, std::string_view text, std::string_view ok = "OK") const;
};

}  // namespace mvx::kit
