#include "mvxsetup/startup.h"

#include <memory>
#include <utility>

#include "core/environ.h"
#include "core/forfile.h"
#include "mvxsetup/controls/window_manager.h"
#include "mvxsetup/services/files.h"
#include "mvxsetup/state.h"
#include "mvxsetup/windows/setup_window.h"
#include "mvxsetup/windows/zfns.h"
#include "mvxsetup/zdsetup.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using platform::concat;

constexpr std::string_view data_file_name = "zdsetup.dat";
constexpr std::string_view string_file_base = "setupstr";
constexpr std::string_view default_language = "ang";
constexpr std::string_view log_file_name = "setup.log";

/// While one exists, reports appear in message boxes.
class ReportsOnScreen {
public:
    ReportsOnScreen(SetupState& state, kit::WindowManager& manager) : state_(state) {
        state.errors.set_window_manager(&manager);
        state.windows.errors = &state.errors;
    }
    ReportsOnScreen(const ReportsOnScreen&) = delete;
    ReportsOnScreen& operator=(const ReportsOnScreen&) = delete;
    ~ReportsOnScreen() {
        state_.windows.errors = nullptr;
        state_.errors.set_window_manager(nullptr);
    }

private:
    SetupState& state_;
};

std::string log_path() {
    const std::optional<std::string> home = platform::get_environment("HOME");
    return home ? concat(*home, platform::separator, log_file_name) : std::string(log_file_name);
}

/// Returns whether this is the first run.
bool follow_options(const std::vector<std::string>& arguments) {
    bool first_run = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "-z" && i + 1 < arguments.size()) {
            change_directory(arguments[++i]);
        } else if (arguments[i] == "-install") {
            first_run = true;
        }
    }
    return first_run;
}

/// A relative MVXHOME is made absolute. It would name another place from inside, and the
/// directories that are built on it are saved for programs that start elsewhere.
void enter_home() {
    const std::optional<std::string> home = core::get_variable("MVXHOME");
    if (home && change_directory(*home) == FileStatus::ok &&
        !platform::host_path(*home).starts_with('/')) {
        platform::set_environment("MVXHOME", platform::host_path(platform::current_directory()));
    }
}

// These reports come before any text is loaded, and so are in English.
void load_strings(StringTable& strings, ErrorSystem& errors) {
    const std::string default_file = concat(string_file_base, '.', default_language);
    const std::string language = core::get_variable("MVXLANG").value_or("");
    if (!language.empty() && language != default_language) {
        if (strings.load(concat(string_file_base, '.', language)) == FileStatus::ok) {
            return;
        }
        errors.ReportError(Report::error, Answer::ok, "Error",
                           "No string file for language: '%s'. Using default.", {language});
    }
    if (strings.load(default_file) != FileStatus::ok) {
        errors.ReportError(Report::critical, Answer::ok, "Critical Error",
                           "Program file not found: %s", {default_file});
    }
}

void load_data_file(SetupState& state) {
    std::string path = concat("?TXT", platform::separator, data_file_name);
    static_cast<void>(core::resolve_file(path, max_path));
    if (file_test(path) != FileStatus::ok) {
        state.errors.ReportError(Report::critical, Answer::ok,
                                 state.strings.text(error_section, critical_title_key),
                                 state.strings.text(error_section, "ERR_NOFILE"), {path});
    }
    open_data_file(state.windows, path, LoadFlag::warn);
}

}  // namespace

int run(std::vector<std::string> command_line) {
    SetupState state;
    // This host reports no previous instance: every start is one of its own.
    return kit::WinMain(
        {.command_line = std::move(command_line)}, setup_program(state),
        [&state](kit::Application& application) { return application_main(application, state); });
}

int application_main(kit::Application& application, SetupState& state) {
    application.window_manager =
        std::make_unique<WindowManager>(application.display, application.event_manager);
    const ReportsOnScreen reports(state, *application.window_manager);
    state.errors.open_log(log_path());

    const bool first_run = follow_options(application.arguments);
    if (first_run) {
        platform::console_write("Running Setup for the first time...\n");
    }
    setup_startup(state);

    auto window = std::make_unique<SetupWindow>(state);
    window->first_run = first_run;
    add_window(application.window_manager.get(), std::move(window));
    application.event_manager.put({.type = setup_events::show_install_paths});
    application.window_manager->run();
    return platform::exit_success;
}

void setup_startup(SetupState& state) {
    enter_home();
    platform::set_environment("MVXUSER", "Setup");
    platform::set_environment("MVX_PAUSE", "yes");
    load_strings(state.strings, state.errors);
    load_data_file(state);
}

}  // namespace mvx::mvxsetup
