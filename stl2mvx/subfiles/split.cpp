#include "stl2mvx/subfiles/split.h"

#include <utility>

namespace mvx::stl2mvx {
namespace {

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

/// The halves of a cut that leaves one of them empty: the other takes the parent's file as it is.
void hand_on(Subfile parent, const Cut& cut, bool to_upper, SubfileList& list) {
    Subfile lower{.id = 2 * parent.id, .box = cut.lower};
    Subfile upper{.id = 2 * parent.id + 1, .box = cut.upper};
    Subfile& whole = to_upper ? upper : lower;
    whole.count = parent.count;
    whole.centroids = parent.centroids;
    whole.separable = can_separate(whole.box, whole.centroids);
    whole.name = std::move(parent.name);
    list.insert(std::move(lower));
    list.insert(std::move(upper));
}

void split_across(const Subfile& parent, const Cut& cut, SubfileList& list) {
    SubfileWriter lower(2 * parent.id);
    SubfileWriter upper(2 * parent.id + 1);
    SubfileReader(parent).for_each([&](const Facet& facet) {
        (centroid(facet).*cut.axis > cut.middle ? upper : lower).write(facet);
    });
    list.insert(lower.finish(cut.lower));
    list.insert(upper.finish(cut.upper));
}

/// The first half of the triangles, and the rest. Neither can be separated either.
void split_in_order(const Subfile& parent, SubfileList& list) {
    SubfileWriter lower(2 * parent.id);
    SubfileWriter upper(2 * parent.id + 1);
    const std::int64_t lower_count = parent.count / 2;
    SubfileReader(parent).for_each(
        [&](const Facet& facet) { (lower.count() < lower_count ? lower : upper).write(facet); });
    for (SubfileWriter* half : {&lower, &upper}) {
        Subfile subfile = half->finish(parent.box);
        subfile.separable = false;
        list.insert(std::move(subfile));
    }
}

}  // namespace

void split_subfile(Subfile parent, SubfileList& list) {
    if (!parent.separable) {
        split_in_order(parent, list);
        return;
    }
    // The centroids' box tells whether the cut leaves a half empty, as it does again and again
    // when a triangle lies far from the others.
    const Cut cut(parent.box);
    const bool any_lower = parent.centroids.min.*cut.axis <= cut.middle;
    const bool any_upper = parent.centroids.max.*cut.axis > cut.middle;
    if (any_lower && any_upper) {
        split_across(parent, cut, list);
    } else {
        hand_on(std::move(parent), cut, any_upper, list);
    }
}

}  // namespace mvx::stl2mvx
