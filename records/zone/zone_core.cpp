/*
 * Describes zone.inf to the general store and wraps the store's operations. The schema gives the
 * codes and the names of the file and its lock, and the enum value of a kind serves as its index
 * into the codes. Numbers become bytes on a put and are rebuilt on a get. Callers who combine the
 * steps themselves open an access, search and read on its unit, and end it.
 */
#include "records/zone/zone_core.h"

#include <array>

namespace mvx::records {
namespace {

/// In the order of `ZoneRecordKind`.
constexpr std::array<Kind, 14> zone_kinds{{
    {"??", Shape::none},
    {"PJ", Shape::text},
    {"PG", Shape::text},
    {"CM", Shape::text},
    {"SU", Shape::text},
    {"CN", Shape::integer},
    {"EC", Shape::real},
    {"TB", Shape::integer},
    {"GE", Shape::text},
    {"CB", Shape::pair},
    {"RE", Shape::pair},
    {"DS", Shape::integer},
    {"CH", Shape::integer},
    {"00", Shape::text},
}};

// Both names ignore the tool, as there is one file. spare_bytes stays 0, so a number is asked for
// with exactly its own size, 4 bytes for an integer and 8 for a pair.
constexpr Schema zone_schema{
    .kinds = zone_kinds,
    .files = {.file_name = [](int) { return std::string("zone.inf"); },
              .lock_name = [](int) { return std::string("zone.lck"); },
              .exit_handler = zone_exit_handler},
    .serves_numbered_id = true,
    .put_sets_numbered_code = true,
    .prints_long_texts = true,
};

// Works because the enum and zone_kinds have the same order: su is 4, and entry 4 is SU. A kind
// added to one needs the same place in the other.
constexpr int index_of(ZoneRecordKind kind) { return static_cast<int>(kind); }

}  // namespace

// Built on the first call and shared by all later ones, so a loaded table and memory mode outlast
// the call that set them.
Store& zone_store() {
    static Store store(zone_schema);
    return store;
}

Found<std::string> zone_get_string(ZoneRecordKind kind, int after, std::size_t size) {
    return zone_store().get_kind(no_tool, after, index_of(kind), Shape::text, size);
}
// The value type and the shape have to change together: the type sets how many bytes are asked for
// and how they are read.
Found<std::int32_t> zone_get_int(ZoneRecordKind kind, int after) {
    return zone_store().get_number<std::int32_t>(no_tool, after, index_of(kind), Shape::integer);
}
Found<float> zone_get_real(ZoneRecordKind kind, int after) {
    return zone_store().get_number<float>(no_tool, after, index_of(kind), Shape::real);
}
Found<IntPair> zone_get_int_pair(ZoneRecordKind kind, int after) {
    return zone_store().get_number<IntPair>(no_tool, after, index_of(kind), Shape::pair);
}

RecordResult zone_put_string(ZoneRecordKind kind, int record, std::string_view text) {
    return zone_store().put_kind(no_tool, record, index_of(kind), Shape::text, text);
}
RecordResult zone_put_int(ZoneRecordKind kind, int record, std::int32_t value) {
    return zone_store().put_kind(no_tool, record, index_of(kind), Shape::integer, image_of(value));
}
RecordResult zone_put_real(ZoneRecordKind kind, int record, float value) {
    return zone_store().put_kind(no_tool, record, index_of(kind), Shape::real, image_of(value));
}
RecordResult zone_put_int_pair(ZoneRecordKind kind, int record, IntPair value) {
    return zone_store().put_kind(no_tool, record, index_of(kind), Shape::pair, image_of(value));
}

RecordResult zone_delete_kind(ZoneRecordKind kind, int record) {
    return zone_store().delete_kind(no_tool, record, index_of(kind));
}

// The result holds the record number and, as its value, the room. On a loaded table,
// Table::find_free uses neither `after` nor `claim`.
Found<int> zone_find_free(int kind_or_id, int room, int after, bool claim) {
    return zone_store().find_free(no_tool,
                                  {zone_store().kinds().shape_of(kind_or_id), room, after, claim});
}

ZoneRecordKind zone_code_index(std::string_view code) {
    return static_cast<ZoneRecordKind>(zone_store().kinds().index_of(code));
}

Result<FilePaths> zone_paths() { return zone_store().access().paths(no_tool); }
Result<int> zone_open() { return zone_store().access().open(no_tool); }
RecordResult zone_find_next(int unit, ZoneRecordKind kind, int after) {
    return zone_store().next_kind(unit, after, index_of(kind));
}
Result<RecordTag> zone_read_code(int unit, ZoneRecordKind kind, int record) {
    return zone_store().read_tag(unit, record, index_of(kind));
}
Status zone_end_access() { return zone_store().access().end(); }
void zone_exit_handler() { zone_store().access().end_at_exit(); }

// Once loaded, the table answers gets even outside memory mode.
Status zone_memory_load() { return zone_store().load_table(no_tool); }
Status zone_memory_save() { return zone_store().save_table(); }
Status zone_memory_free() { return zone_store().free_table(); }
// Takes no tool, because it cannot load a missing table as the put and the delete below can.
Found<std::string> MemZone(int after, int id, std::size_t size) {
    return zone_store().table_get(after, id, size);
}
RecordResult zmemgt(int after, int id, std::span<char> value) {
    return into_buffer(MemZone(after, id, value.size()), value);
}
RecordResult zone_memory_put(int record, int id, std::string_view value) {
    return zone_store().table_put(no_tool, record, id, value);
}
RecordResult zone_memory_delete(int record, int id) {
    return zone_store().table_delete(no_tool, record, id);
}

}  // namespace mvx::records
