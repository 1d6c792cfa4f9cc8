/// A SET file as pass 1 leaves it for pass 3.
#pragma once

#include "setmvx/reading/block_index.h"
#include "setmvx/reading/record_store.h"

namespace mvx::setmvx {

struct SetModel {
    explicit SetModel(Position capacity = RecordStore::default_capacity) : store(capacity) {}

    RecordStore store;
    BlockIndex blocks;
};

}  // namespace mvx::setmvx
