/*
 * Walks each polyline of a section, compares its points with the envelope, and turns every change
 * between rest and not rest into a boundary point found by halving. sectrest first prepares the
 * traces and the search, then sends the polylines through one RestWalk, whose records gather until
 * finish hands them over. The findings are only ever set to true, so they add up over the sections
 * that share them.
 */
#include "restscan/sections/rest_detection.h"

#include <span>
#include <utility>

#include "restscan/sections/heights.h"

namespace mvx::restscan {
namespace {

void sectinit(const Job& job, const Section& section, Traces& traces, HeightSearch& search) {
    job.debug.print(" ki nkk", traces.segments.size(), traces.circles.size(), section.plane.s);
    // The turning must come before the start: the search reads the segments there, and they may
    // not change afterwards.
    orseg(traces.segments);
    search.start(traces);
}

/// Walks along the polylines of one section and collects its records.
class RestWalk {
public:
    RestWalk(const Job& job, Direction direction, HeightSearch& search)
        : job_(job), direction_(direction), search_(search) {}

    // `previous` and `was_rest` begin afresh for each polyline, so no run is carried from one to
    // the next. A polyline that starts in rest has no boundary there, just its first vertex.
    void follow(std::span<const SectionPoint> polyline, Findings& findings) {
        const SectionPoint* previous = nullptr;
        bool was_rest = false;
        for (const SectionPoint& point : polyline) {
            const bool is_rest = point.place.z < height_over(point.place);
            (is_rest ? findings.rest : findings.collision) = true;
            if (previous != nullptr && is_rest && !was_rest) {
                emit(separator);
                emit(boundary(point.place, previous->place));
            } else if (was_rest && !is_rest) {
                emit(boundary(previous->place, point.place));
                emit(separator);
            }
            if (is_rest && point.is_vertex) {
                emit(point.place);
            }
            previous = &point;
            was_rest = is_rest;
        }
        emit(separator);
    }

    [[nodiscard]] std::vector<Point> finish() {
        records_.push_back(separator);
        return std::move(records_);
    }

private:
    float height_over(Point point) { return search_.height(in_plane(point, direction_), point.z); }

    /// Where the way from a point that is rest to one that is not crosses the envelope.
    Point boundary(Point rest, Point machined) {
        // Each halving asks the search again, because a height it returns is only good for
        // comparing with the `z` it was given. Ten halvings narrow the step to 1/1024 of its
        // length.
        Point middle = (rest + machined) / 2;
        for (int i = 0; i < job_.bisections; ++i) {
            middle = (rest + machined) / 2;
            (middle.z <= height_over(middle) ? rest : machined) = middle;
        }
        return middle;
    }

    // Separators and boundaries count toward the limit as vertices do.
    void emit(Point record) {
        if (records_.size() == job_.capacities.output_entries) {
            fail_table_full("nr", records_.size() + 1,
                            "too many rest points in a section ,try to limit the window");
        }
        records_.push_back(record);
    }

    const Job& job_;
    Direction direction_;
    HeightSearch& search_;
    std::vector<Point> records_;
};

}  // namespace

std::vector<Point> sectrest(const Job& job, const Section& section, Traces& traces,
                            HeightSearch& search, Findings& findings) {
    sectinit(job, section, traces, search);
    RestWalk walk(job, section.plane.direction, search);
    std::size_t begin = 0;
    // With ends at 4 and 9, the polylines are the points 0 to 3 and 4 to 8. Points after the last
    // end are not walked.
    for (const std::size_t end : section.polyline_ends) {
        walk.follow(std::span(section.points).subspan(begin, end - begin), findings);
        begin = end;
    }
    return walk.finish();
}

}  // namespace mvx::restscan
