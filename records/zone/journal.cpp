/*
 * Offers the records of the tool files as typed calls on the one store of `tool_store`. The calls
 * for the named kinds differ only in the kind and the shape that they pass on. Numbers are read
 * straight into their type, and texts come as strings, which the variants with a buffer then copy
 * out. Nothing is kept here: the open file, the locks and the memory table belong to the store.
 */
#include "records/zone/journal.h"

#include "records/zone/journal_core.h"

namespace mvx::records {
namespace {

// `Value` and `shape` have to agree: `ToolPoint` goes with `Shape::point` and `IntPair` with
// `Shape::pair`.
template <typename Value>
Found<Value> get_number(int tool, int after, ToolRecordKind kind, Shape shape) {
    return tool_store().get_number<Value>(tool, after, index_of(kind), shape);
}

// The size comes from the caller, since a text has no length fixed by its type as a number has.
Found<std::string> get_text(int tool, int after, ToolRecordKind kind, std::size_t size) {
    return tool_store().get_kind(tool, after, index_of(kind), Shape::text, size);
}

// `image` holds the bytes to store. Numbers are turned into them by `image_of`; texts are passed
// as they are.
RecordResult put(int tool, int record, ToolRecordKind kind, Shape shape, std::string_view image) {
    return tool_store().put_kind(tool, record, index_of(kind), shape, image);
}

}  // namespace

Found<ToolPoint> tgetpp(int tool, int after) {
    return get_number<ToolPoint>(tool, after, ToolRecordKind::pp, Shape::point);
}
RecordResult tputpp(int tool, int record, const ToolPoint& value) {
    return put(tool, record, ToolRecordKind::pp, Shape::point, image_of(value));
}
RecordResult tdelpp(int tool, int record) {
    return tool_delete_kind(tool, ToolRecordKind::pp, record);
}

// The length of the buffer goes into the fetch, and `into_buffer` then moves the text over. The
// result carries the status and the record only.
RecordResult tgetip(int tool, int after, std::span<char> text) {
    return into_buffer(tool_get_ip(tool, after, text.size()), text);
}
RecordResult tputip(int tool, int record, std::string_view text) {
    return tool_put_ip(tool, record, text);
}
RecordResult tdelip(int tool, int record) {
    return tool_delete_kind(tool, ToolRecordKind::ip, record);
}
Found<std::string> tool_get_ip(int tool, int after, std::size_t size) {
    return get_text(tool, after, ToolRecordKind::ip, size);
}
RecordResult tool_put_ip(int tool, int record, std::string_view text) {
    return put(tool, record, ToolRecordKind::ip, Shape::text, text);
}

// Takes the same path as `tgetip`, with the ER kind.
RecordResult tgeter(int tool, int after, std::span<char> text) {
    return into_buffer(tool_get_er(tool, after, text.size()), text);
}
RecordResult tputer(int tool, int record, std::string_view text) {
    return tool_put_er(tool, record, text);
}
RecordResult tdeler(int tool, int record) {
    return tool_delete_kind(tool, ToolRecordKind::er, record);
}
Found<std::string> tool_get_er(int tool, int after, std::size_t size) {
    return get_text(tool, after, ToolRecordKind::er, size);
}
RecordResult tool_put_er(int tool, int record, std::string_view text) {
    return put(tool, record, ToolRecordKind::er, Shape::text, text);
}

// CO, CS and CR records share the shape of a pair, so the kind is all that tells them apart.
// Passing the wrong one would still compile.
Found<IntPair> tgetco(int tool, int after) {
    return get_number<IntPair>(tool, after, ToolRecordKind::co, Shape::pair);
}
RecordResult tputco(int tool, int record, IntPair value) {
    return put(tool, record, ToolRecordKind::co, Shape::pair, image_of(value));
}
RecordResult tdelco(int tool, int record) {
    return tool_delete_kind(tool, ToolRecordKind::co, record);
}

Found<IntPair> tgetcs(int tool, int after) {
    return get_number<IntPair>(tool, after, ToolRecordKind::cs, Shape::pair);
}
RecordResult tputcs(int tool, int record, IntPair value) {
    return put(tool, record, ToolRecordKind::cs, Shape::pair, image_of(value));
}
RecordResult tdelcs(int tool, int record) {
    return tool_delete_kind(tool, ToolRecordKind::cs, record);
}

Found<IntPair> tgetcr(int tool, int after) {
    return get_number<IntPair>(tool, after, ToolRecordKind::cr, Shape::pair);
}
RecordResult tputcr(int tool, int record, IntPair value) {
    return put(tool, record, ToolRecordKind::cr, Shape::pair, image_of(value));
}
RecordResult tdelcr(int tool, int record) {
    return tool_delete_kind(tool, ToolRecordKind::cr, record);
}

// The caller's buffer sets the size here too, whether the id stands for a number or a text.
RecordResult tgetid(int tool, int after, int id, std::span<char> value) {
    return into_buffer(tool_get_by_id(tool, after, id, value.size()), value);
}
RecordResult tputid(int tool, int record, int id, std::string_view value) {
    const Kinds& kinds = tool_store().kinds();
    // Only the text of a named kind is cut at its first zero byte. Id 102 is an IP text and is
    // cut; id 101 is a point, whose image may hold zero bytes anywhere, and id 31 is a numbered
    // record, so both keep their bytes.
    const bool named_text = kinds.is_named(id) && kinds.shape_of(id) == Shape::text;
    return tool_store().put_id(tool, record, id, named_text ? terminated(value) : value);
}
RecordResult tdelid(int tool, int record, int id) {
    const RecordResult deleted = tool_store().delete_id(tool, record, id);
    // After deleting the whole file, the result names the record that the caller passed in place
    // of the store's own. A failure is returned unchanged.
    return id == whole_file_id && deleted.ok() ? RecordResult{Status::ok, record} : deleted;
}
Found<std::string> tool_get_by_id(int tool, int after, int id, std::size_t size) {
    return tool_store().get_id(tool, after, id, size);
}
// Goes through `tputid`, so the rule for zero bytes in named texts holds here as well.
RecordResult tool_put_by_id(int tool, int record, int id, std::string_view text) {
    return tputid(tool, record, id, text);
}
RecordResult tnxtid(int tool, int after, int id) { return tool_store().next_id(tool, after, id); }
Result<int> tsizer(int tool, int record) { return tool_store().room(tool, record); }

// Reduces the store's result to its status; the record number is dropped.
Status tool_delete_after(int tool, int after) {
    return tool_store().delete_after(tool, after).status;
}

// In this mode the end of an access leaves the file open and locked, which spares a series of
// calls the work of opening it each time. Other processes have to wait meanwhile, so pair it with
// `tool_release`.
Status tool_keep_open(int tool) { return tool_store().access().keep_open(tool); }
Status topen(int tool) { return tool_keep_open(tool); }
Status tool_release() { return tool_store().access().release(); }
Status tclose() { return tool_release(); }

// Entering names a tool but leaving does not, as memory mode serves one tool at a time.
Status tmemon(int tool) { return tool_store().enter_memory_mode(tool); }
Status tmemof() { return tool_store().leave_memory_mode(); }
void tool_dump() { tool_store().dump_table(); }

}  // namespace mvx::records
