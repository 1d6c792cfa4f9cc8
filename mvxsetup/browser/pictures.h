/// The built-in pictures of the File Service window.
#pragma once

#include "mvxsetup/browser/entry_item.h"
#include "mvxsetup/kit/data/bitmap.h"

namespace mvx::mvxsetup {

[[nodiscard]] kit::Bitmap entry_picture(EntryKind kind);
[[nodiscard]] kit::Bitmap ok_picture();
[[nodiscard]] kit::Bitmap cancel_picture();

}  // namespace mvx::mvxsetup
