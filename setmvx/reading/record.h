/// A record of the store: one value of the SET file, as a type character and four bytes.
#pragma once

#include <bit>
#include <cstdint>

namespace mvx::setmvx {

enum class RecordType : char {
    end = '\0',       ///< the last record of the store
    block = '@',      ///< the block's SET type
    sub_block = '#',  ///< the sub-block's type
    integer = 'I',
    real = 'R',
    pair = 'C',             ///< the first real of a pair
    pair_second = '_',      ///< its second
    reference = '!',        ///< a block number
    dictionary_item = ':',  ///< a dictionary reference; its value is the next record
    string = '\'',          ///< the number of characters, which follow in pieces
    string_piece = '+',     ///< two characters, in the two high bytes
    empty_string = '"',
    empty = 'N',
};

/// The number of a record in the store, from 1.
using Position = std::int32_t;

[[nodiscard]] constexpr char to_char(RecordType type) { return static_cast<char>(type); }

/// True for the records that end the values of a block or a sub-block: "#", "@" and the end.
[[nodiscard]] constexpr bool is_separator(RecordType type) {
    return type == RecordType::sub_block || type == RecordType::block || type == RecordType::end;
}

[[nodiscard]] constexpr bool holds_real(RecordType type) {
    return type == RecordType::real || type == RecordType::pair || type == RecordType::pair_second;
}

/// A record as it lies in memory and in the store file.
struct Record {
    RecordType type = RecordType::end;
    char value[4] = {};

    template <typename Number>
    [[nodiscard]] static Record of(RecordType type, Number number) {
        const auto bits = std::bit_cast<std::uint32_t>(number);
        return {type,
                {static_cast<char>(bits), static_cast<char>(bits >> 8),
                 static_cast<char>(bits >> 16), static_cast<char>(bits >> 24)}};
    }

    /// The four bytes as a `float` or an `std::int32_t`.
    template <typename Number>
    [[nodiscard]] Number as() const {
        const auto byte = [this](int i) -> std::uint32_t {
            return static_cast<unsigned char>(value[i]);
        };
        return std::bit_cast<Number>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    }
};
static_assert(sizeof(Record) == 5);

}  // namespace mvx::setmvx
