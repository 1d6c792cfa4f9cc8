/*
 * Directs each call of a store either to its table in memory or to the tool's file. Callers name
 * records by kind index or by id; these are checked and turned into a key, and get, put and erase
 * then choose the side. Reads use the table whenever one is in use, while changes go to it only in
 * memory mode. File work runs inside access_.with_file, except in next_kind and read_tag, which
 * work on a unit the caller has already opened. Ids pass through the current numbered code in
 * kinds_, so one call can affect what a later one means.
 */
#include "records/zone/store/store.h"

#include "platform/text.h"
#include "records/files/rw_seq.h"
#include "records/zone/values.h"

namespace mvx::records {

RecordResult into_buffer(const Found<std::string>& found, std::span<char> buffer) {
    // The buffer is filled on failure too, from a value that is then empty.
    platform::assign_padded(buffer, found.value);
    return {found.status, found.record};
}

Found<std::string> Store::get(int tool, int after, const Key& key, std::size_t size) {
    if (uses_table()) {
        const Status status = table_of(tool).status;
        return status == Status::ok ? table_get(after, key.id, size) : Found<std::string>{status};
    }
    // Numbers are refused before the file is opened if the caller's room, less the spare bytes the
    // schema demands, is too small.
    if (key.shape != Shape::text && size < image_size(key.shape) + schema_.spare_bytes) {
        return {Status::no_room};
    }
    Found<std::string> found = access_.with_file(
        tool, [&](FbDescriptor& file) { return get_from_file(file, after, key); });
    // A text from the file is shortened where table_get would refuse it. One byte stays free: with
    // `size` 10, a text of 9 characters is kept whole and one of 10 is cut to 9. The test for 0
    // keeps the subtraction from wrapping around.
    if (key.shape == Shape::text && found.value.size() >= size) {
        found.value.resize(size > 0 ? size - 1 : 0);
    }
    return found;
}

RecordResult Store::put(int tool, int record, const Key& key, std::string_view bytes) {
    // The mode decides here, not uses_table(): a table held outside memory mode takes no puts, and
    // the record goes to the file.
    if (memory_mode_) {
        return put_in_table(tool, record, key, bytes);
    }
    return access_.with_file(tool, [&](FbDescriptor& file) {
        access_.note_put();
        // The image is checked inside the callback, so a file that cannot be opened is reported
        // ahead of a bad value.
        const Result<std::string_view> image = checked_image(key.shape, bytes);
        return image.ok() ? put_in_file(file, record, key, image.value)
                          : RecordResult{image.status};
    });
}

RecordResult Store::erase(int tool, int record, const Key& key) {
    if (memory_mode_) {
        return table_delete(tool, record, key.id);
    }
    return access_.with_file(tool,
                             [&](FbDescriptor& file) { return delete_in_file(file, record, key); });
}

Found<std::string> Store::get_kind(int tool, int after, int kind, Shape shape, std::size_t size) {
    const Key key = kinds_.by_index(kind);
    // The caller's shape must be that of the kind, or neither table nor file is touched. An index
    // outside the table stands for the current numbered record, which is a text.
    return key.shape == shape ? get(tool, after, key, size) : Found<std::string>{Status::bad_type};
}

RecordResult Store::put_kind(int tool, int record, int kind, Shape shape, std::string_view bytes) {
    const Key key = kinds_.by_index(kind);
    return key.shape == shape ? put(tool, record, key, bytes) : RecordResult{Status::bad_type};
}

RecordResult Store::delete_kind(int tool, int record, int kind) {
    return erase(tool, record, kinds_.by_index(kind));
}

Status Store::check_id(int id) const {
    // The id just past the named kinds means whichever numbered code is current, and not every
    // schema accepts it.
    if (id == unknown_id + kinds_.numbered_index() && !schema_.serves_numbered_id) {
        return Status::bad_type;
    }
    return id < 0 ? Status::bad_request : Status::ok;
}

Key Store::key_for_put(int id) {
    // The schema decides whether a put changes the current numbered code; get_id, delete_id and
    // next_id change it in any case.
    return schema_.put_sets_numbered_code ? kinds_.use_id(id) : kinds_.by_id(id);
}

Found<std::string> Store::get_id(int tool, int after, int id, std::size_t size) {
    // The check must come before use_id, since a negative id would otherwise become the current
    // number.
    if (const Status status = check_id(id); status != Status::ok) {
        return {status};
    }
    return get(tool, after, kinds_.use_id(id), size);
}

RecordResult Store::put_id(int tool, int record, int id, std::string_view bytes) {
    if (const Status status = check_id(id); status != Status::ok) {
        return {status};
    }
    return put(tool, record, key_for_put(id), bytes);
}

RecordResult Store::delete_id(int tool, int record, int id) {
    // This id is handled ahead of check_id, so the rules for single records do not apply to it. In
    // memory mode the table is cleared; otherwise the file is removed at once.
    if (id == whole_file_id) {
        return memory_mode_ ? table_delete(tool, record, id)
                            : RecordResult{access_.remove_file(tool)};
    }
    if (const Status status = check_id(id); status != Status::ok) {
        return {status};
    }
    return erase(tool, record, kinds_.use_id(id));
}

RecordResult Store::next_id(int tool, int after, int id) {
    // Only negative ids are refused, so the id of the current numbered record works here whatever
    // the schema says.
    if (id < 0) {
        return {Status::bad_request};
    }
    const Key key = kinds_.use_id(id);
    if (uses_table()) {
        const Result<Table*> table = table_of(tool);
        // The table is searched by id, whereas the file is searched by the code in the key.
        return table.ok() ? table.value->next(after, id) : RecordResult{table.status};
    }
    return access_.with_file(tool, [&](FbDescriptor& file) { return find_next(file, after, key); });
}

Result<int> Store::room(int tool, int record) {
    if (uses_table()) {
        const Result<Table*> table = table_of(tool);
        return table.ok() ? table.value->room(record) : Result<int>{table.status};
    }
    return access_.with_file(tool, [&](FbDescriptor& file) { return record_size(file, record); });
}

Found<int> Store::find_free(int tool, const FreeSearch& search) {
    if (uses_table()) {
        const Result<Table*> table = table_of(tool);
        return table.ok() ? table.value->find_free(search) : Found<int>{table.status};
    }
    return access_.with_file(tool,
                             [&](FbDescriptor& file) { return records::find_free(file, search); });
}

RecordResult Store::delete_after(int tool, int after) {
    if (memory_mode_) {
        const Result<Table*> table = table_of(tool);
        if (table.ok()) {
            table.value->erase_after(after);
        }
        // erase_after reports nothing, so the status tells only whether the table could be had.
        return {table.status};
    }
    return access_.with_file(tool,
                             [&](FbDescriptor& file) { return delete_rest_of_file(file, after); });
}

RecordResult Store::next_kind(int unit, int after, int kind) const {
    const Result<FbDescriptor*> file = fb_select(unit);
    if (!file.ok()) {
        // A unit that cannot be selected looks like the end of the search, whatever the cause.
        return {Status::no_record};
    }
    return find_next(*file.value, after,
                     [&](std::string_view code) { return kinds_.index_of(code) == kind; });
}

Result<RecordTag> Store::read_tag(int unit, int record, int kind) const {
    const Result<FbDescriptor*> file = fb_select(unit);
    if (!file.ok()) {
        return {file.status};
    }
    const Result<StoredRecord> stored =
        read_stored(*file.value, record, kinds_.by_index(kind).shape);
    // Only the layout has been checked against `kind`. Kinds of one shape share a layout, so the
    // index returned may be another than the one asked for, and the caller has to compare.
    return {stored.status, {stored.value.mark, kinds_.index_of(stored.value.code)}};
}

}  // namespace mvx::records
