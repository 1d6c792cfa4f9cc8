#include "core/dynamic.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/malloc.h"
#include "core/mvxerr.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

constexpr std::int32_t granule = 4;

bool grow(DynamicStorage& storage) {
    const std::size_t wanted = static_cast<std::size_t>(storage.capacity) + storage.increment;
    void* const data = Wreallocp(storage.data, wanted);
    if (data == nullptr) {
        error_hook(platform::concat("Dynamic storage: no more memory, could not expand from ",
                                    storage.capacity, " to ", wanted, " bytes\n"));
        return false;
    }
    storage.data = static_cast<char*>(data);
    storage.capacity += storage.increment;
    return true;
}

}  // namespace

DynamicStoragePtr dynamic_create(std::int32_t step) {
    step = std::max(step, 1);  // a step of nothing would never reach any size
    void* const descriptor = Wmallocp(sizeof(DynamicStorage));
    if (descriptor == nullptr) {
        return nullptr;
    }
    void* const data = Wmallocp(step);
    if (data == nullptr) {
        static_cast<void>(Wfree(descriptor));  // a bad block is a fatal report of its own
        error_hook("Dynamic storage: no more memory\n");
        return nullptr;
    }
    return DynamicStoragePtr(new (descriptor)
                                 DynamicStorage{static_cast<char*>(data), 0, step, step});
}

void dynamic_free(DynamicStorage* storage) {
    // A bad block is a fatal report of its own.
    static_cast<void>(Wfree(storage->data));
    static_cast<void>(Wfree(storage));
}

Offset dynamic_reserve(DynamicStorage& storage, std::size_t size) {
    const std::size_t granules = size / granule + (size % granule != 0 ? 1 : 0);
    while (granules > static_cast<std::size_t>((storage.capacity - storage.used) / granule)) {
        if (!grow(storage)) {
            return no_offset;
        }
    }
    return std::exchange(storage.used, storage.used + static_cast<Offset>(granules) * granule);
}

void dynamic_shrink(DynamicStorage& storage) {
    if (void* const data = Wreallocp(storage.data, storage.used)) {
        storage.data = static_cast<char*>(data);
        storage.capacity = storage.used;
    }
}

char* dynamic_address(const DynamicStorage& storage, Offset offset) {
    if (offset >= storage.used) {
        error_hook("Dynamic storage: trying to access unallocated memory\n");
        return nullptr;
    }
    return offset < 0 ? nullptr : storage.data + offset;
}

Offset dynamic_add_string(DynamicStorage& storage, std::string_view text) {
    const std::string copy(text);  // `text` may lie in the storage, which is about to move
    const Offset offset = dynamic_reserve(storage, copy.size() + 1);
    if (offset != no_offset) {
        std::copy_n(copy.c_str(), copy.size() + 1, storage.data + offset);
    }
    return offset;
}

}  // namespace mvx::core
