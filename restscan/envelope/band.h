/// The band: the parts of the previous tool paths that can reach a run of neighbouring sections.
#pragma once

#include <cstddef>
#include <vector>

#include "restscan/envelope/profile.h"
#include "restscan/envelope/spill_table.h"
#include "restscan/job/job.h"

namespace mvx::restscan {

/// A place where the whole tool stood.
struct SampledPoint {
    Point centre;
    float radius = 0;
};

/// A long move whose profile is stored: `n` points at its start, then `n` at its end.
struct ProfileRecord {
    Footprint box;
    std::size_t first = 0;
    std::size_t n = 0;
};

/// A long move that found no room for its profile.
struct SegmentRecord {
    Footprint box;
    Point p1;
    Point p2;
    float radius = 0;
};

struct Band {
    explicit Band(const Capacities& capacities)
        : points(files::point_scratch, capacities.points),
          segment_records(files::record_scratch, capacities.records) {}

    /// Records of both kinds share one numbering, in which the profile records come first.
    [[nodiscard]] std::size_t record_count() const {
        return profile_records.size() + segment_records.size();
    }

    /// Once arranged, those in memory are laid out in strips, which follow one another along the
    /// sections. Each holds `strip_length` points, in the order of their abscissa.
    SpillTable<SampledPoint> points;
    std::size_t strip_length = 0;  ///< 0 while there are no strips
    std::vector<Point> profile_points;
    std::vector<ProfileRecord> profile_records;  ///< once arranged, in order along the sections
    SpillTable<SegmentRecord> segment_records;
};

/// False when both ends of the move from `p` to `q` lie beyond the same side of `accepted`.
[[nodiscard]] bool segband(Point p, Point q, const Footprint& accepted);

/// Fills `band` anew from the job's path files, for the sections whose abscissa is in `sections`.
void load_band(const Job& job, Range sections, Direction direction, Band& band);

/// Orders a band that spans `abscissae` so that neighbours in its tables lie close together. A
/// section then finds its points without a scan, and its traces come out in an order that is quick
/// to search. No result depends on it.
void arrange(Band& band, Range abscissae, Direction direction);

}  // namespace mvx::restscan
