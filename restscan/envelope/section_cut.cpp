/*
 * Finds what the band leaves in the plane of one section. `cut_section` empties the traces, then
 * lets `cut_records` cut the long moves into segments and `pntcirc` turn the sampled points into
 * circles. Stored profiles go to `cutprof` as they are, while segment records are first swept anew
 * for each section. `pntcirc` relies on a band that is arranged for the plane's own direction, or
 * not arranged at all.
 */
#include "restscan/envelope/section_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/text.h"

namespace mvx::restscan {
namespace {

/// A corner this close to the plane is moved off it, so that no edge lies in the plane.
constexpr float plane_clearance = 0.001F;

/// A tool that enters the plane by less than this leaves no circle.
constexpr float least_overlap = 0.005F;

/// A corner of a cell, or a crossing of its edge.
struct Corner {
    float abscissa = 0;
    float u = 0;
    float z = 0;
};

// With the plane at 50, a corner at 49.9995 moves to 50.001 and counts as above. `cutprof` counts
// and cuts with the same moved corners, so the two steps agree on the sides.
Corner corner_at(Point point, const SectionPlane& plane) {
    const float c = abscissa(point, plane.direction);
    return {std::abs(c - plane.s) < plane_clearance ? plane.s + plane_clearance : c,
            in_plane(point, plane.direction), point.z};
}

void cut_cell(const std::array<Corner, 4>& cell, float s, std::vector<Segment>& segments) {
    std::array<Corner, 4> crossings;
    std::size_t count = 0;
    for (std::size_t edge = 0; edge < cell.size(); ++edge) {
        const Corner& from = cell[edge];
        const Corner& to = cell[(edge + 1) % cell.size()];
        // One end is below the plane and the other is not, so the divisor is not zero. From 48 to
        // 53 with the plane at 50, t is 0.4, and a `u` that runs from 10 to 20 gives 14.
        if ((from.abscissa < s) != (to.abscissa < s)) {
            const float t = (s - from.abscissa) / (to.abscissa - from.abscissa);
            crossings[count++] = {s, from.u + t * (to.u - from.u), from.z + t * (to.z - from.z)};
        }
    }
    // The way round a closed cell crosses the plane an even number of times. Two crossings are the
    // ends of the segment; four are joined into a single one, from the least `u` to the greatest.
    if (count == 2) {
        segments.push_back({crossings[0].u, crossings[0].z, crossings[1].u, crossings[1].z});
    } else if (count == crossings.size()) {
        const Corner first = *std::ranges::min_element(crossings, {}, &Corner::u);
        const Corner last = *std::ranges::max_element(crossings, {}, &Corner::u);
        segments.push_back({first.u, first.z, last.u, last.z});
    }
}

bool meets(const Footprint& box, const SectionPlane& plane) {
    return box.along_abscissa(plane.direction).holds(plane.s) &&
           box.in_plane(plane.direction).meets(plane.extent);
}

[[noreturn]] void fail_segment_table_full(std::size_t lrdim, const SectionPlane& plane) {
    constexpr std::size_t indent = 37;
    const std::string blanks(plane.direction == Direction::constant_x ? indent : 0, ' ');
    platform::print_line(platform::free_form("lrdim", lrdim, lrdim,
                                             platform::concat(blanks, call_support), plane.s));
    fail(Error::table_full, "too many points npp>lrdim ,try to limit the window");
}

void cut_records(const Job& job, const Band& band, const SectionPlane& plane,
                 std::vector<Segment>& segments) {
    const auto cut = [&](std::span<const Point> profiles) {
        cutprof(profiles, plane, segments);
        // The test follows each profile, so the table can run past `lrdim` by the cells of one
        // profile before the run ends.
        if (segments.size() >= job.capacities.lrdim) {
            fail_segment_table_full(job.capacities.lrdim, plane);
        }
    };
    for (const ProfileRecord& record : band.profile_records) {
        if (meets(record.box, plane)) {
            cut(std::span(band.profile_points).subspan(record.first, 2 * record.n));
        }
    }

    bool announced = false;
    std::vector<Point> profiles;
    band.segment_records.for_each([&](const SegmentRecord& record) {
        if (!meets(record.box, plane)) {
            return;
        }
        if (!announced) {
            job.debug.print("debut inter c ", band.segment_records.size());
            announced = true;
        }
        // `sweepprof` appends, so the buffer is emptied for each record. The box it returns fits
        // the swept profile, whereas the record's own box is the move widened by the reach; hence
        // the second test.
        profiles.clear();
        const auto box = sweepprof(job.tool, record.p1, record.p2, Simplify::no, profiles);
        if (box && meets(*box, plane)) {
            cut(profiles);
        }
    });
}

}  // namespace

void cutprof(std::span<const Point> profiles, const SectionPlane& plane,
             std::vector<Segment>& segments) {
    const std::size_t n = profiles.size() / 2;
    const auto corner = [&](std::size_t i) { return corner_at(profiles[i], plane); };
    const auto corners_below = [&](std::size_t i) {
        return int{corner(i).abscissa < plane.s} + int{corner(n + i).abscissa < plane.s};
    };
    int below_before = n > 0 ? corners_below(0) : 0;
    for (std::size_t i = 1; i < n; ++i) {
        const int below = corners_below(i);
        // With 0 or 4 corners below, the cell lies on one side of the plane. With 2 before and 1
        // now there are 3, and the cell is cut.
        if (const int of_four = below_before + below; of_four != 0 && of_four != 4) {
            cut_cell({corner(i - 1), corner(i), corner(n + i), corner(n + i - 1)}, plane.s,
                     segments);
        }
        below_before = below;
    }
}

void pntcirc(const Tool& tool, const Band& band, const SectionPlane& plane,
             SpillTable<Circle>& circles) {
    const float reach = tool.is_torus() ? tool.reach : tool.r1;
    // With a reach of 5 and the plane at 100, centres strictly between 95.005 and 104.995 count.
    // For a ball this keeps the root in `add_circle` above zero: for a radius of 5 and a distance
    // of 3 it is 4.
    const float low = plane.s - reach + least_overlap;
    const float high = plane.s + reach - least_overlap;
    const auto abscissa_of = [&](const SampledPoint& point) {
        return abscissa(point.centre, plane.direction);
    };
    const auto add_circle = [&](const SampledPoint& point) {
        const float u = in_plane(point.centre, plane.direction);
        const float d2 = squared(abscissa_of(point) - plane.s);
        circles.append(tool.is_torus() ? Circle{u, point.centre.z, point.radius, d2}
                                       : Circle{u, point.centre.z - envelope_margin,
                                                std::sqrt(squared(point.radius) - d2)});
    };
    const auto add_circle_if_near = [&](const SampledPoint& point) {
        if (low < abscissa_of(point) && abscissa_of(point) < high) {
            add_circle(point);
        }
    };

    if (band.strip_length == 0) {
        band.points.for_each(add_circle_if_near);
        return;
    }
    const std::span<const SampledPoint> points = band.points.in_memory();
    for (std::size_t first = 0; first < points.size(); first += band.strip_length) {
        const std::span<const SampledPoint> strip = run_from(points, first, band.strip_length);
        // A strip is in order of abscissa, so the scan starts at the first point above `low` and
        // stops at the first that is not below `high`. These are the limits of
        // `add_circle_if_near` too.
        for (auto point = std::ranges::upper_bound(strip, low, {}, abscissa_of);
             point != strip.end() && abscissa_of(*point) < high; ++point) {
            add_circle(*point);
        }
    }
    // `arrange` sorts the points in memory and leaves the spilled ones in the order of their
    // coming, so each of those is tested.
    band.points.for_each_spilled(add_circle_if_near);
}

void cut_section(const Job& job, const Band& band, const SectionPlane& plane, Traces& traces) {
    traces.segments.clear();
    traces.circles.clear();

    job.debug.print("debut inter surface", band.record_count(), job.capacities.records);
    cut_records(job, band, plane, traces.segments);

    job.debug.print("debut des ce", band.points.size(), job.capacities.ncerm);
    job.debug.print(plane.direction == Direction::constant_x ? " " : "  ");
    pntcirc(job.tool, band, plane, traces.circles);
}

}  // namespace mvx::restscan
