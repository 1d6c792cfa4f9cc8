/*
 * Keeps the records of one file as a vector in which entry i stands for record i + 1, so that puts
 * and deletes can be made in memory and written later. Loading fills the vector and each change
 * marks its entry. The write-back first rewrites the marked entries that the file already has,
 * then appends the others in order. A deleted entry keeps its place, because removing it would
 * renumber the records behind it.
 */
#include "records/zone/store/table.h"

#include <algorithm>
#include <utility>

#include "records/files/fbwrite.h"
#include "records/zone/values.h"

namespace mvx::records {
namespace {

Result<ZoneMemoryEntry> entry_for(const StoredRecord& stored, ByteOrder order, const Kinds& kinds) {
    ZoneMemoryEntry entry{.key = kinds.by_code(stored.code)};
    // No record of ours can replace one whose descriptor text has another length.
    entry.room = stored.types.size() == types_length ? static_cast<int>(stored.bytes.size()) : 0;
    // A record with an unknown code still gets an entry, since leaving it out would shift the
    // numbers of those behind it.
    entry.live = stored.live() && entry.key.id != unknown_id;
    if (!entry.live) {
        return {Status::ok, entry};
    }
    if (stored.types != types_of(entry.key.shape)) {
        // A kind that we do not know may have any layout; it shows as an empty text.
        return {kinds.is_named(entry.key.id) ? Status::bad_type : Status::ok, entry};
    }
    const std::optional<std::string> image = decode_value(entry.key.shape, stored.bytes, order);
    entry.image = image.value_or("");
    return {image ? Status::ok : Status::read_error, entry};
}

// Writes a whole record or only its mark. A deleted entry that the file lacks is still appended in
// full: with 5 records in the file, an entry 6 that was put and then deleted must be written so
// that entry 7 becomes record 7.
Status write_entry(FbDescriptor& file, int record, ZoneMemoryEntry& entry) {
    const char mark = entry.live ? live_mark : deleted_mark;
    const Status status = entry.live || record == append_record
                              ? put_in_file(file, record, entry.key, entry.image, mark).status
                              : mark_record(file, record, mark);
    entry.changed = status != Status::ok;
    return status;
}

void erase_entry(ZoneMemoryEntry& entry) {
    entry.changed = entry.changed || entry.live;
    entry.live = false;
}

}  // namespace

Result<Table> Table::load(FbDescriptor& file, const Kinds& kinds) {
    Table table;
    for (; table.stored_ < file.header.record_count; ++table.stored_) {
        const Result<StoredRecord> stored = read_stored(file, table.stored_ + 1);
        Result<ZoneMemoryEntry> entry = entry_for(stored.value, file.order, kinds);
        if (!stored.ok() || !entry.ok()) {
            return {first_failure(stored.status, entry.status)};
        }
        table.entries_.push_back(std::move(entry.value));
    }
    return {Status::ok, std::move(table)};
}

Status Table::write_back(FbDescriptor& file) {
    // Reset here, so cleared() has to be asked before this call.
    cleared_ = false;
    Status status = Status::ok;
    for (int record = 1; record <= stored_; ++record) {
        if (ZoneMemoryEntry& entry = entries_[record - 1]; entry.changed) {
            status = first_failure(status, write_entry(file, record, entry));
        }
    }
    // stored_ moves only past a written entry. With 5 stored of 8 and a failure at record 7 it
    // stays at 6, and the next call goes on with record 7.
    for (; stored_ < count(); ++stored_) {
        if (const Status appended = write_entry(file, append_record, entries_[stored_]);
            appended != Status::ok) {
            return first_failure(status, appended);
        }
    }
    return status;
}

bool Table::dirty() const {
    return cleared_ || std::any_of(entries_.begin(), entries_.end(),
                                   [](const ZoneMemoryEntry& entry) { return entry.changed; });
}

RecordResult Table::next(int after, int id) const {
    for (int index = std::max(after, 0); index < count(); ++index) {
        if (entries_[index].live && entries_[index].key.id == id) {
            return {Status::ok, index + 1};
        }
    }
    return {Status::no_record};
}

Result<int> Table::room(int record) const {
    record = std::max(record, 1);
    if (record > count()) {
        return {Status::read_error};
    }
    return {Status::ok, entries_[record - 1].room};
}

// With a room of 0 it looks for the largest deleted record, the later one on a tie; otherwise it
// stops at the first fit. For deleted rooms of 20, 40 and 40, a text search with 0 gives the third
// and with 30 the second.
Found<int> Table::find_free(const FreeSearch& search) const {
    const bool exact = search.shape.value_or(Shape::text) != Shape::text;
    Found<int> best;
    for (int index = 0; index < count(); ++index) {
        const ZoneMemoryEntry& entry = entries_[index];
        if (!entry.live && entry.room >= std::max(search.room, best.value) &&
            (!exact || entry.room == search.room)) {
            best = {Status::ok, index + 1, entry.room};
            if (search.room != 0) {
                break;
            }
        }
    }
    return best;
}

int Table::record_to_reuse(int skipped, int room) const {
    for (int index = 0; index < count(); ++index) {
        // The count drops only on a record that fits, as the tests before it cut the expression
        // short.
        if (!entries_[index].live && entries_[index].room >= room && skipped-- == 0) {
            return index + 1;
        }
    }
    return append_record;
}

RecordResult Table::put(int record, const Key& key, std::string_view image) {
    const int room = room_for(key.shape, image);
    if (record < append_record) {
        // -1 skips no fitting record; -3 skips two and takes the third.
        record = record_to_reuse(reuse_record - record, room);
    }
    const bool appends = record == append_record || record > count();
    if (!appends && entries_[record - 1].room < room) {
        return {Status::no_room};
    }
    // Both refusals come before the table grows, so a failed put leaves it as it was.
    if (key.id == unknown_id) {
        return {Status::wrong_item};
    }
    if (appends) {
        entries_.emplace_back();
        record = count();
    }
    entries_[record - 1] = {
        .live = true, .changed = true, .room = room, .key = key, .image = std::string(image)};
    return {Status::ok, record};
}

RecordResult Table::erase(int record, int id) {
    if (record == all_records) {
        for (ZoneMemoryEntry& entry : entries_) {
            if (entry.key.id == id) {
                erase_entry(entry);
            }
        }
        return {};
    }
    if (record < 1 || record > count()) {
        return {Status::read_error};
    }
    ZoneMemoryEntry& entry = entries_[record - 1];
    if (!entry.live) {
        return {};
    }
    if (entry.key.id != id) {
        return {Status::wrong_item};
    }
    erase_entry(entry);
    return {Status::ok, record};
}

void Table::erase_after(int after) {
    // A negative number deletes nothing here, while 0 deletes every record.
    for (int index = after; index >= 0 && index < count(); ++index) {
        erase_entry(entries_[index]);
    }
}

void Table::clear() {
    entries_.clear();
    // With nothing counted as stored, the write-back appends each later entry from record 1 on.
    stored_ = 0;
    cleared_ = true;
}

}  // namespace mvx::records
