#include "stl2mvx/reduction/vertex_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace mvx::stl2mvx {
namespace {

constexpr int bucket_count = 997;
constexpr double weld_distance = 0.01;

constexpr std::size_t first_slot_count = 1 << 10;
constexpr std::size_t slots_per_vertex = 2;
constexpr std::size_t answer_count = 1 << 13;

int bucket_of(double sum) {
    constexpr double largest_sum = 1e18;
    return static_cast<int>(static_cast<std::int64_t>(std::min(sum, largest_sum)) % bucket_count);
}

/// The cell of the grid, along one axis, that lies `offset` from `coordinate`.
int cell_of(float coordinate, double offset = 0) {
    constexpr double cells_per_millimetre = 16;
    constexpr double shift = 0.37;  // keeps round coordinates off the borders
    constexpr float sparse = 1e7F;  // beyond it a coordinate is near no other than itself
    if (std::fabs(coordinate) > sparse) {
        return std::bit_cast<int>(coordinate);
    }
    return static_cast<int>((static_cast<double>(coordinate) + offset) * cells_per_millimetre +
                            shift);
}

/// The first and the last cell in which a near vertex can lie, with a margin for rounding.
std::pair<int, int> cells_near(float coordinate) {
    constexpr double reach = 1.01 * weld_distance;
    return {cell_of(coordinate, -reach), cell_of(coordinate, reach)};
}

/// Spreads triples evenly over a table, whose size is a power of two.
std::size_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::size_t table_size) {
    const std::uint64_t mixed =
        x * 0x9E3779B97F4A7C15U + y * 0xC2B2AE3D27D4EB4FU + z * 0xD6E8FEB86659FD93U;
    return mixed >> (std::countl_zero(std::uint64_t{table_size}) + 1);
}

}  // namespace

/// The buckets that a point sees, in their order.
class VertexSet::Buckets {
public:
    static constexpr int unseen = 3;

    explicit Buckets(const Point& point) {
        const auto sum = static_cast<double>(std::fabs(point.x + point.y + point.z));
        seen_ = {bucket_of(sum), bucket_of(sum + weld_distance),
                 bucket_of(std::fabs(sum - weld_distance))};
    }

    /// The place of `bucket` in the order, from 0; else `unseen`.
    [[nodiscard]] int rank(int bucket) const {
        return static_cast<int>(std::find(seen_.begin(), seen_.end(), bucket) - seen_.begin());
    }

    /// The last one, not counting repeats.
    [[nodiscard]] int last() const { return seen_[2] == seen_[0] ? seen_[1] : seen_[2]; }

private:
    std::array<int, unseen> seen_{};
};

VertexSet::VertexSet() : slots_(first_slot_count, none), answers_(answer_count) {}

int VertexSet::find_vertex(const Point& point) {
    const auto bits = [](float coordinate) { return std::bit_cast<std::uint32_t>(coordinate); };
    Answer& answer = answers_[hash(bits(point.x), bits(point.y), bits(point.z), answer_count)];
    return answer.point == point && answer.vertex != none ? answer.vertex
                                                          : search_or_add(point, answer);
}

void VertexSet::clear() {
    vertices_.clear();
    std::fill(slots_.begin(), slots_.end(), none);
    std::fill(answers_.begin(), answers_.end(), Answer{});
}

int VertexSet::search_or_add(const Point& point, Answer& answer) {
    const Buckets buckets(point);
    int vertex = search(point, buckets);
    if (vertex == none) {
        if (vertices_.size() * slots_per_vertex >= slots_.size()) {
            enlarge_grid();
        }
        vertex = count();
        vertices_.push_back({.position = point, .bucket = buckets.last()});
        enter_in_grid(vertex);
    }
    // Only an answer from the first bucket is final: a later vertex could outrank any other.
    if (buckets.rank(vertices_[vertex].bucket) == 0) {
        answer = {point, vertex};
    }
    return vertex;
}

int VertexSet::search(const Point& point, const Buckets& buckets) const {
    std::pair best(Buckets::unseen, none);
    const auto search_slot = [&](std::size_t slot) {
        for (int vertex = slots_[slot]; vertex != none; vertex = vertices_[vertex].next_in_slot) {
            if (is_near(vertices_[vertex].position, point)) {
                best = std::min(best, {buckets.rank(vertices_[vertex].bucket), vertex});
            }
        }
    };
    const auto [first_x, last_x] = cells_near(point.x);
    const auto [first_y, last_y] = cells_near(point.y);
    const auto [first_z, last_z] = cells_near(point.z);
    for (int x = first_x; x <= last_x; ++x) {
        for (int y = first_y; y <= last_y; ++y) {
            for (int z = first_z; z <= last_z; ++z) {
                search_slot(hash(x, y, z, slots_.size()));
            }
        }
    }
    return best.second;
}

void VertexSet::enter_in_grid(int vertex) {
    const Point& point = position(vertex);
    int& slot = slots_[hash(cell_of(point.x), cell_of(point.y), cell_of(point.z), slots_.size())];
    vertices_[vertex].next_in_slot = std::exchange(slot, vertex);
}

void VertexSet::enlarge_grid() {
    constexpr std::size_t growth = 4;
    slots_.assign(growth * slots_.size(), none);
    for (int vertex = 0; vertex < count(); ++vertex) {
        enter_in_grid(vertex);
    }
}

}  // namespace mvx::stl2mvx
