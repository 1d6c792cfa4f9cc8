/// restscan: finds where earlier tool paths left material on a part, section by section.
#pragma once

#include "restscan/job/capacities.h"
#include "restscan/sections/height_search.h"

namespace mvx::restscan {

/// Runs the job in $TMP and returns 0. Every failure is a fatal report, which ends the program.
int run(const Capacities& capacities = {}, SearchMaker make_search = make_indexed_search);

}  // namespace mvx::restscan
