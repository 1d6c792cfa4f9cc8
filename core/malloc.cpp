#include "core/malloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <utility>

#include "core/mvxerr.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;

/// The room in front of a block: its header, padded so that the block stays aligned.
constexpr std::size_t prefix_size = alignof(std::max_align_t);
static_assert(sizeof(BlockHeader) == 12 && sizeof(BlockHeader) <= prefix_size);

constexpr std::size_t max_block_size = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t small_block_size = 1024;
constexpr std::size_t initial_budget = std::size_t{1} << 20;
constexpr double budget_share = 0.7;
constexpr BlockTag foreign_tag{};

struct Heap {
    std::size_t all_bytes = 0;
    std::size_t permanent_bytes = 0;
    std::size_t budget = initial_budget;
    std::uint32_t serial = 0;
    /// A copy of the header of every address that was handed out. Misuse is judged from it, since
    /// the memory in front of a freed or foreign block may not be read.
    std::unordered_map<const void*, BlockHeader> blocks;
};

/// Never destroyed: stores of static lifetime free their blocks while the process ends.
Heap& heap() {
    static Heap* const instance = new Heap;
    return *instance;
}

char* area_of(void* block) { return static_cast<char*>(block) - prefix_size; }
char* header_of(void* block) { return static_cast<char*>(block) - sizeof(BlockHeader); }

/// What is known of `block`. The tag is `foreign_tag` when it never was ours or was written over.
BlockHeader inspect(void* block) {
    const auto entry = heap().blocks.find(block);
    if (entry == heap().blocks.end()) {
        return {0, foreign_tag, 0};
    }
    BlockHeader header = entry->second;
    if (header.tag != BlockTag::freed &&
        std::memcmp(&header, header_of(block), sizeof header) != 0) {
        header.tag = foreign_tag;
    }
    return header;
}

void* enter(void* area, const BlockHeader& header) {
    void* const block = static_cast<char*>(area) + prefix_size;
    std::memcpy(header_of(block), &header, sizeof header);
    heap().blocks[block] = header;
    heap().all_bytes += header.size;
    heap().permanent_bytes += header.tag == BlockTag::permanent ? header.size : 0;
    return block;
}

void strike_off(BlockHeader& header) {
    heap().all_bytes -= header.size;
    heap().permanent_bytes -= header.tag == BlockTag::permanent ? header.size : 0;
    header.tag = BlockTag::freed;
}

void* allocate(std::size_t size, BlockTag tag) {
    void* const area = size <= max_block_size ? std::malloc(prefix_size + size) : nullptr;
    if (area == nullptr) {
        return nullptr;
    }
    return enter(
        area, {static_cast<std::int32_t>(size), tag, static_cast<std::int32_t>(heap().serial++)});
}

/// `realloc` itself falls back on a fresh area and a copy, so its refusal is final.
void* resize(void* block, std::size_t size, std::string_view refusal) {
    BlockHeader& entry = heap().blocks.at(block);
    BlockHeader header = entry;
    void* const area =
        size <= max_block_size ? std::realloc(area_of(block), prefix_size + size) : nullptr;
    if (area == nullptr) {
        error_hook(concat(refusal, header.size, " to ", size, '.'));
        return nullptr;
    }
    strike_off(entry);
    header.size = static_cast<std::int32_t>(size);
    return enter(area, header);
}

/// The report of `Wreallocp` on a block that is not permanent, up to the block's serial number.
std::string_view reallocp_refusal(BlockTag tag) {
    switch (tag) {
    case BlockTag::freed:
        return "Trying to reallocp previously freed memory #";
    case BlockTag::temporary:
        return "Trying to reallocp temporary allocated memory#";
    default:
        return "Trying to reallocp not allocated or corrupted memory #";
    }
}

/// The report of `Wrealloc` on a block that is not temporary.
std::string_view realloc_refusal(BlockTag tag) {
    switch (tag) {
    case BlockTag::freed:
        return "Trying to realloc previously freed memory";
    case BlockTag::permanent:
        return "Trying to realloc (tmp) permanently allocated memory";
    default:
        return "Trying to realloc (tmp) not allocated or corrupted memory";
    }
}

}  // namespace

void* Wmallocp(std::size_t size) {
    if (size > small_block_size && !within_budget(size)) {
        return nullptr;
    }
    void* const block = allocate(size, BlockTag::permanent);
    if (block == nullptr) {
        error_hook("Wmallocp: No more memory !");
    }
    return block;
}

void* Wmalloc(std::size_t size) {
    void* const block = allocate(size, BlockTag::temporary);
    if (block == nullptr) {
        error_hook(concat("Wmalloc(", size, ") : No more memory !"));
    }
    return block;
}

void* Wreallocp(void* block, std::size_t size) {
    if (block == nullptr) {
        return Wmallocp(size);
    }
    const BlockHeader header = inspect(block);
    if (header.tag != BlockTag::permanent) {
        fatal_hook(concat(reallocp_refusal(header.tag), header.serial));
        return nullptr;
    }
    const auto old_size = static_cast<std::size_t>(header.size);
    if (size > std::max(old_size, small_block_size) && !within_budget(size - old_size)) {
        return nullptr;
    }
    return resize(block, size, "Wreallocp: unable to increase size from ");
}

void* Wrealloc(void* block, std::size_t size) {
    if (block == nullptr) {
        return Wmalloc(size);
    }
    const BlockTag tag = inspect(block).tag;
    if (tag != BlockTag::temporary) {
        fatal_hook(realloc_refusal(tag));
        return nullptr;
    }
    return resize(block, size, "Wrealloc: unable to increase size from ");
}

Status Wfree(void* block) {
    const BlockTag tag = inspect(block).tag;
    if (tag != BlockTag::permanent && tag != BlockTag::temporary) {
        fatal_hook(tag == BlockTag::freed ? "Trying to free previously freed memory"
                                          : "Trying to free not allocated or corrupted memory");
        return Status::failed;
    }
    strike_off(heap().blocks.at(block));
    std::free(area_of(block));
    return Status::ok;
}

bool within_budget(std::size_t size) {
    const std::size_t budget = get_memory_budget();
    return size < budget && heap().permanent_bytes < budget - size;
}

std::size_t get_memory_budget() {
    if (heap().budget == 0) {
        heap().budget =
            static_cast<std::size_t>(budget_share * static_cast<double>(probe_free_memory()));
    }
    return heap().budget;
}

void set_memory_budget(std::size_t budget) { heap().budget = budget; }

std::int64_t remaining_budget() {
    return static_cast<std::int64_t>(get_memory_budget() - heap().permanent_bytes);
}

std::size_t permanent_memory() { return heap().permanent_bytes; }

std::size_t probe_free_memory() {
    constexpr std::size_t largest_probe = std::size_t{4} << 20;
    constexpr std::size_t smallest_probe = 1024;

    // The probes are chained through their first bytes: a list of them would need memory itself.
    void* chain = nullptr;
    std::size_t total = 0;
    for (std::size_t size = largest_probe; size >= smallest_probe; size /= 2) {
        while (total + size <= max_block_size) {
            void* const probe = std::malloc(size);
            if (probe == nullptr) {
                break;
            }
            *static_cast<void**>(probe) = std::exchange(chain, probe);
            total += size;
        }
    }
    while (chain != nullptr) {
        std::free(std::exchange(chain, *static_cast<void**>(chain)));
    }
    return total;
}

std::string memory_status() {
    return concat("data base memory : ", heap().permanent_bytes, '/', heap().all_bytes,
                  ", rest : ", probe_free_memory());
}

}  // namespace mvx::core
