/// The block index: where each block begins in the record store, and whether it was translated.
/// Blocks are numbered from 0 in the order of the file. A number outside the index is fatal.
#pragma once

#include <string_view>
#include <vector>

#include "setmvx/reading/record.h"

namespace mvx::setmvx {

class BlockIndex {
public:
    static constexpr int max_block = 80000;

    /// Registers the next block. One beyond `max_block` is a fatal report from `routine`.
    void add(Position position, int type, std::string_view routine);

    /// The number of the last block; -1 while there is none.
    [[nodiscard]] int last_block() const { return static_cast<int>(entries_.size()) - 1; }

    /// The position of the block's "@" record.
    [[nodiscard]] Position blcpos(int block) const;
    /// The block's SET type.
    [[nodiscard]] int blctyp(int block) const;

    /// Marks the block as treated, and tells whether it is.
    void markbl(int block);
    [[nodiscard]] bool blctrt(int block) const;

    /// The last block that begins before `position`; -1 when there is none.
    [[nodiscard]] int blkcur(Position position) const;
    /// Where the block after that one begins; for the last block, its own position plus 3.
    [[nodiscard]] Position nxtblk(Position position) const;

private:
    struct Entry {
        Position position;
        int type;
        bool treated;
    };

    void check(int block, std::string_view routine) const;

    std::vector<Entry> entries_;
};

}  // namespace mvx::setmvx
