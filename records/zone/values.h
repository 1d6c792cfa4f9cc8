/// What callers hand to zone.inf and to the tool files, and get back from them.
#pragma once

#include <cstdint>

namespace mvx::records {

/// For a get: search from the first record. Any greater number searches after that record, which
/// must exist; a negative one finds nothing.
inline constexpr int from_start = 0;

/// For a put: add a record at the end. Any greater number replaces that record, if the value fits.
inline constexpr int append_record = 0;
/// For a put: take the first deleted record that fits, else append. With -n the search starts at
/// record n, or in memory mode takes the n-th record that fits.
inline constexpr int reuse_record = -1;

/// For a delete: every record of the kind. Any greater number deletes that record.
inline constexpr int all_records = 0;

/// For a delete by id: the file itself. Other negative ids are bad requests.
inline constexpr int whole_file_id = -1;

struct IntPair {
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const IntPair&) const = default;
};

/// The value of a tool's PP record, laid out as the access by id hands it over.
struct ToolPoint {
    float x = 0;
    float y = 0;
    float z_max = 0;
    float z_min = 0;
    std::int32_t type = 0;

    bool operator==(const ToolPoint&) const = default;
};

}  // namespace mvx::records
