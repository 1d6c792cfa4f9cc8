/// One value of a record, of any of the item types.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "records/files/items.h"

namespace mvx::records {

using FbValue = std::variant<bool, char, std::int16_t, std::int32_t, float, double, std::string>;

[[nodiscard]] inline ItemType type_of(const FbValue& value) {
    constexpr std::array types{ItemType::logical, ItemType::character, ItemType::word,
                               ItemType::integer, ItemType::real,      ItemType::double_real,
                               ItemType::string};
    return types.at(value.index());
}

}  // namespace mvx::records
