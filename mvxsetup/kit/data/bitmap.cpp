#include "mvxsetup/kit/data/bitmap.h"

#include <algorithm>

namespace mvx::kit {

std::optional<Bitmap> bitmap_from_rows(std::span<const std::string_view> rows) {
    if (rows.empty()) {
        return std::nullopt;
    }
    Bitmap bitmap{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
    for (const std::string_view row : rows) {
        if (row.size() != rows.front().size()) {
            return std::nullopt;
        }
        for (const char letter : row) {
            const auto* const colour = std::ranges::find(palette, letter, &Colour::letter);
            if (colour == palette.end()) {
                return std::nullopt;
            }
            bitmap.pixels.push_back(static_cast<std::uint8_t>(colour - palette.begin()));
        }
    }
    return bitmap;
}

}  // namespace mvx::kit
