/// The store file <base>.sif: record n of the store at byte 5 (n - 1). Every failure is fatal.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "platform/temporary_name.h"
#include "setmvx/reading/record.h"

namespace mvx::setmvx {

/// The fatal report of a failed access to the record at `position`.
[[noreturn]] void erreio(std::string_view routine, int status, Position position);

/// The status that `erreio` shows for a read beyond the last record.
inline constexpr int end_of_store_status = -1;

class StoreFile {
public:
    /// Consecutive records of the file.
    struct Page {
        Position first = 0;
        std::vector<Record> records;
    };

    /// A file that was begun and not kept is deleted when the store goes, and also when a signal
    /// ends the program: half a store is of no use to a later run.
    StoreFile() = default;
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Opens the file for a new store, which `close` deletes unless `keep` is called. The store of
    /// an earlier run stays whole until the first write.
    void create(std::string_view name);
    /// Opens the file of an earlier run, which is never changed.
    void open(std::string_view name);
    /// Ends the writing, and lets the file outlast the run.
    void keep();
    void close();

    void write(Position first, std::span<const Record> records);
    /// Fills `records`, or fewer of them at the end of the file. Returns the count.
    std::size_t read(Position first, std::span<Record> records);

    /// The page that holds `position`, unless the file ends before. It lasts until the next call.
    [[nodiscard]] const Page& page_of(Position position);

private:
    enum class Content { earlier_store, unfinished, kept };

    /// Creates the file, which must not be there.
    void begin(std::string_view routine);

    platform::File file_;
    platform::TemporaryName unfinished_;  ///< owns the file while it is unfinished
    std::string name_;
    Content content_ = Content::kept;
    std::vector<Page> pages_;
};

}  // namespace mvx::setmvx
