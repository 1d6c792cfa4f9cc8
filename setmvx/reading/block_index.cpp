/*
 * Keeps one entry per block in a vector, where the block's number is its index. Lookups by number
 * pass through `check`; lookups by position use a binary search, so `add` must be called with
 * ascending positions.
 */
#include "setmvx/reading/block_index.h"

#include <algorithm>

#include "records/numeric/fatal.h"

namespace mvx::setmvx {

void BlockIndex::add(Position position, int type, std::string_view routine) {
    records::tabovf(routine, "blcidx", max_block, last_block() + 1);
    entries_.push_back({position, type, false});
}

void BlockIndex::check(int block, std::string_view routine) const {
    // While the index is empty `last_block()` is -1, so every number is refused.
    if (block < 0 || block > last_block()) {
        records::errfat(routine, "Bloc % hors de l'index (0 a %)", {block, last_block()});
    }
}

Position BlockIndex::blcpos(int block) const {
    check(block, "blcpos");
    return entries_[block].position;
}

int BlockIndex::blctyp(int block) const {
    check(block, "blctyp");
    return entries_[block].type;
}

void BlockIndex::markbl(int block) {
    records::tabovf("markbl", "blcidt", max_block, block);
    check(block, "markbl");
    entries_[block].treated = true;
}

bool BlockIndex::blctrt(int block) const {
    records::tabovf("blctrt", "blcidt", max_block, block);
    check(block, "blctrt");
    return entries_[block].treated;
}

int BlockIndex::blkcur(Position position) const {
    // The comparison is strict, so a block's own "@" belongs to the block before it. With blocks
    // at 1, 10 and 25, position 10 gives block 0, 11 gives 1, and 1 gives -1.
    const auto next =
        std::partition_point(entries_.begin(), entries_.end(),
                             [position](const Entry& entry) { return entry.position < position; });
    return static_cast<int>(next - entries_.begin()) - 1;
}

Position BlockIndex::nxtblk(Position position) const {
    constexpr Position last_block_length = 3;
    const int block = blkcur(position);
    // With those blocks, position 11 gives 25, and 26 gives 25 + 3 = 28. An empty index is fatal
    // here, through `blcpos(-1)`.
    return block == last_block() ? blcpos(block) + last_block_length : blcpos(block + 1);
}

}  // namespace mvx::setmvx
