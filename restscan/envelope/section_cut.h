/// Cutting the band's envelope with the plane of one section.
#pragma once

#include <span>
#include <vector>

#include "restscan/envelope/band.h"
#include "restscan/envelope/traces.h"
#include "restscan/job/job.h"

namespace mvx::restscan {

/// The plane of a section, and how far the section goes in it.
struct SectionPlane {
    Direction direction = Direction::constant_x;
    float s = 0;  ///< the abscissa
    Range extent;
};

/// Appends a segment for each cell that the plane crosses, of the strip between the two halves of
/// `profiles`.
void cutprof(std::span<const Point> profiles, const SectionPlane& plane,
             std::vector<Segment>& segments);

/// Appends a circle for each of the band's points from which the tool reaches the plane.
void pntcirc(const Tool& tool, const Band& band, const SectionPlane& plane,
             SpillTable<Circle>& circles);

/// Fills `traces` anew. Too many segments end the run.
void cut_section(const Job& job, const Band& band, const SectionPlane& plane, Traces& traces);

}  // namespace mvx::restscan
