/*
 * Diverts the core library's three report hooks into the lists of one object, reached through
 * `current` because the lambdas capture nothing.
 */
#include "tests/support/reports.h"

#include "core/mvxerr.h"

namespace mvx::test {
namespace {

CapturedReports* current = nullptr;

}  // namespace

CapturedReports::CapturedReports() {
    current = this;
    core::error_hook = [](std::string_view text) { current->errors.emplace_back(text); };
    core::fatal_hook = [](std::string_view text) { current->fatals.emplace_back(text); };
    core::trace_hook = [](std::string_view text) { current->traces.emplace_back(text); };
}

CapturedReports::~CapturedReports() {
    // Puts back the library's own reporters, before `current` is cleared, so no hook is left using
    // a null pointer.
    core::error_hook = core::report_error;
    core::fatal_hook = core::report_fatal;
    core::trace_hook = core::report_trace;
    current = nullptr;
}

}  // namespace mvx::test
