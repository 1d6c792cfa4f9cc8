/// The steps that the operations of journal.h are made of. They work as those of zone_core.h.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "records/zone/store/store.h"

namespace mvx::records {

enum class ToolRecordKind { unknown, pp, ip, er, co, cs, cr, numbered };

[[nodiscard]] constexpr int index_of(ToolRecordKind kind) { return static_cast<int>(kind); }

/// The store of the process.
[[nodiscard]] Store& tool_store();

[[nodiscard]] RecordResult tool_delete_kind(int tool, ToolRecordKind kind, int record);
[[nodiscard]] Found<int> tool_find_free(int tool, int kind_or_id, int room, int after, bool claim);
[[nodiscard]] ToolRecordKind tool_code_index(std::string_view code);
[[nodiscard]] Status tool_remove_file(int tool);

/// Any number of tools may be locked at once.
[[nodiscard]] Status tool_lock(int tool);
void tool_unlock(int tool);

[[nodiscard]] Result<int> tool_file_open(int tool);
[[nodiscard]] RecordResult tool_find_next(int unit, ToolRecordKind kind, int after);
[[nodiscard]] Result<RecordTag> tool_read_code(int unit, ToolRecordKind kind, int record);
[[nodiscard]] Status tool_end_access();
void tool_exit_handler();

[[nodiscard]] Status tool_memory_load(int tool);
[[nodiscard]] Status tool_memory_save();
[[nodiscard]] Status tool_memory_free();
[[nodiscard]] Found<std::string> tool_memory_get(int after, int id, std::size_t size);
[[nodiscard]] RecordResult tmemgt(int after, int id, std::span<char> value);
[[nodiscard]] RecordResult tool_memory_put(int tool, int record, int id, std::string_view value);
[[nodiscard]] RecordResult tool_memory_delete(int tool, int record, int id);

}  // namespace mvx::records
