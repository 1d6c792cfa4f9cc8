// The half of `Store` that loads, exchanges and writes back its table.

#include <utility>

#include "platform/console.h"
#include "platform/text.h"
#include "records/zone/store/dump.h"
#include "records/zone/store/store.h"
#include "records/zone/values.h"

namespace mvx::records {

Status Store::enter_memory_mode(int tool) {
    // Only a table of another tool is written back first. One of the same tool is loaded anew from
    // the file.
    const bool other_tool = memory_mode_ && table_ && table_tool_ != tool;
    Status status = other_tool ? leave_memory_mode() : Status::ok;
    if (status == Status::ok) {
        status = access_.keep_open(tool);
    }
    if (status == Status::ok) {
        status = load_table(tool);
    }
    // Any failed step on the way leaves the store out of memory mode.
    memory_mode_ = status == Status::ok;
    return status;
}

Status Store::leave_memory_mode() {
    if (!uses_table()) {
        // Without a table in use the call never succeeds: it still releases the file, then reports
        // that failure or else bad_request.
        return first_failure(access_.release(), Status::bad_request);
    }
    const Status status = save_table();
    memory_mode_ = false;
    // The table is freed even when saving failed, and the failure to save is the one reported. If
    // no table was loaded, free_table is skipped, as it could answer bad_request.
    return first_failure(status, table_ ? free_table() : Status::ok);
}

Status Store::load_table(int tool) {
    // The old table and the current numbered code go before the file is read, so a failed load
    // leaves no table behind.
    table_.reset();
    kinds_.reset_numbered_code();
    Result<Table> loaded =
        access_.with_file(tool, [this](FbDescriptor& file) { return Table::load(file, kinds_); });
    if (!loaded.ok()) {
        memory_mode_ = false;
        // The load has failed, so its status is returned; release is called for its effect alone.
        return first_failure(loaded.status, access_.release());
    }
    table_ = std::move(loaded.value);
    table_tool_ = tool;
    return Status::ok;
}

Status Store::write_table(Table& table) {
    // A cleared table keeps nothing of the old file, so it starts from a fresh one; otherwise the
    // entries are written into the existing file.
    const Result<int> unit =
        table.cleared() ? access_.open_afresh(table_tool_) : access_.open(table_tool_);
    if (!unit.ok()) {
        return unit.status;
    }
    FbDescriptor& file = *fb_descriptor(unit.value);
    const Status status = table.write_back(file);
    // The file is asked, not the table: a process that broke our lock may have added to it.
    if (status != Status::ok || !all_deleted(file)) {
        return status;
    }
    const Status removed = access_.remove_file(table_tool_);
    if (removed == Status::ok) {
        table = {};  // its free entries stood for records that are gone
    }
    return removed;
}

Status Store::save_table() {
    // An unchanged table does not open the file for writing.
    const Status written = table_ && table_->dirty() ? write_table(*table_) : Status::ok;
    // The release follows a failed write too. Finding nothing open is no error, since a clean
    // table may not have needed the file.
    const Status released = access_.release();
    return first_failure(written, released == Status::not_open ? Status::ok : released);
}

Status Store::free_table() {
    // This is asked before the reset, so that it tells whether a table was in use when the call
    // came.
    const Status status = uses_table() ? Status::ok : Status::bad_request;
    table_.reset();
    return status;
}

void Store::dump_table() const {
    // Without a table the listing has the file name for tool 0 and no entries.
    const std::string name = schema_.files.file_name(table_ ? table_tool_ : 0);
    platform::console_write(
        dump_text(name, table_ ? table_->entries() : std::span<const ZoneMemoryEntry>(), kinds_));
}

Result<Table*> Store::table_of(int tool) {
    Status status = Status::ok;
    if (!table_ || table_tool_ != tool) {
        // In memory mode a change of tool goes through enter_memory_mode, which saves the old
        // table; outside it load_table just replaces the table.
        status = memory_mode_ ? enter_memory_mode(tool) : load_table(tool);
    }
    // The pointer is null when loading failed, and it holds only until the table is next loaded or
    // freed. Callers must look at the status first.
    return {status, table_ ? &*table_ : nullptr};
}

Found<std::string> Store::table_get(int after, int id, std::size_t size) const {
    if (!table_) {
        return {Status::no_record};
    }
    const RecordResult next = table_->next(after, id);
    if (!next.ok()) {
        return {next.status};
    }
    const ZoneMemoryEntry& entry = table_->entries()[next.record - 1];
    const bool is_text = entry.key.shape == Shape::text;
    // Only texts are cut at a zero byte, as the bytes of a number may well be zero.
    const std::string_view image =
        is_text ? terminated(entry.image) : std::string_view(entry.image);
    // An image that does not fit is refused and not shortened, and a number that is too large gets
    // text_too_long as well. A text of exactly `size` bytes fits.
    if (image.size() <= size) {
        return {Status::ok, next.record, std::string(image)};
    }
    if (is_text && schema_.prints_long_texts) {
        platform::console_write(platform::concat("(MemZone : WF_TOOLONG) nbcar = ", image.size(),
                                                 ", chaine_len = ", size, '\n'));
    }
    return {Status::text_too_long};
}

RecordResult Store::put_in_table(int tool, int record, const Key& key, std::string_view bytes) {
    const Result<Table*> table = table_of(tool);
    const Result<std::string_view> image = checked_image(key.shape, bytes);
    if (!table.ok() || !image.ok()) {
        return {first_failure(table.status, image.status)};
    }
    return table.value->put(record, key, image.value);
}

RecordResult Store::table_put(int tool, int record, int id, std::string_view bytes) {
    if (const Status status = check_id(id); status != Status::ok) {
        return {status};
    }
    // The key is built before put_in_table may load a table. Loading resets the current numbered
    // code, but the key already holds its own copy.
    return put_in_table(tool, record, key_for_put(id), bytes);
}

RecordResult Store::table_delete(int tool, int record, int id) {
    const Result<Table*> table = table_of(tool);
    if (!table.ok()) {
        return {table.status};
    }
    if (id == whole_file_id) {
        // Only the table is emptied here; the file changes when write_table runs.
        table.value->clear();
        return {};
    }
    return table.value->erase(record, id);
}

}  // namespace mvx::records
