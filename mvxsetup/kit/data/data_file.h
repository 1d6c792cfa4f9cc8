/// The kit's data file: window definitions and bitmaps as text. See docs/formats/kit-data.md.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/kit/data/bitmap.h"
#include "mvxsetup/kit/flags.h"
#include "mvxsetup/kit/region.h"

namespace mvx::kit {

/// Selects a row of the object table. The program adds its own numbers.
using KindId = std::int32_t;

namespace kinds {
inline constexpr KindId border = 1;
inline constexpr KindId button = 2;
inline constexpr KindId maximize_button = 7;
inline constexpr KindId minimize_button = 8;
inline constexpr KindId prompt = 11;
inline constexpr KindId string_field = 13;
inline constexpr KindId text_field = 15;
inline constexpr KindId title = 17;
inline constexpr KindId group = 23;
inline constexpr KindId scroll_bar = 1005;
inline constexpr KindId system_button = 1006;
inline constexpr KindId window = 1007;
inline constexpr KindId combo_box = 1008;
inline constexpr KindId vertical_list = 1010;
}  // namespace kinds

/// One object as the file describes it.
struct Definition {
    KindId kind = 0;
    std::string name;
    int number = 0;
    Region region;
    std::string text;
    std::string bitmap;           ///< a button's picture, by name
    int value = 0;                ///< a button's
    int length = 0;               ///< the most characters that a string field takes; 0 for no limit
    std::optional<int> function;  ///< a row of the program's user-function table
    ObjectFlags flags;
    AdvancedFlags advanced_flags;
    ButtonFlags button_flags;
    std::vector<Definition> children;
};

class DataFile {
public:
    /// Reads the whole file. One that is missing or faulty holds nothing, and has an error.
    [[nodiscard]] static DataFile read(std::string_view path);
    [[nodiscard]] static DataFile parse(std::string_view text);

    /// What is wrong, and on which line; "" when nothing is.
    [[nodiscard]] const std::string& error() const { return error_; }

    /// Each gives null when the file has none of that name.
    [[nodiscard]] const Definition* find_window(std::string_view name) const;
    [[nodiscard]] const Bitmap* find_bitmap(std::string_view name) const;

private:
    std::string error_;
    std::map<std::string, Definition, std::less<>> windows_;
    std::map<std::string, Bitmap, std::less<>> bitmaps_;
};

}  // namespace mvx::kit
