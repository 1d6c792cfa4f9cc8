#include "mvxsetup/windows/errsys.h"

#include "mvxsetup/windows/setup_message_box.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

/// The values of MVXDEBUG. Any other means the log.
enum class DebugLevel : std::int64_t { silent = 0, console = 2, dialog = 3 };

DebugLevel debug_level() {
    const std::string setting = platform::get_environment("MVXDEBUG").value_or("");
    std::string_view digits = platform::trim_left(setting);
    return DebugLevel{platform::take_number<std::int64_t>(digits).value_or(0)};
}

Answer icon_for(ReportFlags flags) {
    if (flags.has(Report::warning)) {
        return Answer::asterisk_icon;
    }
    if (flags.has(Report::error)) {
        return Answer::exclamation_icon;
    }
    return flags.has(Report::critical) ? Answer::hand_icon : Answer::none;
}

}  // namespace

ErrorSystem::ErrorSystem(std::string_view log_name) { open_log(log_name); }

bool ErrorSystem::open_log(std::string_view name) {
    static_cast<void>(log_.close());  // a log is not worth a report of its own
    log_name_.clear();
    if (name.empty()) {
        return true;
    }
    if (log_.open(name, platform::OpenMode::create)) {
        return false;
    }
    log_name_ = name;
    return true;
}

Answer ErrorSystem::ReportError(ReportFlags flags, Answers buttons, std::string_view title,
                                std::string_view format, const Arguments& arguments) {
    const std::string text = format_report(format, arguments);
    if (flags.has(Report::debug)) {
        report_debug(flags, buttons, title, text);
        return Answer::none;
    }
    if (flags.has(Report::logged) && log_.is_open()) {
        Log(flags, title, text);
    }
    const Answer answer =
        flags.has(Report::no_dialog) ? Answer::none : Display(flags, buttons, title, text);
    if (flags == Report::critical) {
        platform::exit_program(platform::exit_failure);
    }
    return answer;
}

void ErrorSystem::report_debug(ReportFlags flags, Answers buttons, std::string_view title,
                               std::string_view text) {
    switch (debug_level()) {
    case DebugLevel::silent:
        break;
    case DebugLevel::console:
        ErrorSystem::Display(flags, buttons, title, text);
        break;
    case DebugLevel::dialog:
        Display(flags, buttons, title, text);
        break;
    default:
        Log(flags, title, text);
    }
}

Answer ErrorSystem::Display(ReportFlags /*flags*/, Answers /*buttons*/, std::string_view title,
                            std::string_view text) {
    platform::console_write_error(platform::concat(title, '\n', text, "\n\n"));
    return Answer::none;
}

void ErrorSystem::Log(ReportFlags /*flags*/, std::string_view title, std::string_view text) {
    if (log_.is_open() && log_.write(platform::concat(title, " - ", text, "\n\n"))) {
        open_log({});
    }
}

Answer SetupErrorSystem::Display(ReportFlags flags, Answers buttons, std::string_view title,
                                 std::string_view text) {
    if (window_manager_ == nullptr) {
        return ErrorSystem::Display(flags, buttons, title, text);
    }
    return SetupMessageBox(strings_, title, buttons | icon_for(flags), text).ask();
}

}  // namespace mvx::mvxsetup
