#include "mvxsetup/windows/dtuidlg.h"

#include "mvxsetup/kit/application.h"
#include "mvxsetup/windows/zfns.h"

namespace mvx::mvxsetup {
namespace {

/// An object with this number is a note for whoever edits the data file, and is never shown.
constexpr int dialog_note = 65532;

}  // namespace

DtuiDialog::DtuiDialog(SetupState& state, std::string_view window_name, std::string_view section,
                       LoadFlags load_flags)
    : DtuiWindow(state, window_name, section, load_flags) {
    advanced_flags.set(kit::AdvancedFlag::modal | kit::AdvancedFlag::fixed_size);
    const auto wire = [this](std::string_view key, kit::EventCode posted) {
        wire_named_button(*this, key, lookup_text(key), posted);
    };
    wire("BTN_OK", dialog_events::ok);
    wire("BTN_CANCEL", dialog_events::cancel);
    wire("BTN_HELP", dialog_events::help);
    delete_object(*this, dialog_note);
}

kit::EventCode DtuiDialog::event(const kit::Event& event) {
    switch (event.type) {
    case dialog_events::ok:
        on_ok();
        return event.type;
    case dialog_events::cancel:
        on_cancel();
        return event.type;
    case dialog_events::help:
        on_help();
        return event.type;
    default:
        return DtuiWindow::event(event);
    }
}

void DtuiDialog::on_help() {
    if (const auto& show_help = kit::application().help_system) {
        show_help(help_context);
    }
}

}  // namespace mvx::mvxsetup
