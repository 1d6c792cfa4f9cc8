/*
 * Loads bitmaps by name and hands out references to the stored entries.
 */
#include "mvxsetup/controls/bitmap_cache.h"

#include <algorithm>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/services/texts.h"

namespace mvx::mvxsetup {

bool BitmapEntry::load(std::string_view name) {
    // Asking again for the loaded name, in whatever case, skips the storage.
    if (compare_nocase(name, name_) == 0) {
        return true;
    }
    const kit::Bitmap empty;
    const kit::Bitmap* const bitmap = name.empty() ? &empty : kit::stored_bitmap(name);
    if (bitmap == nullptr) {
        return false;
    }
    name_ = name;
    bitmap_ = *bitmap;
    return true;
}

const BitmapEntry& BitmapCache::find_or_load(std::string_view name) {
    const auto found = std::ranges::find(entries_, name, &BitmapEntry::name);
    // A deque does not move its elements when it grows at the end, so references given out earlier
    // stay valid.
    return found != entries_.end() ? *found : entries_.emplace_back(name);
}

}  // namespace mvx::mvxsetup
