/// The parts of the File Service window, and their places.
#pragma once

#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/kit/window.h"

namespace mvx::mvxsetup {

inline constexpr kit::Region browser_region{17, 6, 88, 19};
inline constexpr kit::Region quick_choice_region{0, 141, 540, 20, kit::Unit::tenths};

/// The window owns them all. They are in the order in which the Tab key visits them.
struct BrowserParts {
    /// Builds the parts and the frame into `window`, and has each post its event.
    explicit BrowserParts(kit::Window& window);

    kit::Group& directories;
    kit::VerticalList& directory_list;
    kit::Prompt& drives_prompt;
    kit::ComboBox& drive_box;

    kit::Group& files;
    kit::VerticalList& file_list;
    kit::Button& show_files;
    kit::Prompt& filter_prompt;
    kit::ComboBox& filter_box;

    kit::Prompt& selection_prompt;
    kit::StringField& selection;
    kit::Button& ok;
    kit::Button& cancel;
};

/// A user function that posts `type` with the text of the object that was selected.
[[nodiscard]] kit::UserFunction posting_text(kit::EventCode type);

}  // namespace mvx::mvxsetup
