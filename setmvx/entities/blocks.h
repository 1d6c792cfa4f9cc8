/// Reads a block into an entity, and finds the way among its sub-blocks.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "setmvx/entities/entity.h"
#include "setmvx/entities/entity_source.h"

namespace mvx::setmvx {

struct SubBlock {
    Position position;  ///< of its "#" record
    SubBlockType type;

    /// Where its reader starts.
    [[nodiscard]] Position content() const { return position + 1; }
};

/// Reads a block's sub-blocks, up to the first that holds more than its reader takes. The store is
/// left after what was read.
Entity rdbloc(EntitySource& source, int block);

/// Reads the sub-block at `position` into `entity`, or passes over one that has no reader. The
/// segments and patches, of which a block has many, are checked and left for their converters.
void sbdisp(EntitySource& source, Position position, const Dictionary& dictionary, Entity& entity);

// All that follow leave the store where it is.

/// The dictionary of a block: the file's defaults, changed by the block's own values.
[[nodiscard]] Dictionary rddic(EntitySource& source, int block);

/// The first `max_count` sub-blocks of a block.
[[nodiscard]] std::vector<SubBlock> lstsbl(EntitySource& source, int block, std::size_t max_count);

/// The type of the sub-block at `position`. Any other record there is fatal.
[[nodiscard]] SubBlockType sblctp(RecordStore& store, Position position);

/// The first sub-block that is a curve or lists curves, among the first 100 of a block.
[[nodiscard]] std::optional<SubBlock> crbsbl(EntitySource& source, int block);

/// All the segments or patches of a block. That the file ends within the block is a fatal report
/// from `routine`: some of them may be lost.
[[nodiscard]] std::vector<SubBlock> pieces(EntitySource& source, int block, SubBlockType type,
                                           std::string_view routine);

/// The type of curve that a block is, or that a simple face holds as its own restriction.
[[nodiscard]] SetType curve_type(EntitySource& source, const Entity& entity);

}  // namespace mvx::setmvx
