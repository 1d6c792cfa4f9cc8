/// The records of a store in its open file: a status character, a code and a value.
///
/// A record is never taken out of the file. It is marked deleted, and a later put may reuse it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/files/fbcommon.h"
#include "records/zone/store/kinds.h"

namespace mvx::records {

inline constexpr char live_mark = ' ';
inline constexpr char deleted_mark = 'X';
inline constexpr char claimed_mark = 'x';  ///< deleted, and reserved for a put that is under way

/// A record that is too short for a mark and a code counts as claimed: it is left alone.
struct StoredRecord {
    RecordDescriptor types;
    char mark = claimed_mark;
    std::string code;
    std::string bytes;  ///< the room for the value

    [[nodiscard]] bool live() const { return mark != deleted_mark && mark != claimed_mark; }
};

/// A search for a deleted record to reuse.
struct FreeSearch {
    std::optional<Shape> shape;  ///< nothing for any
    int room = 0;                ///< the least; 0 asks for the largest there is, the last of equals
    int after = 0;
    bool claim = false;  ///< keep other searches off the record, unless `room` is 0
};

[[nodiscard]] Result<StoredRecord> read_stored(FbDescriptor& file, int record);

/// `read_stored` for a record that must have the layout of `shape`, else `Status::bad_type`.
[[nodiscard]] Result<StoredRecord> read_stored(FbDescriptor& file, int record, Shape shape);

/// The next live record whose code `matches`. Damage ends the search as the end of the file does.
[[nodiscard]] RecordResult find_next(FbDescriptor& file, int after,
                                     const std::function<bool(std::string_view)>& matches);
[[nodiscard]] RecordResult find_next(FbDescriptor& file, int after, const Key& key);

/// The record and its room; both 0 when none fits.
[[nodiscard]] Found<int> find_free(FbDescriptor& file, const FreeSearch& search);

/// False as well when that cannot be told.
[[nodiscard]] bool all_deleted(FbDescriptor& file);

/// Damage is `Status::read_error` here, for the record may lie behind it.
[[nodiscard]] Found<std::string> get_from_file(FbDescriptor& file, int after, const Key& key);

[[nodiscard]] RecordResult put_in_file(FbDescriptor& file, int record, const Key& key,
                                       std::string_view image, char mark = live_mark);

[[nodiscard]] RecordResult delete_in_file(FbDescriptor& file, int record, const Key& key);

/// Deletes the records after `after`, whatever they are.
[[nodiscard]] RecordResult delete_rest_of_file(FbDescriptor& file, int after);

}  // namespace mvx::records
