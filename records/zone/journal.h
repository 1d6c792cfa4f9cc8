/// The tool information files, outil<N>.inf, of which each tool of a job may have one.
///
/// They work as zone.inf does (see zone.h), with kinds of their own and the tool's number first.
/// One file is open at a time: a call for another tool moves keep-open mode or memory mode on to
/// that tool, writing the table back first.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "records/status.h"
#include "records/zone/values.h"

namespace mvx::records {

[[nodiscard]] Found<ToolPoint> tgetpp(int tool, int after);
[[nodiscard]] RecordResult tputpp(int tool, int record, const ToolPoint& value);
[[nodiscard]] RecordResult tdelpp(int tool, int record);

[[nodiscard]] RecordResult tgetip(int tool, int after, std::span<char> text);
[[nodiscard]] RecordResult tputip(int tool, int record, std::string_view text);
[[nodiscard]] RecordResult tdelip(int tool, int record);
[[nodiscard]] Found<std::string> tool_get_ip(int tool, int after, std::size_t size);
[[nodiscard]] RecordResult tool_put_ip(int tool, int record, std::string_view text);

[[nodiscard]] RecordResult tgeter(int tool, int after, std::span<char> text);
[[nodiscard]] RecordResult tputer(int tool, int record, std::string_view text);
[[nodiscard]] RecordResult tdeler(int tool, int record);
[[nodiscard]] Found<std::string> tool_get_er(int tool, int after, std::size_t size);
[[nodiscard]] RecordResult tool_put_er(int tool, int record, std::string_view text);

[[nodiscard]] Found<IntPair> tgetco(int tool, int after);
[[nodiscard]] RecordResult tputco(int tool, int record, IntPair value);
[[nodiscard]] RecordResult tdelco(int tool, int record);

[[nodiscard]] Found<IntPair> tgetcs(int tool, int after);
[[nodiscard]] RecordResult tputcs(int tool, int record, IntPair value);
[[nodiscard]] RecordResult tdelcs(int tool, int record);

[[nodiscard]] Found<IntPair> tgetcr(int tool, int after);
[[nodiscard]] RecordResult tputcr(int tool, int record, IntPair value);
[[nodiscard]] RecordResult tdelcr(int tool, int record);

// Any kind by its id: 101 to 106 for PP, IP, ER, CO, CS and CR. Every other id is a numbered
// record, except that 107, the numbered code used last, serves `tnxtid` only; a put does not count
// as a use. A buffer for a number from the file must be one byte longer than the number. An IP or
// ER text ends at its first zero byte.

[[nodiscard]] RecordResult tgetid(int tool, int after, int id, std::span<char> value);
[[nodiscard]] RecordResult tputid(int tool, int record, int id, std::string_view value);
[[nodiscard]] RecordResult tdelid(int tool, int record, int id);
[[nodiscard]] Found<std::string> tool_get_by_id(int tool, int after, int id, std::size_t size);
[[nodiscard]] RecordResult tool_put_by_id(int tool, int record, int id, std::string_view text);
[[nodiscard]] RecordResult tnxtid(int tool, int after, int id);
[[nodiscard]] Result<int> tsizer(int tool, int record);

/// Deletes every record after `after`, whatever its kind.
[[nodiscard]] Status tool_delete_after(int tool, int after);

[[nodiscard]] Status tool_keep_open(int tool);
[[nodiscard]] Status topen(int tool);
[[nodiscard]] Status tool_release();
[[nodiscard]] Status tclose();

[[nodiscard]] Status tmemon(int tool);
[[nodiscard]] Status tmemof();
void tool_dump();

}  // namespace mvx::records
