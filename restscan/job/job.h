/// What a job asks for, as its text files and flag files give it.
#pragma once

#include "restscan/job/capacities.h"
#include "restscan/job/point.h"
#include "restscan/job/reports.h"
#include "restscan/job/tool.h"

namespace mvx::restscan {

struct Job {
    float step = 0;      ///< the longest distance between two tested points of a section
    int bisections = 0;  ///< the halvings of a step that place a boundary within the tolerance
    Tool tool;
    /// The part's extent. Only the progress bar goes by it.
    Range window_x{0, 500};
    Range window_y{0, 500};
    /// The job is one step of a managed sequence, in which finding no rest is no error.
    bool gestrest = false;
    DebugLines debug;
    Capacities capacities;
};

/// Reads the job in $TMP. A file that is needed and missing, or a value that cannot be used, ends
/// the run.
[[nodiscard]] Job read_job(const Capacities& capacities);

/// The least distance from one section to the next that is worked on.
[[nodiscard]] float read_section_spacing();

/// How often `step` is halved to come within `tolerance`; never when that is 0.
[[nodiscard]] int bisection_count(float step, float tolerance);

}  // namespace mvx::restscan
