/*
 * Opens a job's text file and hands out its numbers, ending the run at the first one it cannot
 * use. Both kinds of read fill their target with a marker, read over it, and treat a marker that
 * is still there as a bad number. `require` turns each status into the report that fits.
 */
#include "restscan/job/text_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/units/free_form.h"
#include "records/numeric/sequential.h"
#include "restscan/job/reports.h"

namespace mvx::restscan {

using platform::IoStatus;

TextInput::TextInput(const files::JobFile& file) : unit_(file.unit), name_(file.name) {
    const records::OpenError error = records::ouvfic(unit_, name_, records::FileMode::read);
    if (error != records::OpenError::none) {
        fail_on_file(Error::bad_job,
                     error == records::OpenError::missing ? "missing file" : "unreadable file",
                     name_);
    }
}

// A file that was only read loses nothing when its close fails.
TextInput::~TextInput() { static_cast<void>(platform::close_unit(unit_)); }

// Free form lets a line leave a value out, so each read starts from one that it will not accept.

std::int32_t TextInput::integer() {
    // The marker is itself an integer, so a file that really holds the least 32-bit value is
    // refused too.
    constexpr std::int32_t left_out = std::numeric_limits<std::int32_t>::min();
    std::int32_t value = left_out;
    require(platform::read_free_form(unit_, value));
    require(value == left_out ? IoStatus::bad_number : IoStatus::ok);
    return value;
}

void TextInput::read(std::span<float> values) {
    // NaN marks what a line left out. The test for finite values below catches it together with
    // infinities, so callers can compare the results without thinking of NaN.
    std::ranges::fill(values, std::numeric_limits<float>::quiet_NaN());
    require(platform::read_free_form(unit_, values));
    const bool finite = std::ranges::all_of(values, [](float v) { return std::isfinite(v); });
    require(finite ? IoStatus::ok : IoStatus::bad_number);
}

// Only `ok` returns. The failing cases need no break, since `fail_on_file` does not come back.
void TextInput::require(IoStatus status) const {
    switch (status) {
    case IoStatus::ok:
        return;
    case IoStatus::end_of_file:
        fail_on_file(Error::bad_job, "too few values in file", name_);
    case IoStatus::bad_number:
        fail_on_file(Error::bad_job, "a value is not a finite number in file", name_);
    default:
        fail_on_file(Error::bad_job, "unreadable file", name_);
    }
}

}  // namespace mvx::restscan
