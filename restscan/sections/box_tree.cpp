#include "restscan/sections/box_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "restscan/sections/heights.h"

namespace mvx::restscan {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

/// Many times the relative error of a height, which takes a handful of roundings.
constexpr float rounding = 2e-6F;

/// The least and the greatest of u, z, r and d2. A segment is a box of its two ends, of no radius.
struct Bounds {
    enum Field : std::size_t { u, z, r, d2, fields };
    using Values = std::array<float, fields>;

    Values low{infinity, infinity, infinity, infinity};
    Values high{-infinity, -infinity, -infinity, -infinity};

    void include(const Values& least, const Values& greatest) {
        for (std::size_t i = 0; i < fields; ++i) {
            low[i] = std::min(low[i], least[i]);
            high[i] = std::max(high[i], greatest[i]);
        }
    }
    void include(const Values& values) { include(values, values); }
    void include(const Bounds& other) { include(other.low, other.high); }
    void include(const Circle& c) { include(Values{c.uc, c.z, c.r, c.d2}); }
    void include(const Segment& s) {
        include(Values{s.u1, s.z1, 0, 0});
        include(Values{s.u2, s.z2, 0, 0});
    }

    [[nodiscard]] float magnitude(Field field) const {
        return std::max({-low[field], high[field], 0.0F});
    }
};

/// The bounds of each run of `BoxTree::fan` items.
template <typename Item>
std::vector<Bounds> grouped(std::span<const Item> items) {
    std::vector<Bounds> groups;
    groups.reserve(items.size() / BoxTree::fan + 1);
    for (std::size_t first = 0; first < items.size(); first += BoxTree::fan) {
        Bounds bounds;
        for (const Item& item : run_from(items, first, BoxTree::fan)) {
            bounds.include(item);
        }
        groups.push_back(bounds);
    }
    return groups;
}

}  // namespace

void BoxTree::build(const Tool& tool, std::span<const Segment> segments) {
    flat_ = 0;
    build_levels(tool, segments);
}

void BoxTree::build(const Tool& tool, std::span<const Circle> circles) {
    flat_ = tool.flat();
    build_levels(tool, circles);
}

template <typename Entry>
void BoxTree::build_levels(const Tool& tool, std::span<const Entry> entries) {
    side_ = tool.complementary ? -1 : 1;
    nodes_.clear();
    levels_.clear();
    largest_height_ = 0;
    if (entries.empty()) {
        return;
    }
    std::vector<Bounds> boxes = grouped(entries);
    do {
        levels_.push_back(nodes_.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            Node& node = i % fan == 0 ? nodes_.emplace_back() : nodes_.back();
            const auto& [low, high] = boxes[i];
            const std::size_t slot = node.count++;
            node.u_low[slot] = low[Bounds::u];
            node.u_high[slot] = high[Bounds::u];
            node.z_low[slot] = tool.complementary ? -high[Bounds::z] : low[Bounds::z];
            node.r[slot] = high[Bounds::r];
            node.d2[slot] = low[Bounds::d2];
        }
        boxes = grouped<Bounds>(boxes);
    } while (nodes_.size() - levels_.back() > 1);

    const Bounds& all = boxes.front();
    const float height = all.magnitude(Bounds::z) + all.magnitude(Bounds::r);
    slack_ = 2 * segment_tolerance + rounding * (height + all.magnitude(Bounds::u) + flat_);
    largest_height_ = height + slack_;
}

// Every entry lies within its radius of a core: a segment, the centre of a ball's cut, or the disc
// of a torus. So none reaches a point that is farther than that from everything above the box.
unsigned BoxTree::reaching(const Node& node, float u, float z) const {
    const auto at_least_zero = [](float value) { return (value + std::abs(value)) / 2; };
    std::array<unsigned, fan> bits{};
    for (std::size_t i = 0; i < fan; ++i) {
        const float along = at_least_zero(node.u_low[i] - u) + at_least_zero(u - node.u_high[i]);
        const float outside = at_least_zero(std::sqrt(squared(along) + node.d2[i]) - flat_);
        const float below = at_least_zero(node.z_low[i] - z);
        bits[i] = squared(outside) + squared(below) > squared(node.r[i] + slack_) ? 0 : ~0U;
    }
    unsigned boxes = 0;
    for (std::size_t i = 0; i < fan; ++i) {
        boxes |= bits[i] & (1U << i);
    }
    return boxes & ((1U << node.count) - 1);
}

}  // namespace mvx::restscan
