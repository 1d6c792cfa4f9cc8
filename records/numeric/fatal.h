/// The fatal errors of the numeric programs. Each prints its report and stops with status 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "records/status.h"

namespace mvx::records {

/// The `values` take the places of the first '%' signs of `text`; any further sign is printed as it
/// is. A blank `routine` leaves out the line that names it.
[[noreturn]] void errfat(std::string_view routine, std::string_view text,
                         std::initializer_list<std::int64_t> values = {});
[[noreturn]] void errfa1(std::string_view routine, std::string_view text, std::int64_t value);

/// Fatal when `index` is above `max`.
void tabovf(std::string_view routine, std::string_view table, std::int64_t max, std::int64_t index);

/// Fatal when an access to zone.inf has failed.
void require_zone(Status status, std::string_view routine);

}  // namespace mvx::records
