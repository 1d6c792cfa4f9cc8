/// The records of a store in memory, and the changes that its file has yet to see.
/// An operation that fails changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/zone/store/file_records.h"
#include "records/zone/store/kinds.h"

namespace mvx::records {

/// Stands for the record of the same number, in zone.inf or in a tool file.
struct ZoneMemoryEntry {
    bool live = false;
    bool changed = false;
    int room = 0;
    // These two outlast a delete: an appended entry takes its place in the file even so.
    Key key;
    std::string image;
};

class Table {
public:
    /// Reads every record. A live one that is not what its code promises is a failure.
    [[nodiscard]] static Result<Table> load(FbDescriptor& file, const Kinds& kinds);

    /// Writes every change, and returns the first failure. What could not be written stays pending,
    /// as do the appends behind a failed one, which would not get their own numbers.
    [[nodiscard]] Status write_back(FbDescriptor& file);

    [[nodiscard]] const std::vector<ZoneMemoryEntry>& entries() const { return entries_; }
    [[nodiscard]] bool dirty() const;
    /// True when the file is to be emptied before the write-back.
    [[nodiscard]] bool cleared() const { return cleared_; }

    /// A negative `after` counts as 0.
    [[nodiscard]] RecordResult next(int after, int id) const;

    /// A `record` below 1 counts as 1.
    [[nodiscard]] Result<int> room(int record) const;

    /// Always searches from the start, and claims nothing. A number needs its exact room.
    [[nodiscard]] Found<int> find_free(const FreeSearch& search) const;

    /// A `record` beyond the last one appends.
    [[nodiscard]] RecordResult put(int record, const Key& key, std::string_view image);

    /// A record that is deleted already succeeds, and gives the record number 0.
    [[nodiscard]] RecordResult erase(int record, int id);
    void erase_after(int after);
    void clear();

private:
    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] int record_to_reuse(int skipped, int room) const;

    std::vector<ZoneMemoryEntry> entries_;
    int stored_ = 0;  ///< how many entries have a record in the file
    bool cleared_ = false;
};

}  // namespace mvx::records
