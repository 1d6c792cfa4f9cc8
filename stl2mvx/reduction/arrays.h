/// The work arrays of the reduction. They keep their storage from face to face, and throw
/// `OutOfMemory` when memory runs out.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace mvx::stl2mvx {

/// Thrown by the work arrays and the mesh when memory runs out. The driver prints `report` and
/// ends the program with status -1.
struct OutOfMemory {
    std::string report;              ///< with its bell and its line end
    bool on_standard_error = false;  ///< else standard output
};

/// In place of the index of a vertex, a triangle or an edge.
inline constexpr int none = -1;

/// An edge of a face's boundary, between two vertices.
struct Edge {
    int from = none;
    int to = none;
    bool used = false;  ///< it has been chained into a loop
};

template <typename Element>
class WorkArray {
public:
    /// `capacity` is 3 or more. It grows by a third whenever the array is full.
    explicit WorkArray(std::size_t capacity = 1000);

    void add(const Element& element) {
        if (elements_.size() == elements_.capacity()) {
            grow();
        }
        elements_.push_back(element);
    }
    /// Keeps the first `count` elements.
    void truncate(int count) { elements_.resize(count); }
    void clear() { elements_.clear(); }

    [[nodiscard]] int count() const { return static_cast<int>(elements_.size()); }
    [[nodiscard]] Element& operator[](int index) { return elements_[index]; }
    [[nodiscard]] const Element& operator[](int index) const { return elements_[index]; }
    [[nodiscard]] std::span<const Element> all() const { return elements_; }

private:
    void grow();

    std::vector<Element> elements_;
};

using IntArray = WorkArray<int>;
using EdgeArray = WorkArray<Edge>;

}  // namespace mvx::stl2mvx
