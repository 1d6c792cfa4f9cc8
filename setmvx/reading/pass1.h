/// Pass 1, which fills the record store and the block index, and shows its progress.
#pragma once

#include "setmvx/dialogue/terminal.h"
#include "setmvx/reading/set_input.h"
#include "setmvx/reading/set_model.h"

namespace mvx::setmvx {

/// Fills an empty model, whose store file is open, from the open SET file or from that store file.
void pass1(Source source, ReadMode mode, SetModel& model, const Terminal& terminal);

/// Reloads the store file and registers all its blocks.
void rldsto(SetModel& model, const Terminal& terminal);

}  // namespace mvx::setmvx
