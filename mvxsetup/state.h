/// What the setup tool holds while it runs, in one place. `run` owns the state of a run and hands
/// each routine the parts that it needs; every test builds a fresh one.
#pragma once

#include "mvxsetup/browser/directory_service.h"
#include "mvxsetup/controls/bitmap_cache.h"
#include "mvxsetup/controls/window_stack.h"
#include "mvxsetup/services/launcher.h"
#include "mvxsetup/services/message_access.h"
#include "mvxsetup/services/string_table.h"
#include "mvxsetup/windows/dtuiwin.h"
#include "mvxsetup/windows/errsys.h"

namespace mvx::mvxsetup {

struct SetupState {
    SetupState() = default;
    SetupState(const SetupState&) = delete;
    SetupState& operator=(const SetupState&) = delete;

    StringTable strings;  ///< empty until the start-up loads it
    SetupErrorSystem errors{strings};
    WindowFiles windows;
    BitmapCache bitmaps;
    WindowStack window_stack;  ///< kept for the windows that use it; the setup window does not
    DirectoryServices directory_services;
    Starters starters;
    Formatter formatter;
};

}  // namespace mvx::mvxsetup
