/// Finding the records of a record file, and reading their bytes.
///
/// Records are counted from 1, and only those that the header counts exist: bytes behind them are
/// an append that never finished. Asking for any other record is `Status::read_error`, and so is
/// damage, except that a record of no length is `Status::no_record`. The file is walked once for
/// each open, so positioning costs nothing afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/files/fbcommon.h"

namespace mvx::records {

/// `descriptor_text`, with its failure noted on the current unit.
[[nodiscard]] Result<RecordDescriptor> fb_make_descriptor(std::string_view type_list);

/// Positions the unit on the header of `record`.
[[nodiscard]] Status fb_seek_record(int unit, int record);

/// Positions the unit just after its last record.
[[nodiscard]] Status fb_seek_end(int unit);

/// The bytes of a zone or tool record for its value: its data less the status and the code.
[[nodiscard]] Result<int> fb_record_size(int unit, int record);

// The steps of those, on the descriptor of an open unit.

[[nodiscard]] Result<RecordPlace> seek_record(FbDescriptor& descriptor, int record);

/// Returns the place of the last record; one of no length when there is none.
[[nodiscard]] Result<RecordPlace> seek_end(FbDescriptor& descriptor);

/// Positions on `record` and makes it the descriptor's current record.
[[nodiscard]] Status load_record(FbDescriptor& descriptor, int record);

[[nodiscard]] Result<int> record_size(FbDescriptor& descriptor, int record);

/// The status character and the two code characters that lead a zone or tool record's data.
inline constexpr int record_tag_size = 3;

/// True when a record at `place` has a body, and ends within the file and the reach of an offset.
[[nodiscard]] bool lies_within(const RecordPlace& place, std::int64_t file_size);

}  // namespace mvx::records
