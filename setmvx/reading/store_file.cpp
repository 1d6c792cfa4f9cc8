/*
 * Keeps the records of the store in a file and settles what becomes of that file. A new store
 * begins as an unfinished file owned by a TemporaryName; keep ends that ownership and reopens the
 * file for reading, while close deletes what was not kept. The state in content_ links these
 * calls, and also tells the first write whether it must replace an earlier store. Reads fill the
 * caller's records directly or go through page_of, which holds pages in memory.
 */
#include "setmvx/reading/store_file.h"

#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/filesystem.h"
#include "platform/text.h"
#include "records/numeric/fatal.h"

namespace mvx::setmvx {
namespace {

// Pages are small, because a reference may lead anywhere for the sake of a few records.
constexpr Position records_per_page = 1024;
constexpr std::size_t cached_pages = 256;

// Widened before the product, which outgrows 32 bits at the highest positions: record 1 is at byte
// 0, record 1025 at byte 5120, and record 2000000000 close to byte 10000000000.
std::int64_t offset_of(Position position) {
    return (std::int64_t{position} - 1) * static_cast<std::int64_t>(sizeof(Record));
}

void check(std::error_code error, std::string_view routine, std::string_view name) {
    if (error) {
        records::errfat(routine, platform::concat("Fichier ", name, " : ", error.message()));
    }
}

}  // namespace

void erreio(std::string_view routine, int status, Position position) {
    records::errfat(routine, "I/O Erreur % at record %", {status, position});
}

void StoreFile::begin(std::string_view routine) {
    check(unfinished_.create(file_, name_, platform::OpenMode::create_new), routine, name_);
    content_ = Content::unfinished;
}

void StoreFile::create(std::string_view name) {
    name_ = name;
    if (!platform::exists(name_)) {
        begin("ouvsto");
        return;
    }
    check(file_.open(name_, platform::OpenMode::open_or_create), "ouvsto", name_);
    content_ = Content::earlier_store;
}

void StoreFile::open(std::string_view name) {
    name_ = name;
    check(file_.open(name_, platform::OpenMode::read), "ouvsto", name_);
}

void StoreFile::keep() {
    // Only the close tells that all was written, and pass 3 has still to read the file.
    check(file_.close(), "savsto", name_);
    if (content_ == Content::unfinished) {
        check(unfinished_.keep_as(name_), "savsto", name_);  // as it is, and owned no more
    }
    content_ = Content::kept;
    check(file_.open(name_, platform::OpenMode::read), "savsto", name_);
}

void StoreFile::close() {
    check(file_.close(), "scferm", name_);
    // The exchange lets a second close delete nothing. An earlier store that create opened and no
    // write replaced counts as not kept too.
    if (std::exchange(content_, Content::kept) != Content::kept) {
        check(platform::remove_file(name_), "scferm", name_);
    }
    unfinished_ = platform::TemporaryName();
}

void StoreFile::write(Position first, std::span<const Record> records) {
    if (content_ == Content::earlier_store) {
        // Made anew, to be owned as a new one is.
        check(file_.close(), "putrec", name_);
        check(platform::remove_file(name_), "putrec", name_);
        begin("putrec");
    }
    const std::string_view bytes(reinterpret_cast<const char*>(records.data()),
                                 records.size_bytes());
    if (const std::error_code error = file_.write_at(offset_of(first), bytes)) {
        erreio("putrec", error.value(), first);
    }
}

std::size_t StoreFile::read(Position first, std::span<Record> records) {
    const std::span<char> bytes(reinterpret_cast<char*>(records.data()), records.size_bytes());
    const std::optional<std::size_t> count = file_.read_at(offset_of(first), bytes);
    if (!count) {
        erreio("getrec", EIO, first);
    }
    // The end of the file shows as a smaller count, possibly 0. The division drops a record that
    // is cut short: 12 bytes give 2 records.
    return *count / sizeof(Record);
}

const StoreFile::Page& StoreFile::page_of(Position position) {
    pages_.resize(cached_pages);
    const Position number = (position - 1) / records_per_page;
    const Position first = number * records_per_page + 1;
    // Pages 256 apart share a slot: position 1025 is in page 1 and slot 1, which page 257 would
    // take over. An unused slot has 0 as its first position, which no page has, so it is always
    // filled.
    Page& page = pages_[number % cached_pages];
    if (page.first != first) {
        // Back to full size, since the slot may hold a short last page; the second resize keeps
        // only what was read. A write does not refresh a page at hand, so records must be written
        // before their page is asked for.
        page.records.resize(records_per_page);
        page.records.resize(read(first, page.records));
        page.first = first;
    }
    return page;
}

}  // namespace mvx::setmvx
