/*
 * Reads, searches, writes and deletes the records of one open file. Every read goes through
 * read_stored, which splits a record into mark, code and value bytes, and the searches are loops
 * over it that differ in how they treat damage. A put may first look for a deleted record with
 * enough room, then writes mark, code and encoded value in one piece. Deleting only changes the
 * mark, so record numbers stay as they are.
 */
#include "records/zone/store/file_records.h"

#include <algorithm>

#include "platform/text.h"
#include "records/files/fbwrite.h"
#include "records/files/rw_seq.h"
#include "records/zone/values.h"

namespace mvx::records {
namespace {

bool fits(const StoredRecord& stored, const std::optional<Shape>& shape, int room) {
    // Without a shape, the length of the descriptor text is enough to go by, as every layout has
    // the same length and can replace another.
    const bool same_layout =
        shape ? stored.types == types_of(*shape) : stored.types.size() == types_length;
    // Only deleted_mark qualifies. A claimed record belongs to another put, and one too short for
    // a code has the claimed mark by default.
    return same_layout && stored.mark == deleted_mark && std::ssize(stored.bytes) >= room;
}

/// The next live record whose code `matches`; `Status::read_error` when damage comes first.
RecordResult next_live(FbDescriptor& file, int after,
                       const std::function<bool(std::string_view)>& matches) {
    // `before` is the number of the record in front of the one examined, so `after` 0 starts at
    // record 1. A negative `after` reads nothing and gives no_record.
    for (int before = after; before >= 0 && before < file.header.record_count; ++before) {
        const Result<StoredRecord> stored = read_stored(file, before + 1);
        if (!stored.ok()) {
            return {Status::read_error};
        }
        if (stored.value.live() && matches(stored.value.code)) {
            return {Status::ok, before + 1};
        }
    }
    return {Status::no_record};
}

auto has_code_of(const Key& key) {
    // The key is captured by reference, so the predicate must not outlive it.
    return [&key](std::string_view code) { return code == key.code; };
}

Status delete_one(FbDescriptor& file, int record, const Key& key) {
    const Result<StoredRecord> stored = read_stored(file, record, key.shape);
    // A record that is already deleted or claimed leaves with the status of the read, which is ok,
    // so deleting it twice is no failure.
    if (!stored.ok() || !stored.value.live()) {
        return stored.status;
    }
    return stored.value.code == key.code ? mark_record(file, record, deleted_mark)
                                         : Status::wrong_item;
}

Status delete_all(FbDescriptor& file, const Key& key) {
    // A file without records is a failure too.
    Status status = seek_record(file, 1).status;
    for (int before = 0; status == Status::ok && before < file.header.record_count; ++before) {
        const Result<StoredRecord> stored = read_stored(file, before + 1);
        // The layout is not checked here, unlike in delete_one. After a failed read the value has
        // its default mark, which is not live, so the read's status is taken over and ends the
        // loop.
        const bool doomed = stored.value.live() && stored.value.code == key.code;
        status = doomed ? mark_record(file, before + 1, deleted_mark) : stored.status;
    }
    return status;
}

}  // namespace

Result<StoredRecord> read_stored(FbDescriptor& file, int record) {
    if (const Status status = load_record(file, record); status != Status::ok) {
        return {status};
    }
    const std::string& data = file.record.data;
    // A record too short for its tag is still read with Status::ok, so searches step over it
    // instead of stopping.
    if (data.size() < record_tag_size) {
        return {Status::ok, {file.record.types}};
    }
    return {Status::ok,
            {file.record.types, data.front(), data.substr(1, record_tag_size - 1),
             data.substr(record_tag_size)}};
}

Result<StoredRecord> read_stored(FbDescriptor& file, int record, Shape shape) {
    Result<StoredRecord> stored = read_stored(file, record);
    if (stored.ok() && stored.value.types != types_of(shape)) {
        return {Status::bad_type};
    }
    return stored;
}

RecordResult find_next(FbDescriptor& file, int after,
                       const std::function<bool(std::string_view)>& matches) {
    const RecordResult next = next_live(file, after, matches);
    // Damage and the end of the file become the same answer here; get_from_file calls next_live
    // itself to keep them apart.
    return next.ok() ? next : RecordResult{Status::no_record};
}

RecordResult find_next(FbDescriptor& file, int after, const Key& key) {
    return find_next(file, after, has_code_of(key));
}

Found<int> find_free(FbDescriptor& file, const FreeSearch& search) {
    Found<int> best;
    for (int before = search.after; before < file.header.record_count; ++before) {
        const Result<StoredRecord> stored = read_stored(file, before + 1);
        if (!stored.ok()) {
            return {stored.status};
        }
        // The bar rises to the best room so far, and an equal room passes. With `room` 0 and free
        // records of 81, 161 and 161 bytes, the second 161 wins.
        if (!fits(stored.value, search.shape, std::max(search.room, best.value))) {
            continue;
        }
        best = {Status::ok, before + 1, static_cast<int>(stored.value.bytes.size())};
        // A search for a given room ends at the first record that fits; only a search with `room`
        // 0 runs to the end of the file.
        if (search.room != 0) {
            const Status status =
                search.claim ? mark_record(file, best.record, claimed_mark) : Status::ok;
            return status == Status::ok ? best : Found<int>{status};
        }
    }
    return best;
}

bool all_deleted(FbDescriptor& file) {
    for (int before = 0; before < file.header.record_count; ++before) {
        const Result<StoredRecord> stored = read_stored(file, before + 1);
        // Claimed records are not live and so do not count against the file; a file without
        // records gives true.
        if (!stored.ok() || stored.value.live()) {
            return false;
        }
    }
    return true;
}

Found<std::string> get_from_file(FbDescriptor& file, int after, const Key& key) {
    // The starting record must exist, so an `after` past the end fails with the status of the seek
    // and not with no_record.
    if (const Status status = after > 0 ? seek_record(file, after).status : Status::ok;
        status != Status::ok) {
        return {status};
    }
    const RecordResult next = next_live(file, after, has_code_of(key));
    if (!next.ok()) {
        return {next.status};
    }
    // The search compares codes only. A record with the right code but another layout is therefore
    // reported as bad_type, not passed over.
    const Result<StoredRecord> stored = read_stored(file, next.record, key.shape);
    if (!stored.ok()) {
        return {stored.status};
    }
    const std::optional<std::string> image =
        decode_value(key.shape, stored.value.bytes, file.order);
    if (!image) {
        return {Status::read_error};
    }
    return {Status::ok, next.record, *image};
}

RecordResult put_in_file(FbDescriptor& file, int record, const Key& key, std::string_view image,
                         char mark) {
    if (record < append_record) {
        // The search and the write share one lock, so the record needs no claim.
        const Found<int> free =
            find_free(file, {key.shape, room_for(key.shape, image), reuse_record - record});
        if (!free.ok()) {
            return {free.status};
        }
        // This is 0 when nothing fits, and store_record is then called with 0.
        record = free.record;
    }
    return store_record(
        file, record, types_of(key.shape),
        platform::concat(mark, key.code, encode_value(key.shape, image, file.order)));
}

RecordResult delete_in_file(FbDescriptor& file, int record, const Key& key) {
    const Status status =
        record == all_records ? delete_all(file, key) : delete_one(file, record, key);
    return {status, status == Status::ok ? record : 0};
}

RecordResult delete_rest_of_file(FbDescriptor& file, int after) {
    // Records are marked without being read, claimed ones included. The first failure ends the
    // loop, and the records marked before it stay deleted.
    for (int before = after; before >= 0 && before < file.header.record_count; ++before) {
        if (const Status status = mark_record(file, before + 1, deleted_mark);
            status != Status::ok) {
            return {status};
        }
    }
    return {};
}

}  // namespace mvx::records
