/// A SET text taken through pass 1, for the tests of what reads the store.
#pragma once

#include <string_view>

#include "setmvx/reading/set_model.h"
#include "tests/support/scratch.h"

namespace mvx::test {

/// The store is at its first record. Nothing is printed, unless the text is refused.
struct LoadedSet : private ScratchDirectory, setmvx::SetModel {
    explicit LoadedSet(std::string_view text,
                       setmvx::Position capacity = setmvx::RecordStore::default_capacity);
};

}  // namespace mvx::test
