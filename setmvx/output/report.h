/// The report that ends a translation.
#pragma once

#include <map>
#include <vector>

#include "setmvx/dialogue/options.h"
#include "setmvx/entities/types.h"
#include "setmvx/output/log.h"

namespace mvx::setmvx {

/// The blocks that the walk handed to a converter, by type.
using SelectedBlocks = std::map<SetType, std::vector<int>>;

/// Prints, for each type, how many blocks were selected and how many of them are not in the log;
/// then the counts of the log, if it has entries.
void bilan(const SelectedBlocks& selected, const Log& log, const FileNames& names);

}  // namespace mvx::setmvx
