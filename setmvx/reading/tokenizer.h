/// Cuts a SET file into tokens and turns each into records of the store.
///
/// A token, of any length, begins with its separator: "@" for a block, "#" for a sub-block and ","
/// for a value. A token that makes no sense is fatal.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "setmvx/reading/set_input.h"
#include "setmvx/reading/set_model.h"

namespace mvx::setmvx {

/// Fills an empty model with all of the input, and ends its store. `on_block` is told the number of
/// each block as it is registered.
void lexset(SetInput& input, SetModel& model, const std::function<void(int)>& on_block);

/// The type of the first record that a token gives. A number is a real only when it has a point.
[[nodiscard]] RecordType valtyp(std::string_view token);

/// Appends the records of one token, and registers a block. Returns the token's type.
RecordType wrtrec(std::string_view token, SetModel& model);

/// A real of which at most 10 characters count between the point and the exponent. A text of one
/// character gives 0, and one that is no number nothing.
[[nodiscard]] std::optional<float> lirrel(std::string_view text);

}  // namespace mvx::setmvx
