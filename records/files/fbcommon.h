/// Record files by unit number: the table of units, and closing.
///
/// A record file is a header and a chain of records that each name the types of their own items;
/// docs/formats/record-files.md shows the bytes. A failure is returned, and also stays in the
/// unit's `status`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"
#include "records/files/items.h"
#include "records/status.h"

namespace mvx::records {

enum class FbMode : std::int8_t { read = 1, create = 2, update = 3 };

inline constexpr std::int32_t file_header_size = 160;

/// The start of every record file, as a new one has it.
struct FbHeader {
    std::array<char, 4> magic{'M', 'L', 'V', 'X'};
    std::int32_t unused_before = -1;
    std::int32_t last_record = file_header_size;  ///< an offset, as is the next
    std::int32_t first_record = file_header_size;
    std::int32_t record_count = 0;
    std::int32_t unused_after = 0;
    std::array<char, 128> text{};
    std::array<std::uint8_t, 2> rewritten{1, 1};
    std::uint8_t variable_length = 1;
    std::uint8_t self_describing = 1;
    std::uint8_t closed_at_exit = 0;
    std::array<std::uint8_t, 3> reserved{};
};
static_assert(sizeof(FbHeader) == file_header_size);

/// Two lengths of 16 bits lead each record: that of its body, and that of the body before.
inline constexpr std::int32_t record_header_size = 4;

struct RecordPlace {
    std::int32_t offset = 0;
    std::int16_t length = 0;  ///< of the body

    [[nodiscard]] std::int32_t body() const { return offset + record_header_size; }
    [[nodiscard]] std::int32_t end() const { return body() + length; }
};

/// Where the records lie, as far as the file is sound.
struct RecordIndex {
    std::vector<RecordPlace> places;
    Status failure = Status::ok;  ///< why the walk ended before the header's count
};

/// The record read last, and how far the item getters have come in it.
struct CurrentRecord {
    RecordDescriptor types;
    std::string data;
    std::size_t next_type = 0;
    std::size_t cursor = 0;
    Item item;  ///< the item in progress; its count is that of the values left

    void rewind() {
        next_type = 0;
        cursor = 0;
        item = {};
    }
};

struct FbDescriptor {
    FbMode mode = FbMode::read;
    Status status = Status::ok;  ///< the last failure since the open
    platform::File file;
    std::string name;
    FbHeader header;  ///< in native byte order
    ByteOrder order = ByteOrder::native;
    std::int32_t position = file_header_size;
    int record_number = 0;
    std::optional<RecordIndex> index;  ///< made by one walk, when first needed
    CurrentRecord record;
    bool pending = false;  ///< `fbwnxt` has started a record
    /// Other processes use the file as well. Its header is then written by every append and never
    /// by the close, when it might be out of date.
    bool shared = false;

    [[nodiscard]] bool is_open() const { return file.is_open(); }

    /// Returns `outcome`, and remembers it when it is a failure.
    Status note(Status outcome) {
        status = first_failure(outcome, status);
        return outcome;
    }
};

/// The descriptor of any positive unit, open or not. It lasts until `fb_close_all`.
[[nodiscard]] FbDescriptor* fb_descriptor(int unit);

/// The descriptor of an open unit, which becomes the current one.
[[nodiscard]] Result<FbDescriptor*> fb_select(int unit);

/// The descriptor that the item getters work on; null before the first open.
[[nodiscard]] FbDescriptor* fb_current();

/// A unit that is not open. Nothing is reserved.
[[nodiscard]] Result<int> fb_free_unit();
[[nodiscard]] Result<int> fbfree();

/// Writes a pending record and the header, and closes the file. The unit stays open only when the
/// pending record cannot be written.
[[nodiscard]] Status fb_close(int unit);
[[nodiscard]] Status fbclos(int unit);

/// Closes every unit, marking the header of each file that was open for writing, and frees the
/// table. Returns the first failure.
[[nodiscard]] Status fb_close_all();

/// `fb_close_all`, checked with `check_close_at_exit`. It runs at the end of the program.
void fb_exit_handler();

/// For exit handlers, which have no caller to tell: prints a failure and makes the program fail.
void check_close_at_exit(Status status);

/// Ends the program with status 1.
[[noreturn]] void fb_abort();

}  // namespace mvx::records
