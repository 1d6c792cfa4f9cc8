/// Splitting a subfile that is too large to be reduced at once.
#pragma once

#include "stl2mvx/subfiles/subfile.h"
#include "stl2mvx/subfiles/subfile_list.h"

namespace mvx::stl2mvx {

/// Halves the box of `parent`, gives each triangle to the half that holds its centroid, and inserts
/// the lower and then the upper half in `list`. One of them may be empty: it has no file, and the
/// other takes over that of `parent`, so that such a cut costs no copy.
///
/// A parent that no cut can separate is split in the order of its triangles instead: the lower
/// half takes the first half of them, rounded down. Each half keeps the parent's box.
void split_subfile(Subfile parent, SubfileList& list);

}  // namespace mvx::stl2mvx
