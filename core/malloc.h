/// Checked memory: blocks that are counted, and whose misuse is a fatal report.
///
/// Temporary blocks are only counted. Permanent blocks are also held against a budget: once it is
/// spent, a request for more than 1024 bytes gives null without a report. A refusal of the heap
/// gives null and an error report. Blocks are aligned for any type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/status.h"

namespace mvx::core {

enum class BlockTag : std::uint32_t {
    permanent = 0xA5A5A5A5,
    temporary = 0xFC0DCAB4,
    freed = 0xFD0ECBB5,
};

/// The twelve bytes directly in front of every checked block.
struct BlockHeader {
    std::int32_t size;
    BlockTag tag;
    std::int32_t serial;  ///< counts the allocations of the process from 0
};

[[nodiscard]] void* Wmallocp(std::size_t size);  ///< a permanent block
[[nodiscard]] void* Wmalloc(std::size_t size);   ///< a temporary block

/// Resize a block of their own kind, or allocate one for null. On failure the result is null and
/// the block is as it was.
[[nodiscard]] void* Wreallocp(void* block, std::size_t size);
[[nodiscard]] void* Wrealloc(void* block, std::size_t size);

/// Frees a block of either kind.
Status Wfree(void* block);

/// True when `size` more permanent bytes would stay below the budget.
[[nodiscard]] bool within_budget(std::size_t size);
[[nodiscard]] std::size_t get_memory_budget();
/// The budget starts at 1 MiB. With 0 it becomes 70% of the free memory when it is next needed.
void set_memory_budget(std::size_t budget);
/// Negative once small blocks have gone beyond the budget.
[[nodiscard]] std::int64_t remaining_budget();
[[nodiscard]] std::size_t permanent_memory();

/// How many bytes the heap would grant, counted to just below 2 GiB. They are not filled.
[[nodiscard]] std::size_t probe_free_memory();

/// One line with the permanent bytes, all checked bytes and the free memory.
[[nodiscard]] std::string memory_status();

}  // namespace mvx::core
