/*
 * Builds the input files of a rest job as bytes, writes them into a scratch installation, runs the
 * job in a child process and decodes its result into points. Polylines are point lists that end in
 * `separator`, and the helpers that join, map or turn them keep those separators, so their output
 * can go straight into a point file. A job starts from the defaults of `reset`, and a test
 * replaces single files before it runs.
 */
#include "tests/restscan/rest_job.h"

#include <array>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/units/record_bytes.h"

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// `Point`.
void mvx::core::PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

namespace mvx::restscan {

// The length is a single byte on each side, so it holds for short records only; a point of 12
// bytes becomes 14.
std::string framed(std::string_view bytes) {
    const char length = static_cast<char>(bytes.size());
    return length + std::string(bytes) + length;
}

std::string point_file(const Points& points, int direction) {
    std::string bytes = 'K' + framed(platform::record_bytes(std::array{7, direction}));
    for (const Point& point : points) {
        bytes += framed(platform::record_bytes(point));
    }
    return bytes + '\x82';
}

Points line(Point from, Point to, int moves) {
    Points points;
    for (int k = 0; k <= moves; ++k) {
        points.push_back(part_way(from, to, k, moves));
    }
    points.push_back(separator);
    return points;
}

Points joined(const std::vector<Points>& polylines) {
    Points points;
    for (const Points& polyline : polylines) {
        points.insert(points.end(), polyline.begin(), polyline.end());
    }
    return points;
}

Points mapped(Points points, const std::function<Point(Point)>& move) {
    for (Point& point : points) {
        // A separator is a marker stored as a point, so moving it would turn it into an ordinary
        // place.
        point = point == separator ? separator : move(point);
    }
    return points;
}

Points turned(const Points& points) {
    return mapped(points, [](Point p) { return Point{p.y, p.x, p.z}; });
}

void expect_near(const Points& actual, const Points& expected, float tolerance) {
    ASSERT_EQ(actual.size(), expected.size()) << testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LE(length(actual[i] - expected[i]), tolerance)
            << "record " << i << " is " << testing::PrintToString(actual[i]) << ", not "
            << testing::PrintToString(expected[i]);
    }
}

void RestJob::reset() const {
    for (const std::string& file : list("job")) {
        remove("job/" + file);
    }
    set("surf", "0.1 0 0.0001\n");
    set("tore.tmp", "0 5\n");
    set_path(line({-20, 0, 4}, {20, 0, 4}));
    set_sections(line({0, -15, 0}, {0, 15, 0}));
}

void RestJob::set(std::string_view file, std::string_view bytes) const {
    write("job/" + std::string(file), bytes);
}

test::Outcome RestJob::run(const Capacities& capacities, SearchMaker make_search) const {
    // An error file left by a failed run would stop the next one before it starts.
    remove("job/erreur.tmp");
    return test::run_in_child([&] { return restscan::run(capacities, make_search); });
}

Points RestJob::rest(int direction, const Capacities& capacities, SearchMaker make_search) const {
    const test::Outcome outcome = run(capacities, make_search);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    return result(direction);
}

Points RestJob::result(int direction) const {
    // The opening K and the framed header take 1 + 10 bytes, and the length byte of the first
    // record one more. Each further value lies 12 + 2 bytes on.
    constexpr std::size_t first_value = 12;
    constexpr std::size_t record_size = 14;
    const std::string bytes = read(direction == 0 ? "job/diff1.res" : "job/diff2.res");
    Points points;
    for (std::size_t at = first_value; at + record_size <= bytes.size(); at += record_size) {
        std::memcpy(&points.emplace_back(), bytes.data() + at, sizeof(Point));
    }
    // Encoding the points again and comparing the bytes also checks the header, the lengths and
    // the end mark.
    EXPECT_TRUE(bytes == point_file(points, direction)) << "the rest file is not well framed";
    return points;
}

}  // namespace mvx::restscan
