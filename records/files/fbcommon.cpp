/*
 * Hands out the descriptors of numbered record files and closes them, one by one or all at exit.
 * Descriptors live in linked chunks of 16 that are made on demand, so a high number needs no large
 * table, and a descriptor keeps its address until fb_close_all empties the table. Closing flushes
 * the pending record, writes the header unless the file is shared or only read, and leaves the
 * descriptor in its chunk for the next use.
 */
#include "records/files/fbcommon.h"

#include <forward_list>
#include <new>

#include "platform/console.h"
#include "platform/program.h"
#include "platform/text.h"
#include "records/files/fbopens.h"
#include "records/files/fbwrite.h"

namespace mvx::records {
namespace {

constexpr int chunk_size = 16;

/// The units from `base` + 1 on.
struct FbChunk {
    int base = 0;
    std::array<FbDescriptor, chunk_size> descriptors;
};

struct UnitTable {
    std::forward_list<FbChunk> chunks;  ///< the newest first
    FbDescriptor* current = nullptr;
};

UnitTable& table() {
    static UnitTable instance;
    return instance;
}

FbChunk* find_chunk(int base) {
    for (FbChunk& chunk : table().chunks) {
        if (chunk.base == base) {
            return &chunk;
        }
    }
    return nullptr;
}

FbChunk* add_chunk(int base) {
    try {
        // True for the first chunk, and again for the first one after fb_close_all emptied the
        // list.
        if (table().chunks.empty()) {
            platform::at_exit(fb_exit_handler);
        }
        FbChunk& chunk = table().chunks.emplace_front();
        chunk.base = base;
        return &chunk;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The descriptor comes back even when it is not open, so a caller must look at the status and not
// at the pointer alone.
Result<FbDescriptor*> open_descriptor(int unit) {
    FbDescriptor* const descriptor = fb_descriptor(unit);
    if (descriptor == nullptr) {
        return {Status::no_unit};
    }
    return {descriptor->is_open() ? Status::ok : descriptor->note(Status::not_open), descriptor};
}

Status close(FbDescriptor& descriptor) {
    Status status = fb_flush_record(descriptor);
    if (status != Status::ok) {
        // The file is not closed in this case, and its header is not written.
        return status;
    }
    if (descriptor.mode != FbMode::read && !descriptor.shared) {
        status = fb_write_header(descriptor);
    }
    // The file is closed even if the header failed; a failed close then takes the place of that
    // status.
    if (descriptor.file.close()) {
        status = Status::write_error;
    }
    descriptor.index.reset();
    descriptor.record = {};
    return descriptor.note(status);
}

}  // namespace

FbDescriptor* fb_descriptor(int unit) {
    if (unit <= 0) {
        return nullptr;
    }
    // Unit 17 gives slot 0 and base 16, unit 40 gives slot 7 and base 32.
    const int slot = (unit - 1) % chunk_size;
    const int base = unit - 1 - slot;
    FbChunk* chunk = find_chunk(base);
    if (chunk == nullptr) {
        chunk = add_chunk(base);
    }
    return chunk != nullptr ? &chunk->descriptors[slot] : nullptr;
}

Result<FbDescriptor*> fb_select(int unit) {
    const Result<FbDescriptor*> selected = open_descriptor(unit);
    // A closed unit is selected too, with `not_open` as the status; only a missing descriptor
    // leaves the old selection.
    if (selected.value != nullptr) {
        table().current = selected.value;
    }
    return selected;
}

FbDescriptor* fb_current() { return table().current; }

Result<int> fb_free_unit() {
    // The newest chunk comes first, so the number need not be the lowest. Nothing is reserved:
    // until the unit is opened, a second call may give it again.
    for (const FbChunk& chunk : table().chunks) {
        for (int slot = 0; slot < chunk_size; ++slot) {
            if (!chunk.descriptors[slot].is_open()) {
                return {Status::ok, chunk.base + slot + 1};
            }
        }
    }
    int base = table().chunks.empty() ? 0 : chunk_size;
    // With full chunks at 0 and 16 this stops at 32, and the answer is unit 33.
    while (find_chunk(base) != nullptr) {
        base += chunk_size;
    }
    if (add_chunk(base) == nullptr) {
        return {Status::no_memory};
    }
    return {Status::ok, base + 1};
}

Result<int> fbfree() { return fb_free_unit(); }

Status fb_close(int unit) {
    const Result<FbDescriptor*> opened = open_descriptor(unit);
    return opened.ok() ? close(*opened.value) : opened.status;
}

Status fbclos(int unit) { return fb_close(unit); }

Status fb_close_all() {
    Status status = Status::ok;
    for (FbChunk& chunk : table().chunks) {
        for (FbDescriptor& descriptor : chunk.descriptors) {
            if (descriptor.is_open()) {
                // Set before close() writes the header, so that the mark gets into it.
                descriptor.header.closed_at_exit = 1;
                // Flushed apart, so that a pending record that fails does not cost the header.
                status = first_failure(status, fb_flush_record(descriptor));
                status = first_failure(status, close(descriptor));
            }
        }
    }
    // Destroys the descriptors, also one whose close failed, so pointers from fb_descriptor end
    // here and no unit is current.
    table() = {};
    return status;
}

void fb_exit_handler() { check_close_at_exit(fb_close_all()); }

void check_close_at_exit(Status status) {
    if (status != Status::ok) {
        platform::console_write_error(
            platform::concat("A record file could not be completed (status ", code(status), ")\n"));
        fb_abort();
    }
}

void fb_abort() { platform::exit_program(platform::exit_failure); }

}  // namespace mvx::records
