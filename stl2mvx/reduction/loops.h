/// From the boundary edges of a face to its loops of vertices, in time linear in their number.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "stl2mvx/reduction/arrays.h"

namespace mvx::stl2mvx {

/// Receives the vertices of a loop, without the first one repeated at the end.
using LoopSink = std::function<void(std::span<const int> loop)>;

/// Holds the storage that is used again from face to face.
class LoopFinder {
public:
    /// Makes room for the vertices from 0 to `vertex_count` - 1.
    void reset(int vertex_count);

    /// Chains all the edges, and marks them used. A loop starts at the first unused edge, and goes
    /// on by the first unused edge that touches its end, in either direction. One that cannot go on
    /// is closed by force, and then the result is false.
    [[nodiscard]] bool chain_loops(EdgeArray& edges, const LoopSink& sink);

    /// Splits a loop where it comes back to a vertex: what lies between the two visits is a loop of
    /// its own, and is delivered first. May be called from the sink of `chain_loops`.
    void split_loops(std::span<const int> loop, const LoopSink& sink);

private:
    /// A loop that `split_loops` has begun.
    struct OpenLoop {
        int end;    ///< the place in the whole loop before which it ends
        int start;  ///< the place of its first vertex in `pending_`
    };

    void index_edges(const EdgeArray& edges);
    int take_edge_at(int vertex, EdgeArray& edges);
    void index_visits(std::span<const int> loop);

    // Edge n has the ends 2n and 2n + 1. The ends at a vertex are chained in that order.
    std::vector<int> first_end_;  ///< by vertex
    std::vector<int> next_end_;   ///< by end
    IntArray contour_;

    std::vector<int> first_visit_;  ///< by vertex; `none` between calls
    std::vector<int> next_visit_;   ///< by place in the loop: the next place of the same vertex
    std::vector<OpenLoop> open_loops_;
    IntArray pending_;  ///< the vertices of the open loops, the innermost last
};

}  // namespace mvx::stl2mvx
