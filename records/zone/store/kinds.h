/// The kinds of record that a store holds, and the bytes of their values.
///
/// Outside the file a value travels as its image: a text without fill, or the numbers of
/// values.h in native order.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/files/items.h"
#include "records/status.h"

namespace mvx::records {

enum class Shape { none, text, integer, real, pair, point };

struct Kind {
    std::string_view code;
    Shape shape;
};

/// The id of a kind is its index plus this, which is therefore the id of the unknown kind.
inline constexpr int unknown_id = 100;

/// Which records a call is about.
struct Key {
    int id = unknown_id;
    std::string code;
    Shape shape = Shape::none;
};

/// A table of kinds, from the unknown one to the one that stands for all numbered records, with the
/// numbered code that was used last.
class Kinds {
public:
    explicit Kinds(std::span<const Kind> table) : table_(table) {}

    [[nodiscard]] int numbered_index() const { return static_cast<int>(table_.size()) - 1; }

    /// True for the id of a kind with a code of its own.
    [[nodiscard]] bool is_named(int id) const {
        return id > unknown_id && id < unknown_id + numbered_index();
    }

    /// The index of a code; 0 when it is unknown, as is any numbered code but the current one.
    [[nodiscard]] int index_of(std::string_view code) const;

    [[nodiscard]] Key by_index(int index) const;

    /// `id` must not be negative. One that is no kind's is a numbered record.
    [[nodiscard]] Key by_id(int id) const;

    /// The same, and a numbered record's code becomes the current one.
    [[nodiscard]] Key use_id(int id);

    /// The key of a stored code. One that has no name is a text, whose id its leading digits form.
    [[nodiscard]] Key by_code(std::string_view code) const;

    /// The shape of an index or an id; nothing for 0 and 100, which stand for any.
    [[nodiscard]] std::optional<Shape> shape_of(int index_or_id) const;

    void reset_numbered_code() { number_ = 0; }

private:
    std::span<const Kind> table_;
    int number_ = 0;
};

/// Every descriptor text of a store has this length, so that any record can replace any other.
inline constexpr std::size_t types_length = 15;

[[nodiscard]] std::string_view types_of(Shape shape);

/// The size of a numeric image; 0 for a text.
[[nodiscard]] std::size_t image_size(Shape shape);

/// The image that a caller's bytes stand for, if a record can hold it.
[[nodiscard]] Result<std::string_view> checked_image(Shape shape, std::string_view bytes);

/// The bytes that an image takes in a record.
[[nodiscard]] int room_for(Shape shape, std::string_view image);

[[nodiscard]] std::string encode_value(Shape shape, std::string_view image, ByteOrder order);

/// Nothing when `bytes` end before the value does.
[[nodiscard]] std::optional<std::string> decode_value(Shape shape, std::string_view bytes,
                                                      ByteOrder order);

/// `text` up to its first zero byte.
[[nodiscard]] inline std::string_view terminated(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

template <typename Value>
[[nodiscard]] std::string image_of(const Value& value) {
    std::string image;
    append_number(image, value, ByteOrder::native);
    return image;
}

template <typename Value>
[[nodiscard]] Value value_of(std::string_view image) {
    return number_at<Value>(image, ByteOrder::native);
}

}  // namespace mvx::records
