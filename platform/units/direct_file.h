/// A direct-access file behind a cache of pages. Programs use it through platform/units/units.h,
/// which tells what each operation does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "platform/units/io_status.h"

namespace mvx::platform {

/// Keeps at most 4 MiB of a file, which must outlive it, in memory.
class DirectFile {
public:
    /// `size` is what the file holds now, in bytes.
    DirectFile(File& file, std::int64_t size, std::size_t record_length);

    [[nodiscard]] ReadResult read(std::int64_t record);
    [[nodiscard]] ReadResult read_run(std::int64_t record);
    [[nodiscard]] IoStatus write(std::int64_t record, std::string_view bytes);
    [[nodiscard]] IoStatus flush();
    [[nodiscard]] IoStatus rewind() { return write_status_; }
    [[nodiscard]] IoStatus finish() { return flush(); }

private:
    static constexpr std::int64_t no_page = -1;

    /// A whole number of records.
    struct Page {
        std::int64_t offset = no_page;
        bool changed = false;
        std::vector<char> bytes;
    };

    /// The page that holds `record`; null when it cannot be read.
    [[nodiscard]] Page* page_of(std::int64_t record);
    [[nodiscard]] bool load(Page& page, std::int64_t offset);
    void store(Page& page);

    File* file_;
    std::int64_t size_;  ///< with what the pages have added
    std::int64_t record_length_;
    int page_shift_;  ///< a page holds 2 to this power of records
    std::vector<Page> pages_;
    IoStatus write_status_ = IoStatus::ok;
};

}  // namespace mvx::platform
