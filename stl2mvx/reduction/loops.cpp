/*
 * Turns the unordered boundary edges of a face into loops of vertices, and cuts those loops where
 * they touch themselves. Both steps first build linked lists in flat arrays, by vertex for the
 * edges and by place for the visits, so that no step has to search. `reset` must have sized the
 * tables for the highest vertex index before either step runs.
 */
#include "stl2mvx/reduction/loops.h"

#include <utility>

namespace mvx::stl2mvx {

void LoopFinder::reset(int vertex_count) {
    first_end_.assign(vertex_count, none);
    first_visit_.assign(vertex_count, none);
}

bool LoopFinder::chain_loops(EdgeArray& edges, const LoopSink& sink) {
    index_edges(edges);
    bool all_closed = true;
    for (int index = 0; index < edges.count(); ++index) {
        if (std::exchange(edges[index].used, true)) {
            continue;
        }
        const int start = edges[index].from;
        contour_.clear();
        contour_.add(start);
        int vertex = edges[index].to;
        for (; vertex != start && vertex != none; vertex = take_edge_at(vertex, edges)) {
            contour_.add(vertex);
        }
        all_closed = all_closed && vertex == start;
        sink(contour_.all());
    }
    return all_closed;
}

void LoopFinder::index_edges(const EdgeArray& edges) {
    // Clears only the vertices that this face touches; clearing the whole table would cost the
    // size of the mesh for each face.
    for (const Edge& edge : edges.all()) {
        first_end_[edge.from] = first_end_[edge.to] = none;
    }
    next_end_.resize(2 * edges.all().size());
    // Runs backwards because each end is put at the head of its list, which leaves the lists in
    // ascending order.
    for (int index = edges.count() - 1; index >= 0; --index) {
        next_end_[2 * index + 1] = std::exchange(first_end_[edges[index].to], 2 * index + 1);
        next_end_[2 * index] = std::exchange(first_end_[edges[index].from], 2 * index);
    }
}

/// Uses up the first unused edge at `vertex`, and returns its other vertex; else `none`.
int LoopFinder::take_edge_at(int vertex, EdgeArray& edges) {
    // `end` refers to the head itself, so used ends are dropped from the list for good and none is
    // passed over twice.
    for (int& end = first_end_[vertex]; end != none; end = next_end_[end]) {
        Edge& edge = edges[end / 2];
        if (!std::exchange(edge.used, true)) {
            return edge.from == vertex ? edge.to : edge.from;
        }
    }
    return none;
}

// Loops can nest as deeply as a face has vertices, so the stack is our own.
void LoopFinder::split_loops(std::span<const int> loop, const LoopSink& sink) {
    index_visits(loop);
    open_loops_.assign(1, {.end = static_cast<int>(loop.size()), .start = 0});
    for (int place = 0; !open_loops_.empty();) {
        const OpenLoop innermost = open_loops_.back();
        if (place == innermost.end) {
            sink(pending_.all().subspan(innermost.start));
            pending_.truncate(innermost.start);
            open_loops_.pop_back();
            continue;
        }
        const int next_visit = next_visit_[place];
        // For 5 7 8 7 9, the 7 at place 1 opens a loop that ends before place 3. There 7 8 is
        // delivered and removed, the second 7 takes its place, and 5 7 9 follows. A next visit
        // beyond the innermost end would overlap that loop, so it opens none.
        if (next_visit != none && next_visit < innermost.end) {
            open_loops_.push_back({.end = next_visit, .start = pending_.count()});
        }
        pending_.add(loop[place++]);
    }
}

void LoopFinder::index_visits(std::span<const int> loop) {
    next_visit_.resize(loop.size());
    for (int place = static_cast<int>(loop.size()) - 1; place >= 0; --place) {
        next_visit_[place] = std::exchange(first_visit_[loop[place]], place);
    }
    for (const int vertex : loop) {
        first_visit_[vertex] = none;
    }
}

}  // namespace mvx::stl2mvx
