/*
 * Checks how facets become a mesh: near points are welded to one vertex, useless triangles are
 * turned away, and the rest are linked across shared edges. The welding is compared with a plain
 * reference that walks its buckets one point at a time, because among several near vertices the
 * order of the search decides which is found. The last case covers the exception thrown when an
 * array cannot be allocated.
 */
#include <algorithm>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "stl2mvx/reduction/mesh.h"
#include "tests/stl2mvx/models.h"

namespace mvx::stl2mvx {
namespace {

using testing::ElementsAre;

/// The rule of welding, carried out the slow way: by walking the buckets.
class BucketWalk {
public:
    // Returns the first near vertex in search order, or adds the point. A new vertex goes into the
    // last distinct bucket looked at: a sum of 2.995 gives the keys 2.995, 3.005 and 2.985, thus
    // buckets 2, 3 and 2 again, and the vertex is stored in 3.
    int find_vertex(const Point& point) {
        const auto sum = static_cast<double>(std::fabs(point.x + point.y + point.z));
        std::vector<long> seen;
        // The absolute value keeps the third key from going negative for sums below 0.01, and so
        // the bucket number too.
        for (const double key : {sum, sum + 0.01, std::fabs(sum - 0.01)}) {
            const long bucket = static_cast<long>(key) % 997;
            if (std::count(seen.begin(), seen.end(), bucket) == 0) {
                seen.push_back(bucket);
            }
            for (const auto& [position, index] : buckets_[bucket]) {
                if (is_near(position, point)) {
                    return index;
                }
            }
        }
        buckets_[seen.back()].emplace_back(point, count_);
        return count_++;
    }

private:
    std::map<long, std::vector<std::pair<Point, int>>> buckets_;
    int count_ = 0;
};

TEST(Mesh, WeldsCrowdedPointsToTheVertexThatAWalkOfTheBucketsFinds) {
    std::mt19937 random(1);
    // Offsets from -0.06 to 0.055 in steps of 0.005 put many points within reach of several
    // vertices. The fixed seed repeats the same points on each run.
    const auto step = [&] { return static_cast<float>(random() % 24) * 0.005F - 0.06F; };
    TriangleMesh mesh;
    // The sums are chosen for the buckets: 0 folds at the absolute value, 5 lies on a border
    // between buckets, and -997 lies where the remainder wraps from 996 to 0. At 1e7 a float no
    // longer holds the offsets, and 3e12 exceeds a 32-bit integer.
    for (const Point& centre : {Point{0, 0, 0}, Point{2, 2, 1}, Point{-997, 0.5F, -0.5F},
                                Point{1e7F, -1e7F, 3}, Point{3e12F, 0, 0}}) {
        mesh.reset();
        BucketWalk walk;
        for (int i = 0; i < 6000; ++i) {
            const Point point = centre - Point{step(), step(), step()};
            ASSERT_EQ(mesh.find_vertex(point), walk.find_vertex(point)) << centre.x << ' ' << i;
        }
    }
}

TEST(Mesh, RejectsShortEdgesSliversAndWhatItCannotMeasure) {
    // In turn: an edge of just 0.01, a height of just 0.005, and lengths whose squares overflow a
    // float.
    for (Facet facet : {facet_of({0, 0, 0}, {0.01F, 0, 0}, {0, 1, 0}),
                        facet_of({0, 0, 0}, {1, 0, 0}, {0.5F, 0.005F, 0}),
                        facet_of({0, 0, 0}, {1e30F, 0, 0}, {0, 1e30F, 0})}) {
        EXPECT_FALSE(check_triangle(facet)) << facet.vertices[1].x;
    }
    Facet small = facet_of({0, 0, 0}, {0.01F, 0.02F, 0}, {0.02F, 0, 0});
    EXPECT_TRUE(check_triangle(small));
    // `facet_of` states an upward normal, but these vertices run clockwise; the check replaces the
    // stated normal by the computed one.
    EXPECT_EQ(small.normal, (Point{0, 0, -1}));
}

TEST(Mesh, LinksTwoTrianglesOnAnEdgeAndNoMore) {
    const Point a{0, 0, 0};
    const Point b{1, 0, 0};
    const Point c{0, 1, 0};
    TriangleMesh mesh;
    EXPECT_EQ(mesh.add_triangle(facet_of(a, b, c)), 0);
    EXPECT_EQ(mesh.add_triangle(facet_of(c, b, a)), none);
    // The first and last points lie 0.005 from b and c and are welded to them, so just one vertex
    // is new.
    EXPECT_EQ(mesh.add_triangle(facet_of({1.005F, 0, 0}, {1, 1, 0}, {0, 1.005F, 0})), 1);
    EXPECT_EQ(mesh.vertex_count(), 4);
    // Edge b-c already has its two triangles. The facet is refused, yet its new vertex stays and
    // the count rises to 5. In the next refusal two corners weld to the same vertex, and (9, 9, 9)
    // is not added.
    EXPECT_EQ(mesh.add_triangle(facet_of(b, c, {0, 0, 1})), none);
    EXPECT_EQ(mesh.vertex_count(), 5);
    EXPECT_EQ(mesh.add_triangle(facet_of({0.008F, 0, 0}, {-0.008F, 0, 0}, {9, 9, 9})), none);
    EXPECT_EQ(mesh.vertex_count(), 5);

    // Slot i faces corner i: the shared edge b-c lies opposite a, corner 0 of the first triangle,
    // and opposite the new vertex, corner 1 of the second.
    EXPECT_THAT(mesh.triangle(0).neighbour, ElementsAre(1, none, none));
    EXPECT_THAT(mesh.triangle(1).neighbour, ElementsAre(none, 0, none));
    EXPECT_EQ(mesh.triangle_across(2, 1), 0);
    EXPECT_EQ(mesh.triangle_across(1, 3), 1);
    EXPECT_EQ(mesh.triangle_across(0, 3), none);
}

TEST(WorkArray, ThrowsTheReportForStandardErrorWhenMemoryIsRefused) {
    try {
        static_cast<void>(IntArray(SIZE_MAX));
        ADD_FAILURE() << "no failure";
    } catch (const OutOfMemory& failure) {
        EXPECT_EQ(failure.report,
                  "\a*** ERROR in IntArray::IntArray : new int[18446744073709551615]\n");
        EXPECT_TRUE(failure.on_standard_error);
    }
}

}  // namespace
}  // namespace mvx::stl2mvx
