/// The steps that the operations of zone.h are made of, for callers that combine them themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/zone/store/store.h"
#include "records/zone/values.h"

namespace mvx::records {

enum class ZoneRecordKind { unknown, pj, pg, cm, su, cn, ec, tb, ge, cb, re, ds, ch, numbered };

/// The store of the process. It has one file, for which it takes `no_tool`.
[[nodiscard]] Store& zone_store();
inline constexpr int no_tool = 0;

// A kind that holds another type of value is `Status::bad_type`.

[[nodiscard]] Found<std::string> zone_get_string(ZoneRecordKind kind, int after, std::size_t size);
[[nodiscard]] Found<std::int32_t> zone_get_int(ZoneRecordKind kind, int after);
[[nodiscard]] Found<float> zone_get_real(ZoneRecordKind kind, int after);
[[nodiscard]] Found<IntPair> zone_get_int_pair(ZoneRecordKind kind, int after);
[[nodiscard]] RecordResult zone_put_string(ZoneRecordKind kind, int record, std::string_view text);
[[nodiscard]] RecordResult zone_put_int(ZoneRecordKind kind, int record, std::int32_t value);
[[nodiscard]] RecordResult zone_put_real(ZoneRecordKind kind, int record, float value);
[[nodiscard]] RecordResult zone_put_int_pair(ZoneRecordKind kind, int record, IntPair value);
[[nodiscard]] RecordResult zone_delete_kind(ZoneRecordKind kind, int record);

/// A deleted record with the layout of a kind's index or id (0 and 100: any), and its room.
/// `FreeSearch` explains the other arguments.
[[nodiscard]] Found<int> zone_find_free(int kind_or_id, int room, int after, bool claim);

[[nodiscard]] ZoneRecordKind zone_code_index(std::string_view code);
[[nodiscard]] Result<FilePaths> zone_paths();

// One access: `zone_open` gives the unit for the next two, and `zone_end_access` ends it.

[[nodiscard]] Result<int> zone_open();
[[nodiscard]] RecordResult zone_find_next(int unit, ZoneRecordKind kind, int after);
[[nodiscard]] Result<RecordTag> zone_read_code(int unit, ZoneRecordKind kind, int record);
[[nodiscard]] Status zone_end_access();

/// Runs at the end of the program. It closes and unlocks the file, and writes no table back.
void zone_exit_handler();

// The table of memory mode, which `Store` describes.

[[nodiscard]] Status zone_memory_load();
[[nodiscard]] Status zone_memory_save();
[[nodiscard]] Status zone_memory_free();
[[nodiscard]] Found<std::string> MemZone(int after, int id, std::size_t size);
[[nodiscard]] RecordResult zmemgt(int after, int id, std::span<char> value);
[[nodiscard]] RecordResult zone_memory_put(int record, int id, std::string_view value);
[[nodiscard]] RecordResult zone_memory_delete(int record, int id);

}  // namespace mvx::records
