/// Writing rest jobs into a scratch installation, running them and reading their results.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "restscan/restscan.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace mvx::core {

void PrintTo(const Point& point, std::ostream* out);

}  // namespace mvx::core

namespace mvx::restscan {

using Points = std::vector<Point>;

/// One record of a segmented file, in its frame.
[[nodiscard]] std::string framed(std::string_view bytes);
/// A whole path, section or rest file, with the header word 7.
[[nodiscard]] std::string point_file(const Points& points, int direction = 0);

/// A straight polyline of `moves` equal parts, and its separator.
[[nodiscard]] Points line(Point from, Point to, int moves = 1);
[[nodiscard]] Points joined(const std::vector<Points>& polylines);
[[nodiscard]] Points mapped(Points points, const std::function<Point(Point)>& move);
/// Mirrored so that x and y change places.
[[nodiscard]] Points turned(const Points& points);

/// Expects the same records, each coordinate within `tolerance`.
void expect_near(const Points& actual, const Points& expected, float tolerance);

/// Starts as a ball of radius 5 that passes along the x axis and dips 1 into the plane z = 0, with
/// one section across its way, at x = 0.
class RestJob : public test::Installation {
public:
    RestJob() { reset(); }
    void reset() const;

    void set(std::string_view file, std::string_view bytes = {}) const;
    void set_path(const Points& points) const { set("outil801.res", point_file(points)); }
    void set_sections(const Points& points, int direction = 0) const {
        set("outil803.res", point_file(points, direction));
    }

    /// Runs the job in a child, as the first program of a chain.
    [[nodiscard]] test::Outcome run(const Capacities& capacities = {},
                                    SearchMaker make_search = make_indexed_search) const;
    /// Runs the job, which must succeed, and gives the records of the rest file of `direction`.
    [[nodiscard]] Points rest(int direction = 0, const Capacities& capacities = {},
                              SearchMaker make_search = make_indexed_search) const;
    [[nodiscard]] Points result(int direction) const;
};

}  // namespace mvx::restscan
