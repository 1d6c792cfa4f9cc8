/// Opening a record file, and its header.
#pragma once

#include <string_view>

#include "records/files/fbcommon.h"

namespace mvx::records {

/// Asks `fb_open` for a unit that is free.
inline constexpr int any_unit = 0;

/// Opens `name`, of at most 127 characters without its trailing blanks, and returns the unit, which
/// becomes the current one. `FbMode::create` empties an existing file; `FbMode::update` stands
/// after the last record. A failure leaves the unit closed.
[[nodiscard]] Result<int> fb_open(int unit, std::string_view name, FbMode mode);

/// Reads the header, and learns the file's byte order from it.
[[nodiscard]] Status fb_read_header(FbDescriptor& descriptor);

/// Writes the header of a file without records, in native order.
[[nodiscard]] Status fb_init_header(FbDescriptor& descriptor);

/// Writes the descriptor's header, in the file's order.
[[nodiscard]] Status fb_write_header(FbDescriptor& descriptor);

}  // namespace mvx::records
