/// The values inside unformatted records: little-endian 32-bit reals and integers.
#pragma once

#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace mvx::platform {

static_assert(std::endian::native == std::endian::little, "records are copied as they lie");

/// The bytes of a number, or of an array or struct of numbers without padding.
template <typename Value>
[[nodiscard]] std::string_view record_bytes(const Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Fills `value` from the start of `record`. False, with `value` unchanged, when that is too short.
template <typename Value>
[[nodiscard]] bool unpack_record(std::string_view record, Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    if (record.size() < sizeof value) {
        return false;
    }
    std::memcpy(&value, record.data(), sizeof value);
    return true;
}

}  // namespace mvx::platform
