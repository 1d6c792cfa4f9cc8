/*
 * Gathers the parts of the job's path files that can reach a run of sections, and orders them for
 * quick lookup. `load_band` empties the band and sends each path file that has a header through a
 * `PathLoader`. There a short move becomes a row of sampled points, and a long one a stored
 * profile or, without room for that, a bare segment to be swept later. `arrange` has to come after
 * loading, because it sorts what is there and sets `strip_length`.
 */
#include "restscan/envelope/band.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "records/frames/reperes.h"
#include "restscan/job/point_file.h"
#include "restscan/job/tool_frame.h"

namespace mvx::restscan {
namespace {

/// The least room that is kept free for one more stored profile.
constexpr std::size_t profile_reserve = 200;

/// Two path points closer than this in every coordinate are one.
constexpr float same_place = 0.01F;

bool is_same_place(Point a, Point b) {
    return std::abs(a.x - b.x) < same_place && std::abs(a.y - b.y) < same_place &&
           std::abs(a.z - b.z) < same_place;
}

Footprint footprint_of_move(Point p, Point q) { return {between(p.x, q.x), between(p.y, q.y)}; }

/// Adds the moves of one path file to a band.
class PathLoader {
public:
    PathLoader(const Job& job, const Footprint& accepted, Band& band)
        : tool_(job.tool), capacities_(job.capacities), accepted_(accepted), band_(band) {}

    void load(PointReader& path) {
        bool pen_is_down = false;
        Point p;
        while (const Point* record = path.next()) {
            // A record beyond `pen_up_x` lifts the pen: the next point then only sets `p`, so no
            // move joins the two stretches.
            if (record->x > records::pen_up_x) {
                pen_is_down = false;
                continue;
            }
            const Point q = tool_.complementary ? ptdir(*record) : ptinv(*record);
            if (!is_finite(q)) {
                path.fail_as_damaged("a coordinate is not finite in the tool frame");
            }
            if (pen_is_down && segband(p, q, accepted_)) {
                add_move(path, p, q);
            }
            p = q;
            pen_is_down = true;
        }
    }

private:
    void add_move(const PointReader& path, Point p, Point q) {
        const float distance = length(q - p);
        // Two finite points can still be too far apart for a finite distance, and the conversion
        // to `int` below needs one.
        if (!std::isfinite(distance)) {
            path.fail_as_damaged(too_far_apart);
        }
        if (distance <= tool_.long_segment()) {
            // With a chord of 1, a distance of 2.5 gives 3 parts, hence samples at k = 1 and 2;
            // the ends are added further down.
            add_samples(p, q, static_cast<int>(distance / tool_.chord) + 1);
        } else if (has_profile_room()) {
            add_profile_record(p, q);
        } else {
            add_segment_record(p, q);
        }
        // Consecutive moves share a point, which the earlier one has added as its `q`. After a
        // lifted pen or a skipped move, `p` can be new.
        if (!last_end_ || !is_same_place(p, *last_end_)) {
            add_point(p);
        }
        add_point(q);
        last_end_ = q;
    }

    void add_point(Point centre) { band_.points.append({centre, tool_.r1}); }

    void add_samples(Point p, Point q, int parts) {
        for (int k = 1; k < parts; ++k) {
            const Point sample = part_way(p, q, k, parts);
            if (accepted_.x.holds(sample.x) && accepted_.y.holds(sample.y)) {
                add_point(sample);
            }
        }
    }

    // Neither sum shrinks during a load, so once a long move is refused, all later ones are too.
    // The count of profile records is then final, and the numbering of the segment records relies
    // on that.
    [[nodiscard]] bool has_profile_room() const {
        const std::size_t reserve = std::max(profile_reserve, 2 * tool_.angles.size());
        return band_.record_count() + 1 < capacities_.records &&
               band_.profile_points.size() + reserve < capacities_.profile_points;
    }

    void add_profile_record(Point p, Point q) {
        const std::size_t first = band_.profile_points.size();
        if (const auto box = sweepprof(tool_, p, q, Simplify::yes, band_.profile_points)) {
            const std::size_t n = (band_.profile_points.size() - first) / 2;
            band_.profile_records.push_back({*box, first, n});
        }
    }

    void add_segment_record(Point p, Point q) {
        // Segment records are numbered on from the profile records, which sets how many fit in
        // memory. With 99,999 profiles and room up to 100,000, the first one already goes to the
        // scratch file.
        if (band_.segment_records.size() == 0) {
            band_.segment_records.clear(band_.profile_records.size() + 1);
        }
        const auto [x, y] = footprint_of_move(p, q);
        band_.segment_records.append(
            {{x.widened(tool_.reach), y.widened(tool_.reach)}, p, q, tool_.r1});
    }

    const Tool& tool_;
    const Capacities& capacities_;
    Footprint accepted_;
    Band& band_;
    // Where the last added move of this file ended; empty until there is one.
    std::optional<Point> last_end_;
};

/// The number of points in a strip across the band that is as wide as a few of them are apart.
std::size_t strip_length(std::size_t count, float band_width, float band_length) {
    constexpr float neighbours = 8;
    const auto all = static_cast<float>(count);
    // For 10,000 points in a band 10 wide and 100 long this is the root of 8,000, about 89, so a
    // strip holds 90. If the band length is zero, the comparison below fails and one strip takes
    // all points.
    const float length = std::sqrt(neighbours * all * band_width / band_length);
    return length < all ? static_cast<std::size_t>(length) + 1 : count;
}

}  // namespace

bool segband(Point p, Point q, const Footprint& accepted) {
    const auto [x, y] = footprint_of_move(p, q);
    return x.meets(accepted.x) && y.meets(accepted.y);
}

void load_band(const Job& job, Range sections, Direction direction, Band& band) {
    band.points.clear();
    band.strip_length = 0;
    band.profile_points.clear();
    band.profile_records.clear();
    band.segment_records.clear();

    const Range along = sections.widened(job.tool.reach);
    const Range across = Range{-far_away, far_away}.widened(job.tool.reach);
    const Footprint accepted =
        direction == Direction::constant_x ? Footprint{along, across} : Footprint{across, along};
    for (const files::JobFile& file : files::paths) {
        PointReader path(file);
        if (path.header()) {
            job.debug.print("lecture");
            PathLoader(job, accepted, band).load(path);
        }
    }

    job.debug.print("nb de ce    ", band.points.size(), job.capacities.points);
    job.debug.print("nb de cy    ", band.segment_records.size(), band.record_count(),
                    band.profile_points.size());
    job.debug.print("       ");
}

void arrange(Band& band, Range abscissae, Direction direction) {
    std::ranges::sort(band.profile_records, {}, [direction](const ProfileRecord& record) {
        return record.box.in_plane(direction).low;
    });

    const std::span<SampledPoint> points = band.points.in_memory();
    if (points.empty()) {
        return;
    }
    const auto along = [direction](const SampledPoint& p) { return in_plane(p.centre, direction); };
    const auto across = [direction](const SampledPoint& p) {
        return abscissa(p.centre, direction);
    };
    // This sort comes first: the length from front to back and the cut into strips both need it.
    // Sorting inside the strips then leaves their sequence alone.
    std::ranges::sort(points, {}, along);
    band.strip_length = strip_length(points.size(), abscissae.high - abscissae.low,
                                     along(points.back()) - along(points.front()));
    for (std::size_t first = 0; first < points.size(); first += band.strip_length) {
        std::ranges::sort(run_from(points, first, band.strip_length), {}, across);
    }
}

}  // namespace mvx::restscan
