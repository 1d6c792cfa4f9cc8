/*
 * Reads and writes fixed-length records, numbered from 1, through a cache in which a page of the
 * file has just one slot it can occupy. Both directions go through `page_of`, which loads a
 * missing page after storing the changed one it displaces. A write therefore stays in memory until
 * its page is displaced or `flush` runs. The first failed store is kept in `write_status_`, and
 * after it nothing more is written to the file.
 */
#include "platform/units/direct_file.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace mvx::platform {
namespace {

constexpr std::size_t max_page_size = std::size_t{16} << 10;
constexpr std::size_t page_count = 256;

// The records of a page are rounded down to a power of two, so that a shift finds the page. For
// 100-byte records 16384 / 100 gives 163, so a page holds 128 and the shift is 7. A record above
// 16 KiB has a page to itself. The length must not be 0.
int page_shift_for(std::size_t record_length) {
    return std::countr_zero(
        std::bit_floor(std::max(max_page_size / record_length, std::size_t{1})));
}

bool is_valid(std::int64_t record) {
    return record >= 1 && record <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

DirectFile::DirectFile(File& file, std::int64_t size, std::size_t record_length)
    : file_(&file),
      size_(size),
      record_length_(static_cast<std::int64_t>(record_length)),
      page_shift_(page_shift_for(record_length)),
      pages_(page_count) {}

ReadResult DirectFile::read(std::int64_t record) {
    if (!is_valid(record)) {
        return {IoStatus::bad_record};
    }
    const std::int64_t offset = (record - 1) * record_length_;
    if (offset + record_length_ > size_) {
        // In a file of 250 bytes with 100-byte records, record 3 starts at 200 and is cut off,
        // while record 4 would start at 300, past the end.
        return {offset < size_ ? IoStatus::damaged : IoStatus::end_of_file};
    }
    // This comes before the look at `write_status_`, because loading a page may store another one
    // and fail at it.
    const Page* const page = page_of(record);
    // After a failed write the file no longer holds what the program put there.
    if (write_status_ != IoStatus::ok) {
        return {write_status_};
    }
    if (page == nullptr) {
        return {IoStatus::read_failed};
    }
    return {
        IoStatus::ok,
        {page->bytes.data() + (offset - page->offset), static_cast<std::size_t>(record_length_)}};
}

ReadResult DirectFile::read_run(std::int64_t record) {
    const ReadResult first = read(record);
    if (!first.ok()) {
        return first;
    }
    // The run ends with the page or with the file's last whole record. With 128 records to a page
    // and 200 in the file, record 130 starts a run of min(256, 200) - 130 + 1 = 71 records.
    const std::int64_t last_of_page = (((record - 1) >> page_shift_) + 1) << page_shift_;
    const std::int64_t count = std::min(last_of_page, size_ / record_length_) - record + 1;
    return {IoStatus::ok, {first.bytes.data(), static_cast<std::size_t>(count * record_length_)}};
}

IoStatus DirectFile::write(std::int64_t record, std::string_view bytes) {
    if (!is_valid(record) || std::ssize(bytes) > record_length_) {
        return IoStatus::bad_record;
    }
    Page* const page = page_of(record);
    if (page == nullptr) {
        return IoStatus::read_failed;
    }
    const std::int64_t offset = (record - 1) * record_length_;
    char* const start = page->bytes.data() + (offset - page->offset);
    std::fill(std::copy(bytes.begin(), bytes.end(), start), start + record_length_, '\0');
    page->changed = true;
    size_ = std::max(size_, offset + record_length_);
    return write_status_;
}

IoStatus DirectFile::flush() {
    for (Page& page : pages_) {
        store(page);
    }
    return write_status_;
}

DirectFile::Page* DirectFile::page_of(std::int64_t record) {
    const std::int64_t number = (record - 1) >> page_shift_;
    const std::int64_t offset = (number << page_shift_) * record_length_;
    // Pages 0 and 256 share slot 0, so using one displaces the other and ends the views into it.
    Page& page = pages_[static_cast<std::size_t>(number) % page_count];
    return page.offset == offset || load(page, offset) ? &page : nullptr;
}

bool DirectFile::load(Page& page, std::int64_t offset) {
    // The old page is stored first, as the next step overwrites its bytes.
    store(page);
    page.bytes.assign(static_cast<std::size_t>(record_length_ << page_shift_), '\0');
    // A page that starts at or past the end has nothing to read and begins as zeros.
    const bool loaded = offset >= size_ || file_->read_at(offset, page.bytes);
    // After a failed read the slot must match no page, since its former bytes are gone.
    page.offset = loaded ? offset : no_page;
    return loaded;
}

void DirectFile::store(Page& page) {
    if (page.changed && write_status_ == IoStatus::ok) {
        // The last page is written only up to `size_`: three records of 100 bytes store 300 bytes,
        // not the page's 12800.
        const std::int64_t size = std::min(std::ssize(page.bytes), size_ - page.offset);
        if (file_->write_at(page.offset, {page.bytes.data(), static_cast<std::size_t>(size)})) {
            write_status_ = IoStatus::write_failed;
        }
    }
    // The mark is cleared after a failure too: the changes are given up, and `write_status_` keeps
    // the reason.
    page.changed = false;
}

}  // namespace mvx::platform
