/*
 * Maps between the index, the id and the code of a kind, and converts values between their image
 * and their bytes in a record. Named kinds come from the table; everything else is a numbered
 * record, a text whose two-digit code is derived from its id. The one piece of changing state is
 * the current number, which use_id sets and the lookups for the table's last index read.
 * encode_value and decode_value undo each other, and room_for must agree with what encode_value
 * produces.
 */
#include "records/zone/store/kinds.h"

#include <algorithm>
#include <cstdint>

#include "platform/numbers.h"
#include "platform/text.h"
#include "records/zone/values.h"

namespace mvx::records {
namespace {

constexpr int numbered_codes = 100;
constexpr std::size_t text_step = 80;
// The longest text pads to 240 bytes; one more character would take it to 320.
constexpr std::size_t max_text_length = 239;
constexpr std::size_t word_size = sizeof(std::uint32_t);

Key numbered_key(int id, int number) {
    // Two digits are written even for small numbers, so 7 gives 07. The number must lie between 0
    // and 99.
    return {id, platform::concat(number / 10, number % 10), Shape::text};
}

std::size_t padded_length(std::string_view text) {
    // The result is always larger than the text, so at least one fill byte follows it: lengths 0
    // and 79 give 80, and 80 gives 160.
    return (text.size() / text_step + 1) * text_step;
}

/// Every number of a store has 32 bits. This turns them into the file's order, or back.
std::string reordered_words(std::string_view words, ByteOrder order) {
    std::string result;
    // The length must be a multiple of word_size, or the last remove_prefix would run past the
    // end.
    for (; !words.empty(); words.remove_prefix(word_size)) {
        append_number(result, value_of<std::uint32_t>(words), order);
    }
    return result;
}

}  // namespace

int Kinds::index_of(std::string_view code) const {
    // The loop includes the numbered index, where by_index supplies the current numbered code.
    for (int index = 1; index <= numbered_index(); ++index) {
        if (by_index(index).code == code) {
            return index;
        }
    }
    return 0;
}

Key Kinds::by_index(int index) const {
    // The last table index and any index out of range stand for the current numbered record. With
    // number_ at 7 the key has id 7 and code 07.
    if (index < 0 || index >= numbered_index()) {
        return numbered_key(number_, number_);
    }
    return {unknown_id + index, std::string(table_[index].code), table_[index].shape};
}

Key Kinds::by_id(int id) const {
    if (is_named(id)) {
        return by_index(id - unknown_id);
    }
    return numbered_key(id, id == unknown_id + numbered_index() ? number_ : id % numbered_codes);
}

Key Kinds::use_id(int id) {
    // The id that stands for the current numbered record must not change it. After id 42, that id
    // yields code 42.
    if (!is_named(id) && id != unknown_id + numbered_index()) {
        number_ = id % numbered_codes;
    }
    return by_id(id);
}

Key Kinds::by_code(std::string_view code) const {
    for (int index = 0; index < numbered_index(); ++index) {
        if (table_[index].code == code) {
            return by_index(index);
        }
    }
    // Leading digits become the id, so 07 gives 7; a code that starts with no digit gets 0.
    std::string_view digits = code.substr(0, code.find_first_not_of("0123456789"));
    return {platform::take_number<std::int32_t>(digits).value_or(0), std::string(code),
            Shape::text};
}

std::optional<Shape> Kinds::shape_of(int index_or_id) const {
    const int index = index_or_id >= unknown_id ? index_or_id - unknown_id : index_or_id;
    return index == 0 ? std::nullopt : std::optional(by_index(index).shape);
}

std::string_view types_of(Shape shape) {
    switch (shape) {
    case Shape::text:
        return "001C 002C 001S ";
    case Shape::integer:
        return "001C 002C 001I ";
    case Shape::real:
        return "001C 002C 001R ";
    case Shape::pair:
        return "001C 002C 002I ";
    case Shape::point:
        // The mark and the code share one field here, because the type and the four reals need the
        // other two groups of the fixed length.
        return "003C 001I 004R ";
    case Shape::none:
        break;
    }
    return {};
}

std::size_t image_size(Shape shape) {
    switch (shape) {
    case Shape::integer:
    case Shape::real:
        return word_size;
    case Shape::pair:
        return sizeof(IntPair);
    case Shape::point:
        return sizeof(ToolPoint);
    case Shape::text:
    case Shape::none:
        break;
    }
    return 0;
}

Result<std::string_view> checked_image(Shape shape, std::string_view bytes) {
    if (shape == Shape::text) {
        return {bytes.size() > max_text_length ? Status::text_too_long : Status::ok, bytes};
    }
    const std::size_t size = image_size(shape);
    // Surplus bytes of a number are cut off, while too few are refused, so an accepted image has
    // exactly the size of its shape.
    return {bytes.size() < size ? Status::no_room : Status::ok, bytes.substr(0, size)};
}

int room_for(Shape shape, std::string_view image) {
    return static_cast<int>(shape == Shape::text ? 1 + padded_length(image) : image.size());
}

std::string encode_value(Shape shape, std::string_view image, ByteOrder order) {
    std::string bytes;
    if (shape == Shape::text) {
        std::string padded(image);
        padded.resize(padded_length(image), fill_byte);
        append_string(bytes, padded);
        return bytes;
    }
    bytes = reordered_words(image, order);
    if (shape == Shape::point) {
        // The type is last in the image and first in the record.
        std::rotate(bytes.begin(), bytes.end() - word_size, bytes.end());
    }
    return bytes;
}

std::optional<std::string> decode_value(Shape shape, std::string_view bytes, ByteOrder order) {
    if (shape == Shape::text) {
        const std::optional<std::string_view> text = string_at(bytes);
        return text ? std::optional(std::string(without_fill(terminated(*text)))) : std::nullopt;
    }
    // A reused record may have more room than the value needs, so only a shortage is an error and
    // the rest is ignored.
    if (bytes.size() < image_size(shape)) {
        return std::nullopt;
    }
    std::string image = reordered_words(bytes.substr(0, image_size(shape)), order);
    if (shape == Shape::point) {
        // Moves the type from the front back to the end, where ToolPoint has it.
        std::rotate(image.begin(), image.begin() + word_size, image.end());
    }
    return image;
}

}  // namespace mvx::records
