/// The listing of a store's table.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/zone/store/table.h"

namespace mvx::records {

/// A heading with the file's name, then a line for each entry.
[[nodiscard]] std::string dump_text(std::string_view file_name,
                                    std::span<const ZoneMemoryEntry> entries, const Kinds& kinds);

}  // namespace mvx::records
