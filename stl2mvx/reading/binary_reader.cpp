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

bool ends_inside_record(std::int64_t file_size) {
    const std::int64_t remainder = (file_size - header_size) % record_size;
    return remainder > 0 && remainder < record_size - attribute_size;
}

bool is_unit_vector(const Point& normal) { return is_finite(normal) && !is_foreign_order(normal); }

bool needs_reversing(const Point& first_normal, bool count_fits, bool invert) {
    if (invert) {
        return !is_foreign_order(first_normal);
    }
    // Many exporters write zero normals, which tell nothing. The count is the witness then.
    return is_foreign_order(first_normal) &&
           (is_unit_vector(byte_reversed(first_normal)) || !count_fits);
}

bool holds_ascii_facet(const std::string& name) {
    StlFile text(name);
    Facet facet;
    return AsciiReader(text, 1).read_ascii_facet(facet);
}

}  // namespace

bool is_foreign_order(const Point& first_normal) {
    constexpr float length_tolerance = 0.0001F;
    return std::fabs(first_normal.x) > 1 || std::fabs(first_normal.y) > 1 ||
           std::fabs(first_normal.z) > 1 || std::fabs(length(first_normal) - 1) > length_tolerance;
}

BinaryReader::BinaryReader(StlFile& input, const Settings& settings)
    : input_(&input),
      unit_factor_(settings.unit_factor()),
      record_count_(count_records(input.size())) {
    const std::string_view start = input.bytes().peek(header_size + record_size);
    const auto count = value_at<std::uint32_t>(start, count_offset);
    const bool count_fits = count == record_count_;
    reversed_ = needs_reversing(value_at<Point>(start, header_size), count_fits, settings.invert);
    input.bytes().skip(std::min<std::size_t>(start.size(), header_size));

    if (count_fits && record_count_ > 0) {
        return;
    }
    if (holds_ascii_facet(input.name())) {
        fail("The file ", input.name(), " is an Ascii STL file, not a Binary one");
    }
    const std::int64_t promised = reversed_ ? byte_reversed(count) : count;
    if (promised > record_count_ && ends_inside_record(input.size())) {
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
        vertex = vertex * unit_factor_;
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
