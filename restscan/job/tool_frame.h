/// The tool frame, which brings the machine's tool paths into the frame of the sections.
#pragma once

#include <string_view>

#include "restscan/job/point.h"

namespace mvx::restscan {

/// Loads the view that the job names as the frame CALCUL, at the zone's scale. Ends the run when
/// the view, or the machine's own axis system, cannot be read.
void load_tool_frame();

/// Copies the frame file `name` to $TMP/repere.ech, with its translations multiplied by `scale`.
void scalrep(float scale, std::string_view name);

// A point taken from CALCUL into MACHINE, and the other way. Without a tool frame it stays.

[[nodiscard]] Point ptinv(Point point);
[[nodiscard]] Point ptdir(Point point);

}  // namespace mvx::restscan
