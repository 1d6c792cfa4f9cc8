/// The direct mode: every facet becomes one plane and one boundary, as it is read.
#pragma once

#include <cstdint>

#include "stl2mvx/conversion.h"
#include "stl2mvx/reading/stl_file.h"
#include "stl2mvx/settings.h"
#include "stl2mvx/surface_file.h"

namespace mvx::stl2mvx {

[[nodiscard]] Conversion convert_directly(const Settings& settings, SurfaceFile& output);

/// Convert up to the end of the data, and return the number of facets written.
std::int64_t stl_convert_binary(StlFile& input, const Settings& settings, SurfaceFile& output);
std::int64_t stl_convert_ascii(StlFile& input, const Settings& settings, SurfaceFile& output);

}  // namespace mvx::stl2mvx
