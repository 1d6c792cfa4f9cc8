/// The reduction mode: neighbouring triangles in one plane are merged into polygonal faces.
///
/// The triangles wait in subfiles, which are halved until each is small enough for the memory. The
/// smallest is handled first. None is left behind, however the run ends.
///
/// The reduction prints its progress. When memory runs out, or a face meets two triangles on the
/// same vertices, it prints why and ends the program with status -1.
#pragma once

#include "stl2mvx/conversion.h"
#include "stl2mvx/settings.h"
#include "stl2mvx/surface_file.h"

namespace mvx::stl2mvx {

[[nodiscard]] Conversion reduce(const Settings& settings, SurfaceFile& output);

}  // namespace mvx::stl2mvx
