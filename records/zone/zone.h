/// The work-zone information file, zone.inf, in which the programs of a machining chain leave
/// typed records for one another.
///
/// Each call locks and opens the file, does its work, and lets go again, unless the file is kept
/// open. A get finds the first live record of its kind after record `after`, or gives
/// `Status::no_record`; in a file that is damaged before such a record, `Status::read_error`. What
/// `record` means to a put and to a delete is told in values.h.
///
/// A text has at most 239 characters. A get cuts it to one character less than its buffer or
/// `size`; in memory mode it may fill the buffer, and a longer one is `Status::text_too_long`.
/// The short-named gets pad their buffer with blanks, and blank all of it when they fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/status.h"
#include "records/zone/values.h"

namespace mvx::records {

// Texts. SU holds the batch jobs. A put stores all of `text`, trailing blanks included.

[[nodiscard]] RecordResult zgetpj(int after, std::span<char> text);
[[nodiscard]] RecordResult zputpj(int record, std::string_view text);
[[nodiscard]] RecordResult zdelpj(int record);
[[nodiscard]] Found<std::string> zone_get_pj(int after, std::size_t size);
[[nodiscard]] RecordResult zone_put_pj(int record, std::string_view text);

[[nodiscard]] RecordResult zgetpg(int after, std::span<char> text);
[[nodiscard]] RecordResult zputpg(int record, std::string_view text);
[[nodiscard]] RecordResult zdelpg(int record);
[[nodiscard]] Found<std::string> zone_get_pg(int after, std::size_t size);
[[nodiscard]] RecordResult zone_put_pg(int record, std::string_view text);

[[nodiscard]] RecordResult zgetcm(int after, std::span<char> text);
[[nodiscard]] RecordResult zputcm(int record, std::string_view text);
[[nodiscard]] RecordResult zdelcm(int record);
[[nodiscard]] Found<std::string> zone_get_cm(int after, std::size_t size);
[[nodiscard]] RecordResult zone_put_cm(int record, std::string_view text);

[[nodiscard]] RecordResult zgetsu(int after, std::span<char> text);
[[nodiscard]] RecordResult zputsu(int record, std::string_view text);
[[nodiscard]] RecordResult zdelsu(int record);
[[nodiscard]] Found<std::string> zone_get_su(int after, std::size_t size);
[[nodiscard]] RecordResult zone_put_su(int record, std::string_view text);

[[nodiscard]] RecordResult zgetge(int after, std::span<char> text);
[[nodiscard]] RecordResult zputge(int record, std::string_view text);
[[nodiscard]] RecordResult zdelge(int record);
[[nodiscard]] Found<std::string> zone_get_ge(int after, std::size_t size);
[[nodiscard]] RecordResult zone_put_ge(int record, std::string_view text);

// Numbers. EC holds the scale of the zone.

[[nodiscard]] Found<std::int32_t> zgetcn(int after);
[[nodiscard]] RecordResult zputcn(int record, std::int32_t value);
[[nodiscard]] RecordResult zdelcn(int record);

[[nodiscard]] Found<std::int32_t> zgettb(int after);
[[nodiscard]] RecordResult zputtb(int record, std::int32_t value);
[[nodiscard]] RecordResult zdeltb(int record);

[[nodiscard]] Found<std::int32_t> zgetds(int after);
[[nodiscard]] RecordResult zputds(int record, std::int32_t value);
[[nodiscard]] RecordResult zdelds(int record);

[[nodiscard]] Found<std::int32_t> zgetch(int after);
[[nodiscard]] RecordResult zputch(int record, std::int32_t value);
[[nodiscard]] RecordResult zdelch(int record);

[[nodiscard]] Found<float> zgetec(int after);
[[nodiscard]] RecordResult zputec(int record, float value);
[[nodiscard]] RecordResult zdelec(int record);

[[nodiscard]] Found<IntPair> zgetcb(int after);
[[nodiscard]] RecordResult zputcb(int record, IntPair value);
[[nodiscard]] RecordResult zdelcb(int record);

[[nodiscard]] Found<IntPair> zgetre(int after);
[[nodiscard]] RecordResult zputre(int record, IntPair value);
[[nodiscard]] RecordResult zdelre(int record);

// Any kind by its id: 101 to 112 for PJ, PG, CM, SU, CN, EC, TB, GE, CB, RE, DS and CH. Every other
// id is a numbered record, a text whose code is the id's last two digits; 113 is the numbered code
// used last. Numbers travel as their bytes, and too few bytes for one are `Status::no_room`.

[[nodiscard]] RecordResult zgetid(int after, int id, std::span<char> value);
[[nodiscard]] RecordResult zputid(int record, int id, std::string_view value);
[[nodiscard]] RecordResult zdelid(int record, int id);
[[nodiscard]] Found<std::string> zone_get_by_id(int after, int id, std::size_t size);
[[nodiscard]] RecordResult zone_put_by_id(int record, int id, std::string_view text);

/// The next record of the id, without its value.
[[nodiscard]] RecordResult znxtid(int after, int id);

/// The bytes that `record` has for a value.
[[nodiscard]] Result<int> zsizer(int record);

/// Keep the file open and locked across calls. A lock that another process has broken meanwhile is
/// taken again by the next call.
[[nodiscard]] Status zone_keep_open();
[[nodiscard]] Status zopen();

/// Close the file and release its lock.
[[nodiscard]] Status zone_release();
[[nodiscard]] Status zclose();

/// Enters memory mode: the file is kept open, and every call is served from a table in memory.
[[nodiscard]] Status zmemon();

/// Writes the table's changes back and leaves memory mode. Without this call they are lost.
[[nodiscard]] Status zmemof();

/// Prints the table.
void zone_dump();

}  // namespace mvx::records
