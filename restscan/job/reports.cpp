/*
 * Ends the run through the error trace: the file and table variants prepare their text, then go
 * through `fail`.
 */
#include "restscan/job/reports.h"

#include <string>

#include "platform/text.h"
#include "records/numeric/error_trace.h"
#include "records/numeric/sequential.h"

namespace mvx::restscan {

void fail(Error error, std::string_view message) {
    records::trterr(static_cast<int>(error), message);
}

void fail_on_file(Error error, std::string_view problem, std::string_view file) {
    const std::string path = records::resolved_name(file);
    // A name that resolves to nothing is shown as it was given, so that the report still names a
    // file.
    fail(error, platform::concat(problem, " : ", path.empty() ? file : path));
}

void fail_table_full(std::string_view counter, std::size_t count, std::string_view message) {
    platform::print_line(platform::free_form(counter, count, call_support));
    fail(Error::table_full, message);
}

}  // namespace mvx::restscan
