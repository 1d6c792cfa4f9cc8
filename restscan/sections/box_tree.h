/// A tree of boxes over a table of traces, which tells the few that can reach a point.
///
/// The table keeps its order: a leaf is a run of neighbouring entries, and so is every node above.
/// Any order gives the same answers; one in which neighbours lie close together gives them fast.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <vector>

#include "restscan/envelope/traces.h"
#include "restscan/job/tool.h"

namespace mvx::restscan {

class BoxTree {
public:
    /// The entries of a leaf, and the boxes of a node.
    static constexpr std::size_t fan = 8;

    void build(const Tool& tool, std::span<const Segment> segments);
    void build(const Tool& tool, std::span<const Circle> circles);

    /// No entry gives a height farther from 0 than this.
    [[nodiscard]] float largest_height() const { return largest_height_; }

    /// Calls `settles` with the first entry of each leaf that may reach the height `z` over `u`,
    /// until it answers true; returns whether it did. The leaves come from the table's end.
    template <typename Settles>
    bool search(float u, float z, Settles settles) const {
        return !levels_.empty() && search_node(levels_.size() - 1, 0, u, side_ * z, settles);
    }

private:
    /// The boxes of one node, field by field, so that all of them are tested at once. A box holds
    /// the centres of its entries, their largest radius and their least distance from the plane.
    /// Heights are mirrored for a complementary tool, so that the envelope is always the underside.
    struct Node {
        std::array<float, fan> u_low;
        std::array<float, fan> u_high;
        std::array<float, fan> z_low;
        std::array<float, fan> r;
        std::array<float, fan> d2;
        unsigned count;
    };

    template <typename Entry>
    void build_levels(const Tool& tool, std::span<const Entry> entries);

    /// A bit for each box of `node` that may reach down to `z` over `u`.
    [[nodiscard]] unsigned reaching(const Node& node, float u, float z) const;

    template <typename Settles>
    bool search_node(std::size_t level, std::size_t index, float u, float z,
                     Settles& settles) const {
        for (unsigned boxes = reaching(nodes_[levels_[level] + index], u, z); boxes != 0;) {
            const unsigned last = std::bit_width(boxes) - 1;
            boxes ^= 1U << last;
            const std::size_t child = index * fan + last;
            if (level == 0 ? settles(child * fan) : search_node(level - 1, child, u, z, settles)) {
                return true;
            }
        }
        return false;
    }

    std::vector<Node> nodes_;
    std::vector<std::size_t> levels_;  ///< where each level starts in `nodes_`, the lowest first
    float side_ = 1;                   ///< -1 when heights are mirrored
    float flat_ = 0;                   ///< the radius of the entries' flat bottom
    float slack_ = 0;                  ///< more than tolerances and rounding can add to a reach
    float largest_height_ = 0;
};

}  // namespace mvx::restscan
