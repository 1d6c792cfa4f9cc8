/// Small pictures of one colour index per pixel, written as rows of letters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mvx::kit {

struct Colour {
    char letter;
    std::uint32_t argb;
};

/// A pixel is an index into this table. One beyond it is transparent.
inline constexpr std::array<Colour, 14> palette{{
    {'.', 0x00000000},  // transparent
    {'k', 0xff2e3436},  // black
    {'d', 0xff6e7377},  // dark grey
    {'l', 0xffc8ccd0},  // light grey
    {'w', 0xffffffff},  // white
    {'r', 0xffc62828},  // red
    {'R', 0x70c62828},  // red, half transparent, to soften an edge
    {'g', 0xff2e8b3d},  // green
    {'G', 0x702e8b3d},  // green, half transparent
    {'b', 0xff2a6fb8},  // blue
    {'B', 0x702a6fb8},  // blue, half transparent
    {'y', 0xfff6d272},  // yellow
    {'o', 0xffb5852a},  // ochre
    {'K', 0x702e3436},  // black, half transparent
}};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< row after row

    bool operator==(const Bitmap&) const = default;
};

/// The picture that `rows` draw with the palette's letters. Nothing when there is no row, when the
/// rows differ in length, or when a letter is unknown.
[[nodiscard]] std::optional<Bitmap> bitmap_from_rows(std::span<const std::string_view> rows);

}  // namespace mvx::kit
