/// A window from the data file with OK, Cancel and Help buttons, as far as it has them.
#pragma once

#include <string_view>

#include "mvxsetup/windows/dtuiwin.h"

namespace mvx::mvxsetup {

namespace dialog_events {
inline constexpr kit::EventCode ok = 10001;
inline constexpr kit::EventCode cancel = 10002;
inline constexpr kit::EventCode help = 10003;
}  // namespace dialog_events

class DtuiDialog : public DtuiWindow {
public:
    DtuiDialog(SetupState& state, std::string_view window_name, std::string_view section,
               LoadFlags load_flags);

    kit::EventCode event(const kit::Event& event) override;

    virtual void on_ok() { close_window(); }
    virtual void on_cancel() { close_window(); }
    virtual void on_help();
};

}  // namespace mvx::mvxsetup
