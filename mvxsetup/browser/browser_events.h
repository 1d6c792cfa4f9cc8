/// The events and the information requests of the File Service window.
#pragma once

#include "mvxsetup/kit/event.h"

namespace mvx::mvxsetup {

namespace browser_events {
inline constexpr kit::EventCode ok = 6001;  ///< confirms the text it carries, else the selection
inline constexpr kit::EventCode cancel = 6002;  ///< closes the window

// The target gets the negative of one of these two, with the confirmed name; without one at Cancel.
inline constexpr kit::EventCode file_result = 6003;
inline constexpr kit::EventCode directory_result = 6004;

// Each of these carries a text.
inline constexpr kit::EventCode drive_picked = 6005;
inline constexpr kit::EventCode directory_picked = 6007;
inline constexpr kit::EventCode file_picked = 6008;
inline constexpr kit::EventCode filter_picked = 6009;
inline constexpr kit::EventCode text_entered = 6010;

inline constexpr kit::EventCode show_files_toggled = 6011;
}  // namespace browser_events

namespace browser_requests {
inline constexpr kit::Request show = 6001;
inline constexpr kit::Request set_target = 6002;        ///< takes an object
inline constexpr kit::Request set_result_event = 6003;  ///< takes one of the two results

// Each of these takes a text.
inline constexpr kit::Request change_filter = 6004;
inline constexpr kit::Request fill_filters = 6005;
inline constexpr kit::Request set_start_name = 6006;
inline constexpr kit::Request directories_caption = 6007;
inline constexpr kit::Request files_caption = 6008;
inline constexpr kit::Request drives_caption = 6009;
inline constexpr kit::Request show_files_caption = 6010;
inline constexpr kit::Request filter_caption = 6011;
inline constexpr kit::Request selection_caption = 6012;
inline constexpr kit::Request set_title = 6013;
inline constexpr kit::Request ok_caption = 6014;
inline constexpr kit::Request cancel_caption = 6015;

/// Takes a button that has no owner, and becomes its owner.
inline constexpr kit::Request add_quick_choice = 6016;
/// Deletes the button given, or all of them.
inline constexpr kit::Request remove_quick_choice = 6017;
}  // namespace browser_requests

}  // namespace mvx::mvxsetup
