/// Welding: the vertices of a mesh, found by their position.
///
/// Which vertex a point welds to is ruled by 997 buckets of the coordinate sum. A point sees its
/// own bucket, then the buckets of the sums 0.01 above and below its own. The first near vertex in
/// that order wins, the oldest within a bucket, and a new vertex belongs to the last bucket seen.
///
/// A small part fills only a few of those buckets, so they are never walked. A grid finds the
/// vertices that are near, and the buckets only choose among them.
#pragma once

#include <cstddef>
#include <vector>

#include "stl2mvx/facet.h"
#include "stl2mvx/reduction/arrays.h"

namespace mvx::stl2mvx {

struct Vertex {
    Point position;
    int bucket = 0;
    int next_in_slot = none;  ///< chains the vertices whose grid cells share a slot
};

class VertexSet {
public:
    VertexSet();

    /// The index of the vertex that the finite `point` welds to, which may be a new one.
    [[nodiscard]] int find_vertex(const Point& point);

    [[nodiscard]] int count() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] const Point& position(int vertex) const { return vertices_[vertex].position; }

    /// Forgets all vertices, and keeps the storage.
    void clear();

private:
    class Buckets;

    /// A point that was asked for lately, as most are about six times.
    struct Answer {
        Point point;
        int vertex = none;
    };

    int search_or_add(const Point& point, Answer& answer);
    [[nodiscard]] int search(const Point& point, const Buckets& buckets) const;
    void enter_in_grid(int vertex);
    void enlarge_grid();

    std::vector<Vertex> vertices_;
    std::vector<int> slots_;  ///< the newest vertex of each; a power of two of them
    std::vector<Answer> answers_;
};

}  // namespace mvx::stl2mvx
