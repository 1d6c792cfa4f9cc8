/// Asking the user. The end of the console's input is a run-time error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::setmvx {

struct Answer {
    std::string text;  ///< without trailing blanks
    bool from_batch = false;
};

/// The batch answer for `keyword`; without an answer file, what the user types after `question`.
[[nodiscard]] Answer ask(std::string_view keyword, std::string_view question);

/// Asks for numbers until the answer is empty. One beyond `Selection::max_entries` is refused, as
/// is one that is no integer. A 0 marks the end of the list: it and those after it are dropped.
[[nodiscard]] std::vector<int> lstent(std::string_view question);

/// Shows `value` as "[oui]" or "[non]". A blank answer keeps it, and any other inverts it.
[[nodiscard]] bool ouinon(std::string_view question, bool value);

/// The last `count` capital letters of `text`, in their order; blanks stand for missing ones.
[[nodiscard]] std::string majfin(std::string_view text, std::size_t count);

/// A file name without its directory, which may also end with "]", and its extension.
[[nodiscard]] std::string nombas(std::string_view name);
/// That base name with `extension`, which includes its point.
[[nodiscard]] std::string nomext(std::string_view name, std::string_view extension);

}  // namespace mvx::setmvx
