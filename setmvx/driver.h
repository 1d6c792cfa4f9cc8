/// setmvx, the translator from SET exchange files to surface files.
#pragma once

#include "setmvx/reading/record_store.h"

namespace mvx::setmvx {

/// One run, interactive or as a batch job, with room for `capacity` records in memory. Returns the
/// exit status; a fatal report ends the program.
[[nodiscard]] int run(Position capacity = RecordStore::default_capacity);

}  // namespace mvx::setmvx
