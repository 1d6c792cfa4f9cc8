/*
 * Defines what sets the tool files apart from other record files, namely their kinds, file names
 * and exit handler, and builds the process's store from it. The functions are single steps on that
 * store, or on its access object for locking and opening. Those that take a unit need the file
 * opened by `tool_file_open` first, and `tool_end_access` afterwards.
 */
#include "records/zone/journal_core.h"

#include <array>

#include "platform/text.h"
#include "records/numeric/crenom.h"

namespace mvx::records {
namespace {

/// In the order of `ToolRecordKind`.
constexpr std::array<Kind, 8> tool_kinds{{
    {"??", Shape::none},
    {"PP", Shape::point},
    {"IP", Shape::text},
    {"ER", Shape::text},
    {"CO", Shape::pair},
    {"CS", Shape::pair},
    {"CR", Shape::pair},
    {"00", Shape::text},
}};

/// The lock carries the whole tool number: outil10003.lck guards outil3.1.inf.
constexpr Schema tool_schema{
    .kinds = tool_kinds,
    .files = {.file_name = [](int tool) { return tool_file_name(tool, ".inf"); },
              .lock_name = [](int tool) { return platform::concat("outil", tool, ".lck"); },
              .exit_handler = tool_exit_handler},
    .spare_bytes = 1,
};

}  // namespace

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
Store& tool_store() {
    static Store store(tool_schema);
    return store;
}

RecordResult tool_delete_kind(int tool, ToolRecordKind kind, int record) {
    return tool_store().delete_kind(tool, record, index_of(kind));
}
// The kind reaches the store only as its shape, so CO, CS and CR make the same request.
Found<int> tool_find_free(int tool, int kind_or_id, int room, int after, bool claim) {
    return tool_store().find_free(tool,
                                  {tool_store().kinds().shape_of(kind_or_id), room, after, claim});
}
// The cast relies on `tool_kinds` and `ToolRecordKind` having the same order: "IP" is at index 2,
// which is `ip`. A new kind must go to the same place in both.
ToolRecordKind tool_code_index(std::string_view code) {
    return static_cast<ToolRecordKind>(tool_store().kinds().index_of(code));
}
// The access object opens the file under its lock before it deletes it.
Status tool_remove_file(int tool) { return tool_store().access().remove_file(tool); }

Status tool_lock(int tool) { return tool_store().access().lock(tool); }
void tool_unlock(int tool) { tool_store().access().unlock(tool); }

Result<int> tool_file_open(int tool) { return tool_store().access().open(tool); }
// The first argument is a unit, not a tool number as in most calls of journal.h.
RecordResult tool_find_next(int unit, ToolRecordKind kind, int after) {
    return tool_store().next_kind(unit, after, index_of(kind));
}
Result<RecordTag> tool_read_code(int unit, ToolRecordKind kind, int record) {
    return tool_store().read_tag(unit, record, index_of(kind));
}
Status tool_end_access() { return tool_store().access().end(); }
// The schema holds a plain function pointer, which cannot carry an object, so this function finds
// the store by itself.
void tool_exit_handler() { tool_store().access().end_at_exit(); }

Status tool_memory_load(int tool) { return tool_store().load_table(tool); }
Status tool_memory_save() { return tool_store().save_table(); }
Status tool_memory_free() { return tool_store().free_table(); }
// Takes no tool number, because it reads the table that is loaded.
Found<std::string> tool_memory_get(int after, int id, std::size_t size) {
    return tool_store().table_get(after, id, size);
}
RecordResult tmemgt(int after, int id, std::span<char> value) {
    return into_buffer(tool_memory_get(after, id, value.size()), value);
}
RecordResult tool_memory_put(int tool, int record, int id, std::string_view value) {
    return tool_store().table_put(tool, record, id, value);
}
RecordResult tool_memory_delete(int tool, int record, int id) {
    return tool_store().table_delete(tool, record, id);
}

}  // namespace mvx::records
