// The input is zdsetup.dat. What the reader accepts must be safe to lay out and to draw.

#include <algorithm>

#include "fuzz/harness.h"
#include "mvxsetup/kit/data/data_file.h"
#include "platform/text.h"

namespace mvx::fuzz {
namespace {

// Checks a definition and, by recursion, all those below it, against the same limits at every
// depth. The kind is tested only for children, so a window may stand at the root and nowhere else.
void check(const kit::Definition& object) {
    constexpr int max_tenths = 10000;
    const kit::Region& region = object.region;
    for (const int measure : {region.left, region.top, region.width, region.height}) {
        require(measure >= 0 && measure <= max_tenths);
    }
    for (const kit::Definition& child : object.children) {
        require(child.kind != kit::kinds::window);
        check(child);
    }
}

void check(const kit::Bitmap& bitmap) {
    require(bitmap.width > 0 && bitmap.width * bitmap.height == std::ssize(bitmap.pixels));
    // Pixels are indices into the palette, so the largest one decides for all.
    require(std::ranges::max(bitmap.pixels) < kit::palette.size());
}

}  // namespace

// Takes the words of the input as names to look up, because the names that it defines stand in it.
// A file with an error must yield no object.
void run_one(const test::Installation& /*home*/, std::string_view input) {
    const kit::DataFile file = kit::DataFile::parse(input);
    for (const std::string_view word : platform::split(input, " \r\n")) {
        if (const kit::Definition* const window = file.find_window(word)) {
            require(file.error().empty());
            check(*window);
        }
        if (const kit::Bitmap* const bitmap = file.find_bitmap(word)) {
            require(file.error().empty());
            check(*bitmap);
        }
    }
}

}  // namespace mvx::fuzz
