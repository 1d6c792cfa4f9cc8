/*
 * Screens facets for size and joins the accepted ones into a mesh whose triangles know their
 * neighbours. `check_triangle` must come first, since `add_triangle` stores the normal that it
 * computes. Each vertex heads a list of its triangles, threaded through the triangles themselves,
 * and walking such a list finds the triangle already on an edge, whichever way that edge runs.
 */
#include "stl2mvx/reduction/mesh.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace mvx::stl2mvx {

bool check_triangle(Facet& facet) {
    constexpr float too_small = 0.01F;
    const auto& [p1, p2, p3] = facet.vertices;
    const float a = distance(p1, p2);
    const float b = distance(p2, p3);
    const float c = distance(p3, p1);
    if (min_real(min_real(a, b), c) <= too_small) {
        return false;
    }
    facet.normal = cross(p2 - p1, p3 - p1);
    const float double_area = length(facet.normal);
    // Twice the area over the longest side is the smallest height. With corners (0, 0), (10, 0)
    // and (5, 0.005) in a plane, it is 0.05 / 10 = 0.005, so the triangle is refused although its
    // sides are long.
    if (!std::isfinite(double_area) || double_area / max_real(max_real(a, b), c) <= too_small) {
        return false;
    }
    facet.normal = facet.normal / double_area;
    return true;
}

void TriangleMesh::reset(std::size_t triangle_count) {
    vertices_.clear();
    triangle_lists_.clear();
    triangles_.clear();
    triangles_.reserve(triangle_count);
}

int TriangleMesh::find_vertex(const Point& point) {
    const int vertex = vertices_.find_vertex(point);
    // A new vertex gets the next free index, which equals the number of lists until its own is
    // added.
    if (vertex == std::ssize(triangle_lists_)) {
        add_triangle_list();
    }
    return vertex;
}

int TriangleMesh::triangle_across(int v, int w) const {
    const int latest = latest_triangle_across(v, w);
    if (latest == none) {
        return none;
    }
    // An edge holds two triangles at most, so the one linked across it from the latest must be the
    // earlier.
    const int before = triangles_[latest].neighbour[triangles_[latest].edge_index(v, w)];
    return before == none ? latest : before;
}

int TriangleMesh::add_triangle(const Facet& facet) {
    const int a = find_vertex(facet.vertices[0]);
    const int b = find_vertex(facet.vertices[1]);
    if (a == b) {
        return none;
    }
    const int c = find_vertex(facet.vertices[2]);
    if (c == a || c == b) {
        return none;
    }

    Triangle added{.v = {a, b, c}, .normal = facet.normal};
    // The links wait here until all three edges have passed, so a refusal leaves the other
    // triangles untouched. They point into `triangles_`, and must be written before `push_back`
    // can move it.
    std::array<int*, 3> links_back{};
    for (int k = 0; k < 3; ++k) {
        const Edge edge = added.edge(k);
        added.neighbour[k] = latest_triangle_across(edge.from, edge.to);
        if (added.neighbour[k] != none) {
            Triangle& other = triangles_[added.neighbour[k]];
            const int opposite = other.edge_index(edge.from, edge.to);
            // The first test finds the same three vertices, the second an edge that already has
            // two triangles.
            if (other.v[opposite] == added.v[k] || other.neighbour[opposite] != none) {
                return none;
            }
            links_back[k] = &other.neighbour[opposite];
        }
    }

    const int index = triangle_count();
    for (int k = 0; k < 3; ++k) {
        if (links_back[k] != nullptr) {
            *links_back[k] = index;
        }
        TriangleList& list = triangle_lists_[added.v[k]];
        added.earlier[k] = std::exchange(list.latest, index);
        ++list.count;
    }
    triangles_.push_back(added);
    return index;
}

void TriangleMesh::add_triangle_list() {
    try {
        triangle_lists_.emplace_back();
    } catch (const std::bad_alloc&) {
        throw OutOfMemory{"\a*** ERROR in Vertex::Vertex : new IntArray(10)\n", true};
    }
}

int TriangleMesh::latest_triangle_across(int v, int w) const {
    // Either list would do. The shorter one keeps the hub of a large fan from being walked.
    if (triangle_lists_[w].count < triangle_lists_[v].count) {
        std::swap(v, w);
    }
    int index = triangle_lists_[v].latest;
    while (index != none && !triangles_[index].has_vertex(w)) {
        const Triangle& other = triangles_[index];
        // Follows the link kept for `v`, which may be any of the three corners of `other`.
        index = other.earlier[other.v[0] == v ? 0 : other.v[1] == v ? 1 : 2];
    }
    return index;
}

}  // namespace mvx::stl2mvx
