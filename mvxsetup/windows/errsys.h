/// The error system: every message to the user and every question goes through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "mvxsetup/kit/flags.h"
#include "mvxsetup/windows/format.h"
#include "platform/file.h"

namespace mvx::kit {
class WindowManager;
}

namespace mvx::mvxsetup {

class StringTable;

// Where the string files keep the titles of reports.
inline constexpr std::string_view error_section = "ERROR SYSTEM";
inline constexpr std::string_view warning_title_key = "ERT_WARNING";
inline constexpr std::string_view error_title_key = "ERT_ERROR";
inline constexpr std::string_view critical_title_key = "ERT_CRITICAL";

enum class Report : std::uint16_t {
    warning = 0x1,
    error = 0x2,
    critical = 0x4,  ///< when it is the only flag, the program ends with status 1
    logged = 0x8,    ///< also written to the log
    debug = 0x10,    ///< goes where MVXDEBUG says: 0 nowhere, 2 the console, 3 a box, else the log
    no_dialog = 0x20,  ///< not displayed
};

/// The buttons that a report offers, the one that was pressed, and the icons of a message box.
enum class Answer : std::uint16_t {
    none = 0,
    ok = 0x1,
    cancel = 0x2,
    help = 0x4,
    yes = 0x8,
    no = 0x10,
    ignore = 0x20,
    abort = 0x40,
    retry = 0x80,
    question_icon = 0x100,
    exclamation_icon = 0x200,
    asterisk_icon = 0x400,
    hand_icon = 0x800,
};

using ReportFlags = kit::Flags<Report>;
using Answers = kit::Flags<Answer>;

constexpr ReportFlags operator|(Report a, Report b) { return ReportFlags(a) | b; }
constexpr Answers operator|(Answer a, Answer b) { return Answers(a) | b; }

/// Reports to standard error and to the log.
class ErrorSystem {
public:
    explicit ErrorSystem(std::string_view log_name = {});
    virtual ~ErrorSystem() = default;

    /// Closes the log and starts an empty one; "" means no log. False when it cannot be created.
    bool open_log(std::string_view name);
    [[nodiscard]] const std::string& log_name() const { return log_name_; }

    /// Formats a report and sends it where `flags` say. Returns the button that was pressed.
    virtual Answer ReportError(ReportFlags flags, Answers buttons, std::string_view title,
                               std::string_view format, const Arguments& arguments);
    virtual Answer Display(ReportFlags flags, Answers buttons, std::string_view title,
                           std::string_view text);
    /// A log that cannot be written is given up.
    virtual void Log(ReportFlags flags, std::string_view title, std::string_view text);

private:
    void report_debug(ReportFlags flags, Answers buttons, std::string_view title,
                      std::string_view text);

    std::string log_name_;
    platform::File log_;
};

/// Reports in a message box, once it has a window manager. The buttons take their words from
/// `strings`, which must outlive the error system.
class SetupErrorSystem : public ErrorSystem {
public:
    explicit SetupErrorSystem(const StringTable& strings, std::string_view log_name = {},
                              kit::WindowManager* window_manager = nullptr)
        : ErrorSystem(log_name), strings_(strings), window_manager_(window_manager) {}

    void set_window_manager(kit::WindowManager* manager) { window_manager_ = manager; }

    Answer Display(ReportFlags flags, Answers buttons, std::string_view title,
                   std::string_view text) override;

private:
    const StringTable& strings_;
    kit::WindowManager* window_manager_;
};

}  // namespace mvx::mvxsetup
