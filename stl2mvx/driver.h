/// stl2mvx: converts an STL file into a surface data file, directly or with reduction.
#pragma once

#include "stl2mvx/settings.h"
#include "stl2mvx/surface_file.h"

namespace mvx::stl2mvx {

/// The whole program, given the argument count of `main`. Returns its exit status.
[[nodiscard]] int run(int argument_count);

/// The run after its dialogue. Returns the exit status, unless a failure ends the program.
[[nodiscard]] int convert(const Settings& settings, SurfaceFile& output);

}  // namespace mvx::stl2mvx
