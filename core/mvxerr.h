/// Reports. The library never prints by itself: it calls the hooks.
#pragma once

#include <string_view>

namespace mvx::core {

using ReportHook = void (*)(std::string_view text);

extern ReportHook error_hook;  ///< `report_error` until replaced
extern ReportHook fatal_hook;  ///< `report_fatal`; if a replacement returns, the operation fails
extern ReportHook trace_hook;  ///< `report_trace`

/// Silences error reports, unless verbose. Returns the previous setting.
bool set_quiet(bool quiet);

/// Sends every report to standard output and shows the traces. Returns the previous setting.
bool set_verbose(bool verbose);

/// Prints a line on standard error.
void report_error(std::string_view text);

/// Prints a line on standard error, quiet or not, and ends the program with status -1.
[[noreturn]] void report_fatal(std::string_view text);

/// Prints a line, when verbose.
void report_trace(std::string_view text);

}  // namespace mvx::core
