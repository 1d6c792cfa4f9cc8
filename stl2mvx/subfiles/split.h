/// Splitting a subfile that is too large to be reduced at once.
#pragma once

#include "stl2mvx/subfiles/subfile.h"
#include "stl2mvx/subfiles/subfile_list.h"

namespace mvx::stl2mvx {

/// Halves the box of `parent`, gives each triangle to the half that holds its centroid, and inserts
/// the lower and then the upper half in `list`. One of them may be empty.
void split_subfile(const Subfile& parent, SubfileList& list);

}  // namespace mvx::stl2mvx
