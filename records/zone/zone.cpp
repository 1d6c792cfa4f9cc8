/*
 * Turns the calls on zone.inf into operations of the store that zone_store() keeps for the
 * process. The calls for a kind fix that kind and its type of value and go through the zone_core
 * functions, while those by id go to the store directly with no_tool. A get into a caller's buffer
 * runs the get that returns a string, with the buffer's size as the limit, and copies the outcome.
 * Opening, closing and memory mode change the state of that one store, so they affect the calls
 * for every kind.
 */
#include "records/zone/zone.h"

#include "records/zone/zone_core.h"

namespace mvx::records {

// The size of the buffer limits the get, and into_buffer then fills up the rest: a text of 3
// characters in a buffer of 8 is followed by 5 blanks. After a failure the buffer is all blank, so
// only the status tells it from a stored blank text.
RecordResult zgetpj(int after, std::span<char> text) {
    return into_buffer(zone_get_pj(after, text.size()), text);
}
RecordResult zputpj(int record, std::string_view text) { return zone_put_pj(record, text); }
// A record of 0 deletes every record of the kind here, whereas in the put above it adds one.
RecordResult zdelpj(int record) { return zone_delete_kind(ZoneRecordKind::pj, record); }
Found<std::string> zone_get_pj(int after, std::size_t size) {
    return zone_get_string(ZoneRecordKind::pj, after, size);
}
RecordResult zone_put_pj(int record, std::string_view text) {
    return zone_put_string(ZoneRecordKind::pj, record, text);
}

// To walk through the records, hand the number found back as `after`: with live ones at 2 and 5, 0
// gives 2, 2 gives 5, and 5 gives no_record.
RecordResult zgetpg(int after, std::span<char> text) {
    return into_buffer(zone_get_pg(after, text.size()), text);
}
RecordResult zputpg(int record, std::string_view text) { return zone_put_pg(record, text); }
RecordResult zdelpg(int record) { return zone_delete_kind(ZoneRecordKind::pg, record); }
Found<std::string> zone_get_pg(int after, std::size_t size) {
    return zone_get_string(ZoneRecordKind::pg, after, size);
}
RecordResult zone_put_pg(int record, std::string_view text) {
    return zone_put_string(ZoneRecordKind::pg, record, text);
}

RecordResult zgetcm(int after, std::span<char> text) {
    return into_buffer(zone_get_cm(after, text.size()), text);
}
RecordResult zputcm(int record, std::string_view text) { return zone_put_cm(record, text); }
RecordResult zdelcm(int record) { return zone_delete_kind(ZoneRecordKind::cm, record); }
Found<std::string> zone_get_cm(int after, std::size_t size) {
    return zone_get_string(ZoneRecordKind::cm, after, size);
}
RecordResult zone_put_cm(int record, std::string_view text) {
    return zone_put_string(ZoneRecordKind::cm, record, text);
}

RecordResult zgetsu(int after, std::span<char> text) {
    return into_buffer(zone_get_su(after, text.size()), text);
}
RecordResult zputsu(int record, std::string_view text) { return zone_put_su(record, text); }
RecordResult zdelsu(int record) { return zone_delete_kind(ZoneRecordKind::su, record); }
Found<std::string> zone_get_su(int after, std::size_t size) {
    return zone_get_string(ZoneRecordKind::su, after, size);
}
RecordResult zone_put_su(int record, std::string_view text) {
    return zone_put_string(ZoneRecordKind::su, record, text);
}

RecordResult zgetge(int after, std::span<char> text) {
    return into_buffer(zone_get_ge(after, text.size()), text);
}
RecordResult zputge(int record, std::string_view text) { return zone_put_ge(record, text); }
RecordResult zdelge(int record) { return zone_delete_kind(ZoneRecordKind::ge, record); }
Found<std::string> zone_get_ge(int after, std::size_t size) {
    return zone_get_string(ZoneRecordKind::ge, after, size);
}
RecordResult zone_put_ge(int record, std::string_view text) {
    return zone_put_string(ZoneRecordKind::ge, record, text);
}

// A failed get carries the value 0, which may also be a stored one, so the status has to be tested
// first.
Found<std::int32_t> zgetcn(int after) { return zone_get_int(ZoneRecordKind::cn, after); }
RecordResult zputcn(int record, std::int32_t value) {
    return zone_put_int(ZoneRecordKind::cn, record, value);
}
RecordResult zdelcn(int record) { return zone_delete_kind(ZoneRecordKind::cn, record); }

Found<std::int32_t> zgettb(int after) { return zone_get_int(ZoneRecordKind::tb, after); }
RecordResult zputtb(int record, std::int32_t value) {
    return zone_put_int(ZoneRecordKind::tb, record, value);
}
RecordResult zdeltb(int record) { return zone_delete_kind(ZoneRecordKind::tb, record); }

Found<std::int32_t> zgetds(int after) { return zone_get_int(ZoneRecordKind::ds, after); }
RecordResult zputds(int record, std::int32_t value) {
    return zone_put_int(ZoneRecordKind::ds, record, value);
}
RecordResult zdelds(int record) { return zone_delete_kind(ZoneRecordKind::ds, record); }

Found<std::int32_t> zgetch(int after) { return zone_get_int(ZoneRecordKind::ch, after); }
RecordResult zputch(int record, std::int32_t value) {
    return zone_put_int(ZoneRecordKind::ch, record, value);
}
RecordResult zdelch(int record) { return zone_delete_kind(ZoneRecordKind::ch, record); }

Found<float> zgetec(int after) { return zone_get_real(ZoneRecordKind::ec, after); }
RecordResult zputec(int record, float value) {
    return zone_put_real(ZoneRecordKind::ec, record, value);
}
RecordResult zdelec(int record) { return zone_delete_kind(ZoneRecordKind::ec, record); }

// Both halves share one record, so a put replaces them together.
Found<IntPair> zgetcb(int after) { return zone_get_int_pair(ZoneRecordKind::cb, after); }
RecordResult zputcb(int record, IntPair value) {
    return zone_put_int_pair(ZoneRecordKind::cb, record, value);
}
RecordResult zdelcb(int record) { return zone_delete_kind(ZoneRecordKind::cb, record); }

Found<IntPair> zgetre(int after) { return zone_get_int_pair(ZoneRecordKind::re, after); }
RecordResult zputre(int record, IntPair value) {
    return zone_put_int_pair(ZoneRecordKind::re, record, value);
}
RecordResult zdelre(int record) { return zone_delete_kind(ZoneRecordKind::re, record); }

// A number arrives as its raw bytes with blanks behind them: an integer in a buffer of 10 is 4
// bytes and 6 blanks. A failure leaves only blanks, which do not read as the number 0.
RecordResult zgetid(int after, int id, std::span<char> value) {
    return into_buffer(zone_get_by_id(after, id, value.size()), value);
}
RecordResult zputid(int record, int id, std::string_view value) {
    return zone_store().put_id(no_tool, record, id, value);
}
RecordResult zdelid(int record, int id) { return zone_store().delete_id(no_tool, record, id); }
Found<std::string> zone_get_by_id(int after, int id, std::size_t size) {
    return zone_store().get_id(no_tool, after, id, size);
}
RecordResult zone_put_by_id(int record, int id, std::string_view text) {
    return zputid(record, id, text);
}
// Gives the record number that a replacing put or a single delete needs, without a buffer for the
// value.
RecordResult znxtid(int after, int id) { return zone_store().next_id(no_tool, after, id); }
Result<int> zsizer(int record) { return zone_store().room(no_tool, record); }

Status zone_keep_open() { return zone_store().access().keep_open(no_tool); }
Status zopen() { return zone_keep_open(); }
Status zone_release() { return zone_store().access().release(); }
Status zclose() { return zone_release(); }

// From here on, puts and deletes change only the table. A program that ends without zmemof loses
// them, as the exit handler closes the file without writing.
Status zmemon() { return zone_store().enter_memory_mode(no_tool); }
Status zmemof() { return zone_store().leave_memory_mode(); }
void zone_dump() { zone_store().dump_table(); }

}  // namespace mvx::records
