/// Reading the values of a record: all at once, or item by item.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "records/files/value.h"
#include "records/status.h"

namespace mvx::records {

/// The values of `record`, whose descriptor text must be exactly `types`. A value that cannot be
/// read does not stop the others, and the status is that of the last such failure. The getters
/// below can then fetch the same values again.
[[nodiscard]] Result<std::vector<FbValue>> fb_read_record(int unit, int record,
                                                          std::string_view types);

// The next value of the record read last on the current unit. `Status::wrong_item` when it is of
// another type, and `Status::no_more_items` after the last one or before any record was read.

[[nodiscard]] Result<bool> fbgetl();
[[nodiscard]] Result<char> fbgetc();
[[nodiscard]] Result<std::int16_t> fbgetw();
[[nodiscard]] Result<std::int32_t> fbgeti();
[[nodiscard]] Result<float> fbgetr();
[[nodiscard]] Result<double> fbgetd();

/// Pads `text` with blanks. A longer string is cut, with `Status::no_room`.
[[nodiscard]] Status fbgets(std::span<char> text);

// As many values as `values` holds, which must all belong to one item.

[[nodiscard]] Status fbgtnl(std::span<bool> values);
[[nodiscard]] Status fbgtnc(std::span<char> values);
[[nodiscard]] Status fbgtnw(std::span<std::int16_t> values);
[[nodiscard]] Status fbgtni(std::span<std::int32_t> values);
[[nodiscard]] Status fbgtnr(std::span<float> values);
[[nodiscard]] Status fbgtnd(std::span<double> values);

}  // namespace mvx::records
