#include "stl2mvx/subfiles/split.h"

#include <limits>
#include <utility>

namespace mvx::stl2mvx {
namespace {

float centroid(const Facet& facet, Axis axis) {
    return (facet.vertices[2].*axis + facet.vertices[1].*axis + facet.vertices[0].*axis) / 3;
}

Box box_of_centroids(const Subfile& subfile) {
    constexpr float far = std::numeric_limits<float>::infinity();
    Box box{.min = {far, far, far}, .max = {-far, -far, -far}};
    SubfileReader(subfile).for_each([&](const Facet& facet) {
        box.include(
            {centroid(facet, &Point::x), centroid(facet, &Point::y), centroid(facet, &Point::z)});
    });
    return box;
}

/// Whether halving `box` again and again comes to a cut that runs between the centroids.
bool can_separate(Box box, const Box& centroids) {
    for (;;) {
        const Cut cut(box);
        const bool any_lower = centroids.min.*cut.axis <= cut.middle;
        const bool any_upper = centroids.max.*cut.axis > cut.middle;
        if (any_lower && any_upper) {
            return true;
        }
        const Box& half = any_upper ? cut.upper : cut.lower;
        if (half == box) {
            return false;
        }
        box = half;
    }
}

void insert_half(Subfile half, const Subfile& parent, SubfileList& list) {
    if (half.count == parent.count) {
        half.separable = can_separate(half.box, box_of_centroids(half));
    }
    list.insert(std::move(half));
}

}  // namespace

void split_subfile(const Subfile& parent, SubfileList& list) {
    const Cut cut(parent.box);
    SubfileWriter lower(2 * parent.id);
    SubfileWriter upper(2 * parent.id + 1);
    SubfileReader(parent).for_each([&](const Facet& facet) {
        (centroid(facet, cut.axis) > cut.middle ? upper : lower).write(facet);
    });
    insert_half(lower.finish(cut.lower), parent, list);
    insert_half(upper.finish(cut.upper), parent, list);
}

}  // namespace mvx::stl2mvx
