/// Dynamic storage: a growable area of permanent memory, addressed by offsets.
///
/// Growth can move the bytes, so an address is good only until the next reservation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace mvx::core {

using Offset = std::int32_t;
inline constexpr Offset no_offset = -1;

struct DynamicStorage {
    char* data;
    std::int32_t used;  ///< always a multiple of 4
    std::int32_t capacity;
    std::int32_t increment;
};

void dynamic_free(DynamicStorage* storage);

struct DynamicStorageDeleter {
    void operator()(DynamicStorage* storage) const { dynamic_free(storage); }
};
using DynamicStoragePtr = std::unique_ptr<DynamicStorage, DynamicStorageDeleter>;

/// An empty storage that starts with `step` bytes and grows by as many. Null without memory.
[[nodiscard]] DynamicStoragePtr dynamic_create(std::int32_t step);

/// Reserves `size` bytes, rounded up to a multiple of 4, at the end. Returns their offset, or
/// `no_offset` after an error report; the storage is then still usable.
[[nodiscard]] Offset dynamic_reserve(DynamicStorage& storage, std::size_t size);

/// Gives back the bytes that are not in use.
void dynamic_shrink(DynamicStorage& storage);

/// Null for a negative offset, and, with an error report, for one beyond the bytes in use.
[[nodiscard]] char* dynamic_address(const DynamicStorage& storage, Offset offset);

/// Copies `text` and a terminating zero to the end. Returns its offset, or `no_offset`.
[[nodiscard]] Offset dynamic_add_string(DynamicStorage& storage, std::string_view text);

}  // namespace mvx::core
