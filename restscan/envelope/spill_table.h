/// Tables that go on in a scratch file when they outgrow their room in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/units/record_bytes.h"
#include "restscan/job/files.h"

namespace mvx::restscan {

/// The `count` entries of a table from `first` on, or as many as are left.
template <typename Entry>
[[nodiscard]] std::span<Entry> run_from(std::span<Entry> table, std::size_t first,
                                        std::size_t count) {
    return table.subspan(first, std::min(count, table.size() - first));
}

/// Replaces the scratch files by empty ones, and opens them.
void open_scratch_files();
void close_scratch_files();

/// Entries are numbered in the order of their coming. Entry n, from `first_spilled` on, is record n
/// of the scratch file, which must be open by then. A failure of the file is a run-time error.
template <typename Entry>
class SpillTable {
public:
    SpillTable(const files::ScratchFile& file, std::size_t first_spilled)
        : unit_(file.unit), first_spilled_(first_spilled) {}

    /// Empties the table. Its next entry takes the number `first`.
    void clear(std::size_t first = 1) {
        memory_.clear();
        room_ = first_spilled_ - first;
        spilled_ = 0;
    }

    void append(const Entry& entry) {
        if (memory_.size() < room_) {
            memory_.push_back(entry);
        } else {
            spill(entry);
        }
    }

    [[nodiscard]] std::size_t size() const { return memory_.size() + spilled_; }
    [[nodiscard]] bool has_spilled() const { return spilled_ > 0; }
    [[nodiscard]] std::span<Entry> in_memory() { return memory_; }
    [[nodiscard]] std::span<const Entry> in_memory() const { return memory_; }

    template <typename Visit>
    void for_each_spilled(Visit visit) const {
        for (std::size_t i = 0; i < spilled_; ++i) {
            const platform::ReadResult record = platform::read_direct(unit_, record_number(i));
            platform::require(unit_, record.status);
            Entry entry;
            // Each record is as long as the table wrote it.
            static_cast<void>(platform::unpack_record(record.bytes, entry));
            visit(entry);
        }
    }

    template <typename Visit>
    void for_each(Visit visit) const {
        for (const Entry& entry : memory_) {
            visit(entry);
        }
        for_each_spilled(visit);
    }

private:
    [[nodiscard]] std::int64_t record_number(std::size_t spilled_index) const {
        return static_cast<std::int64_t>(first_spilled_ + spilled_index);
    }

    void spill(Entry entry) {
        platform::require(unit_, platform::write_direct(unit_, record_number(spilled_++),
                                                        platform::record_bytes(entry)));
    }

    platform::Unit unit_;
    std::size_t first_spilled_;
    std::size_t room_ = first_spilled_ - 1;
    std::size_t spilled_ = 0;
    std::vector<Entry> memory_;
};

}  // namespace mvx::restscan
