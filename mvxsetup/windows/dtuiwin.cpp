#include "mvxsetup/windows/dtuiwin.h"

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/state.h"
#include "mvxsetup/windows/zfns.h"
#include "platform/console.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

/// An object with this number is a note for whoever edits the data file, and is never shown.
constexpr int window_note = 65534;

/// Prints a failure, or ends the program with it, as the flags ask.
void report_load_failure(LoadFlags flags, std::string_view message) {
    if (flags.has(LoadFlag::warn | LoadFlag::fatal)) {
        platform::console_write(message);
    }
    if (flags.has(LoadFlag::fatal)) {
        platform::exit_program(platform::exit_failure);
    }
}

}  // namespace

std::string open_data_file(WindowFiles& windows, std::optional<std::string_view> path,
                           LoadFlags flags) {
    if (windows.data_file && (!path || *path == windows.data_file_path)) {
        return windows.data_file_path;
    }
    windows.data_file_path = path.value_or("");
    const kit::DataFile& file =
        windows.data_file.emplace(kit::DataFile::read(windows.data_file_path));
    if (!file.error().empty()) {
        if (flags.has(LoadFlag::warn | LoadFlag::fatal)) {
            platform::console_write_error(
                platform::concat(windows.data_file_path, ": ", file.error(), '\n'));
        }
        report_load_failure(
            flags, platform::concat(flags.has(LoadFlag::fatal) ? "Error" : "Warning",
                                    " - error finding file '", windows.data_file_path, "'\n"));
    }
    return windows.data_file_path;
}

DtuiWindow::DtuiWindow(SetupState& state, std::string_view window_name, std::string_view section,
                       LoadFlags load_flags)
    : state_(state), load_flags_(load_flags), own_section_(section) {
    DtuiWindow::load_window(window_name);
    DtuiWindow::set_sections();
    delete_object(*this, window_note);
}

DtuiWindow::DtuiWindow(SetupState& state, kit::Region region, std::string_view section,
                       LoadFlags load_flags)
    : Window(region), state_(state), load_flags_(load_flags), own_section_(section) {
    emplace<kit::Border>();
    emplace<kit::MaximizeButton>();
    emplace<kit::SystemButton>();
    emplace<kit::Title>();
    DtuiWindow::set_sections();
}

kit::EventCode DtuiWindow::event(const kit::Event& event) {
    const kit::EventCode result = Window::event(event);
    if (event.type == kit::events::shown) {
        event_hook();
    }
    return result;
}

void DtuiWindow::set_sections() {
    general_section_ = generic_section;
    errors_section_ = error_section;
    window_flags.set(kit::WindowFlag::independent_children);
    advanced_flags.set(kit::AdvancedFlag::kept);
    if (load_flags_.has(LoadFlag::centre)) {
        kit::window_manager().centre(*this);
    }
}

void DtuiWindow::close_window() {
    kit::event_manager().put({.type = kit::events::remove, .data = this});
    kit::event_manager().put({.type = kit::events::close, .data = this});
}

bool DtuiWindow::load_window(std::string_view window_name) {
    name = window_name;
    const WindowFiles& windows = state_.windows;
    if (windows.data_file && windows.data_file->error().empty()) {
        if (std::optional<kit::DataFile>& images = kit::application().image_storage; !images) {
            images = windows.data_file;
            owns_image_storage_ = true;
        }
        load(*windows.data_file);
    } else {
        status.set(kit::StatusFlag::read_error);
    }
    if (status.has(kit::StatusFlag::read_error)) {
        fail_loading();
        return false;
    }
    return true;
}

void DtuiWindow::fail_loading() {
    status.set(kit::StatusFlag::read_error);
    report_load_failure(
        load_flags_,
        platform::concat("Error loading: ", name, " from: ", state_.windows.data_file_path, '\n'));
}

std::string DtuiWindow::lookup_text(std::string_view key) const {
    for (const std::string* const section : {&own_section_, &general_section_}) {
        if (!section->empty()) {
            if (const auto text = state_.strings.lookup(*section, key, Fallback::none)) {
                return *text;
            }
        }
    }
    return state_.strings.text(errors_section_, key);
}

std::optional<Answer> DtuiWindow::report_error(std::optional<std::string_view> key,
                                               const Arguments& arguments, Answers buttons) const {
    return report(Report::error, error_title_key, key, arguments, buttons);
}

std::optional<Answer> DtuiWindow::report_warning(std::optional<std::string_view> key,
                                                 const Arguments& arguments,
                                                 Answers buttons) const {
    return report(Report::warning, warning_title_key, key, arguments, buttons);
}

std::optional<Answer> DtuiWindow::report(Report severity, std::string_view title_key,
                                         std::optional<std::string_view> key,
                                         const Arguments& arguments, Answers buttons) const {
    const std::string text = key ? format_report(lookup_text(*key), arguments)
                                 : "!! Internal error - null format given !!";
    ErrorSystem* const errors = state_.windows.errors;
    if (errors == nullptr) {
        platform::console_write(platform::concat("ErrorSystem: ", text, '\n'));
        return std::nullopt;
    }
    return errors->ReportError(severity, buttons, lookup_text(title_key), "%s", {text});
}

}  // namespace mvx::mvxsetup
