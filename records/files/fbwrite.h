/// Writing the records of a record file. A unit open for reading gives `Status::bad_request`.
#pragma once

#include <string_view>
#include <vector>

#include "records/files/fbcommon.h"
#include "records/files/value.h"

namespace mvx::records {

/// Appends `values` as a record, or for a positive `record` replaces that one. They must be what
/// `type_list` announces (else `Status::wrong_item`); a string has at most 255 characters and a
/// record's body 32767 bytes (else `Status::no_room`).
///
/// A replaced record keeps its length: its descriptor text must be as long as the new one (else
/// `Status::wrong_item`), and its data no shorter (else `Status::no_room`).
[[nodiscard]] RecordResult fb_write_record(int unit, int record, std::string_view type_list,
                                           const std::vector<FbValue>& values);

/// Starts a record without items, which the next write or the close appends. Returns the unit's
/// last failure since the open.
[[nodiscard]] Status fbwnxt(int unit);

/// Serves files of fixed-length records, which are never opened: it refuses every unit.
[[nodiscard]] Status fbwpos(int unit, int record);

// The steps of those, on the descriptor of an open unit.

/// Writes the record that `fbwnxt` started, if any.
[[nodiscard]] Status fb_flush_record(FbDescriptor& descriptor);

/// `fb_write_record` with a descriptor text, and data that are in the file's byte order.
[[nodiscard]] RecordResult store_record(FbDescriptor& descriptor, int record,
                                        std::string_view types, std::string_view data);

/// Changes the first data byte of `record`, and nothing else.
[[nodiscard]] Status mark_record(FbDescriptor& descriptor, int record, char mark);

}  // namespace mvx::records
