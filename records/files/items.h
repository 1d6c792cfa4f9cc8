/// The items of a record: how a type list names them, and how they are laid down as bytes.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/status.h"

namespace mvx::records {

/// A file keeps the byte order of the machine that created it.
enum class ByteOrder { native, other };

/// Pads a string item, to leave room for a longer one that may replace it.
inline constexpr char fill_byte = '\x01';

enum class ItemType : char {
    logical = 'L',
    character = 'C',
    word = 'W',
    integer = 'I',
    real = 'R',
    double_real = 'D',
    string = 'S',
    none = 'X',
};

/// One item of a type list, such as "002C" or "I".
struct Item {
    ItemType type = ItemType::none;
    int count = 0;
    bool has_letter = false;  ///< be it no type's
};

/// Takes the first item off a list that blanks or commas separate. Nothing at its end.
[[nodiscard]] std::optional<Item> take_item(std::string_view& list);

/// The text that leads a record and names its items, each in five characters: a count of three
/// digits, a type letter and a blank.
using RecordDescriptor = std::string;

/// The descriptor text of a type list: "C,2C S" gives "001C 002C 001S ". An item without a type is
/// `Status::bad_type`, a 13th item or a count above 999 `Status::no_room`; the text then holds the
/// items before it.
[[nodiscard]] Result<RecordDescriptor> descriptor_text(std::string_view list);

template <typename Number>
void append_number(std::string& data, Number number, ByteOrder order) {
    auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(number);
    if (order == ByteOrder::other) {
        std::reverse(bytes.begin(), bytes.end());
    }
    data.append(bytes.data(), bytes.size());
}

/// The number at the start of `data`, which the caller has found long enough.
template <typename Number>
[[nodiscard]] Number number_at(std::string_view data, ByteOrder order) {
    std::array<char, sizeof(Number)> bytes{};
    data.copy(bytes.data(), bytes.size());
    if (order == ByteOrder::other) {
        std::reverse(bytes.begin(), bytes.end());
    }
    return std::bit_cast<Number>(bytes);
}

inline constexpr std::size_t max_string_item = 255;

/// Appends the length of `text` without its fill, then all of it. It has at most `max_string_item`
/// characters.
void append_string(std::string& data, std::string_view text);

/// The characters that the length byte at the start of `data` counts. Nothing when they are not
/// all there.
[[nodiscard]] std::optional<std::string_view> string_at(std::string_view data);

[[nodiscard]] std::string_view without_fill(std::string_view text);

}  // namespace mvx::records
