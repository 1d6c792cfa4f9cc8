/// Finding the stretches of a section that lie below the envelope.
#pragma once

#include <vector>

#include "restscan/envelope/traces.h"
#include "restscan/job/job.h"
#include "restscan/sections/height_search.h"
#include "restscan/sections/section_reader.h"

namespace mvx::restscan {

/// What the points tested so far have shown.
struct Findings {
    bool rest = false;       ///< some point is rest material
    bool collision = false;  ///< some point is not
};

/// The section's records for the rest file: each run of rest from boundary to boundary with the
/// vertices between, a separator at each boundary and after each polyline, and one more at the end.
/// Too many of them end the run.
[[nodiscard]] std::vector<Point> sectrest(const Job& job, const Section& section, Traces& traces,
                                          HeightSearch& search, Findings& findings);

}  // namespace mvx::restscan
