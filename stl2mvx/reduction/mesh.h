/// The triangles of one subfile, with welded vertices and links to their neighbours.
///
/// Every edge joins at most two triangles, and the links are mutual. When the list of a new vertex
/// cannot be made, `OutOfMemory` is thrown.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "stl2mvx/facet.h"
#include "stl2mvx/reduction/arrays.h"
#include "stl2mvx/reduction/vertex_set.h"

namespace mvx::stl2mvx {

/// False for a triangle with an edge or a height of 0.01 mm or less, or one too large to measure.
/// Otherwise the normal is replaced by the unit normal that the order of the vertices gives.
[[nodiscard]] bool check_triangle(Facet& facet);

struct Triangle {
    std::array<int, 3> v{};  ///< its vertices
    /// `neighbour[k]` lies across the edge opposite `v[k]`.
    std::array<int, 3> neighbour{none, none, none};
    /// `earlier[k]` is the triangle before this one in the list of `v[k]`.
    std::array<int, 3> earlier{none, none, none};
    int face = 0;  ///< counted from 1
    Point normal;

    [[nodiscard]] bool assigned() const { return face > 0; }

    [[nodiscard]] bool has_vertex(int vertex) const {
        return v[0] == vertex || v[1] == vertex || v[2] == vertex;
    }

    /// The edge opposite `v[k]`, in the triangle's own direction.
    [[nodiscard]] Edge edge(int k) const { return {v[(k + 1) % 3], v[(k + 2) % 3]}; }

    /// The first k whose `v[k]` is neither `x` nor `y`; else `none`.
    [[nodiscard]] int edge_index(int x, int y) const {
        for (int k = 0; k < 3; ++k) {
            if (v[k] != x && v[k] != y) {
                return k;
            }
        }
        return none;
    }

    /// The first vertex that `other` lacks; else `none`.
    [[nodiscard]] int other_vertex(const Triangle& other) const {
        for (const int vertex : v) {
            if (!other.has_vertex(vertex)) {
                return vertex;
            }
        }
        return none;
    }
};

class TriangleMesh {
public:
    /// Empties the mesh and keeps its storage, with room for `triangle_count` at least.
    void reset(std::size_t triangle_count = 0);

    /// The index of the vertex that `point` welds to, which may be a new one.
    [[nodiscard]] int find_vertex(const Point& point);

    /// The first triangle on the edge between two vertices; else `none`.
    [[nodiscard]] int triangle_across(int v, int w) const;

    /// Adds a triangle that passed `check_triangle`, and returns its index. `none` when two of its
    /// vertices weld, when it is there already, or when it would be the third on an edge; the
    /// vertices that it brought stay all the same.
    int add_triangle(const Facet& facet);

    [[nodiscard]] int vertex_count() const { return vertices_.count(); }
    [[nodiscard]] const Point& position(int vertex) const { return vertices_.position(vertex); }

    [[nodiscard]] int triangle_count() const { return static_cast<int>(triangles_.size()); }
    [[nodiscard]] Triangle& triangle(int index) { return triangles_[index]; }
    [[nodiscard]] const Triangle& triangle(int index) const { return triangles_[index]; }

private:
    /// The triangles that use a vertex, chained through `Triangle::earlier`.
    struct TriangleList {
        int latest = none;
        int count = 0;
    };

    void add_triangle_list();
    [[nodiscard]] int latest_triangle_across(int v, int w) const;

    VertexSet vertices_;
    std::vector<TriangleList> triangle_lists_;  ///< one for each vertex
    std::vector<Triangle> triangles_;
};

}  // namespace mvx::stl2mvx
