/// What the tool left in the plane of one section.
#pragma once

#include <vector>

#include "restscan/envelope/spill_table.h"
#include "restscan/job/capacities.h"

namespace mvx::restscan {

/// A piece of the trace of a swept profile.
struct Segment {
    float u1 = 0;
    float z1 = 0;
    float u2 = 0;
    float z2 = 0;
};

/// The cut of the tool at one sampled path point.
struct Circle {
    float uc = 0;
    float z = 0;   ///< the height of the corner circle's centre
    float r = 0;   ///< of a torus, the corner radius; of a ball, the radius of its cut
    float d2 = 0;  ///< of a torus, the squared distance from its axis to the plane; else 0
};

struct Traces {
    explicit Traces(const Capacities& capacities)
        : circles(files::circle_scratch, capacities.ncerm) {}

    std::vector<Segment> segments;
    SpillTable<Circle> circles;
};

}  // namespace mvx::restscan
