/// The bitmaps of the kit's data file, each read once and shared by the buttons that show it.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "mvxsetup/kit/data/bitmap.h"
#include "mvxsetup/kit/event.h"

namespace mvx::mvxsetup {

class BitmapEntry {
public:
    /// An entry that cannot be loaded is empty, and has no name.
    explicit BitmapEntry(std::string_view name) { load(name); }

    /// Reads a bitmap from the image storage; "" empties the entry. False, with the entry as it
    /// was, when there is no such bitmap.
    bool load(std::string_view name);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int width() const { return bitmap_.width; }
    [[nodiscard]] int height() const { return bitmap_.height; }
    [[nodiscard]] kit::Pixels pixels() const { return bitmap_.pixels; }

private:
    std::string name_;
    kit::Bitmap bitmap_;
};

class BitmapCache {
public:
    /// The entry lasts as long as the cache.
    [[nodiscard]] const BitmapEntry& find_or_load(std::string_view name);

private:
    std::deque<BitmapEntry> entries_;
};

}  // namespace mvx::mvxsetup
