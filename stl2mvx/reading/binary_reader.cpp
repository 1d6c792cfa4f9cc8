#include "stl2mvx/reading/binary_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "stl2mvx/messages.h"
#include "stl2mvx/reading/ascii_reader.h"

namespace mvx::stl2mvx {
namespace {

constexpr std::int64_t count_offset = 80;
constexpr std::int64_t header_size = count_offset + sizeof(std::uint32_t);
constexpr std::int64_t attribute_size = 2;
constexpr std::int64_t record_size = sizeof(Facet) + attribute_size;

/// `value` with the bytes of each of its four-byte fields in the opposite order.
template <typename Fields>
Fields byte_reversed(const Fields& value) {
    auto fields = std::bit_cast<std::array<std::array<char, 4>, sizeof(Fields) / 4>>(value);
    for (auto& field : fields) {
        std::reverse(field.begin(), field.end());
    }
    return std::bit_cast<Fields>(fields);
}

/// The value whose bytes stand at `offset`; zero when `bytes` end before it does.
template <typename Value>
Value value_at(std::string_view bytes, std::size_t offset) {
    Value value{};
    if (bytes.size() >= offset + sizeof value) {
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    }
    return value;
}

/// The last record may lack its attribute, unless it is the only one.
std::int64_t count_records(std::int64_t file_size) {
    const std::int64_t data_size = file_size - header_size;
    return data_size < record_size ? 0 : (data_size + attribute_size) / record_size;
}

bool is_unit_vector(const Point& normal) { return is_finite(normal) && !is_foreign_order(normal); }

/// Zero, or of a size that a part can have. A native 12.5 read byte-reversed is far smaller.
bool is_plausible(float coordinate) {
    constexpr float smallest = 1e-20F;
    constexpr float largest = 1e20F;
    const float size = std::fabs(coordinate);
    return size == 0 || (size >= smallest && size <= largest);
}

bool are_plausible(const std::array<Point, 3>& vertices) {
    return std::ranges::all_of(vertices, [](const Point& vertex) {
        return is_plausible(vertex.x) && is_plausible(vertex.y) && is_plausible(vertex.z);
    });
}

bool needs_reversing(const Facet& first, bool count_fits, bool invert) {
    if (invert) {
        return !is_foreign_order(first.normal);
    }
    if (!is_foreign_order(first.normal)) {
        return false;
    }
    const Facet reversed = byte_reversed(first);
    if (is_unit_vector(reversed.normal)) {
        return true;
    }
    // Many exporters write zero normals, which tell nothing. The coordinates tell where they make
    // sense in one order only, and the count is the witness where they do not.
    const bool is_native_plausible = are_plausible(first.vertices);
    const bool is_reversed_plausible = are_plausible(reversed.vertices);
    return is_native_plausible != is_reversed_plausible ? is_reversed_plausible : !count_fits;
}

bool holds_ascii_facet(const std::string& name) {
    StlFile text(name);
    Facet facet;
    return AsciiReader(text, {}).read_ascii_facet(facet);
}

}  // namespace

bool is_foreign_order(const Point& first_normal) {
    constexpr float length_tolerance = 0.0001F;
    return std::fabs(first_normal.x) > 1 || std::fabs(first_normal.y) > 1 ||
           std::fabs(first_normal.z) > 1 || std::fabs(length(first_normal) - 1) > length_tolerance;
}

BinaryReader::BinaryReader(StlFile& input, const Settings& settings)
    : input_(&input), scale_(settings.vertex_scale()), record_count_(count_records(input.size())) {
    const std::string_view start = input.bytes().peek(header_size + record_size);
    const auto count = value_at<std::uint32_t>(start, count_offset);
    const bool count_fits = count == record_count_;
    reversed_ = needs_reversing(value_at<Facet>(start, header_size), count_fits, settings.invert);
    input.bytes().skip(std::min<std::size_t>(start.size(), header_size));

    if (!(count_fits && record_count_ > 0) && holds_ascii_facet(input.name())) {
        fail("The file ", input.name(), " is an Ascii STL file, not a Binary one");
    }
    // A count that asks for more records than there are tells of a file cut short, even at the
    // end of a record. One that asks for fewer is ignored.
    const std::int64_t promised = reversed_ ? byte_reversed(count) : count;
    if (promised > record_count_) {
        input.note_damage(Damage::cut_off, "record", record_count_ + 1);
    }
}

bool BinaryReader::read_binary_triangle(Facet& facet) {
    if (records_read_ == record_count_) {
        return false;
    }
    ++records_read_;
    const std::string_view record = input_->bytes().read(record_size);
    if (record.size() < sizeof facet) {
        return stop(Damage::cut_off);
    }
    std::memcpy(&facet, record.data(), sizeof facet);
    if (reversed_) {
        facet = byte_reversed(facet);
    }
    for (Point& vertex : facet.vertices) {
        vertex = scale_(vertex);
        if (!is_finite(vertex)) {
            return stop(Damage::not_finite);
        }
    }
    return true;
}

/// Ends the data at the current record. Returns false.
bool BinaryReader::stop(Damage damage) {
    input_->note_damage(damage, "record", records_read_);
    return false;
}

}  // namespace mvx::stl2mvx
