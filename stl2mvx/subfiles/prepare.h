/// The first step of a reduction: copying the input into subfile 1, and measuring it.
#pragma once

#include "stl2mvx/reading/stl_file.h"
#include "stl2mvx/settings.h"
#include "stl2mvx/subfiles/subfile.h"

namespace mvx::stl2mvx {

/// Copy up to the end of the data. `StlFile::conclude` tells whether that was all.
[[nodiscard]] Subfile stl_prepare_ascii(StlFile& input, const Settings& settings);
[[nodiscard]] Subfile stl_prepare_binary(StlFile& input, const Settings& settings);

}  // namespace mvx::stl2mvx
