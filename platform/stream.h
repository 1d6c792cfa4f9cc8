/// Reading and writing a `File` in large blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/file.h"

namespace mvx::platform {

inline constexpr std::string_view crlf = "\r\n";

/// `line` without the LF or CR LF that ends it.
[[nodiscard]] std::string_view without_line_end(std::string_view line);

/// Reads a file, which must outlive it, from its start. A view that it hands out lasts until the
/// next call. A failed read ends the data as the end of the file does; `failed` tells them apart.
class Reader {
public:
    explicit Reader(File& file) : file_(&file) {}

    /// All the bytes at hand, not consumed: at least `count` of them, unless the data ends first.
    [[nodiscard]] std::string_view peek(std::size_t count = 1) {
        if (end_ - next_ < count) {
            fill(count);
        }
        return {buffer_.data() + next_, end_ - next_};
    }
    /// Consumes `count` of the bytes that `peek` showed.
    void skip(std::size_t count) { next_ += count; }

    /// The next `count` bytes; fewer when the data ends first.
    [[nodiscard]] std::string_view read(std::size_t count) {
        const std::string_view bytes = peek(count).substr(0, count);
        skip(bytes.size());
        return bytes;
    }

    /// The next line with its line end, or its first `limit` bytes. Empty at the end of the data.
    [[nodiscard]] std::string_view read_raw_line(std::size_t limit = std::string_view::npos);

    /// The next line, of any length, without its LF or CR LF. Nothing at the end of the data.
    [[nodiscard]] std::optional<std::string_view> read_line();

    /// The offset of the next byte.
    [[nodiscard]] std::int64_t position() const {
        return buffer_offset_ + static_cast<std::int64_t>(next_);
    }
    /// Goes on from `offset`, and forgets what was read ahead.
    void seek(std::int64_t offset);

    [[nodiscard]] bool failed() const { return failed_; }

private:
    void fill(std::size_t count);

    File* file_;
    std::vector<char> buffer_;
    std::int64_t buffer_offset_ = 0;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

/// Writes to a file, which must outlive it, at the file's position. After the first failure
/// nothing more is written, and `flush` reports it. What was never flushed is dropped.
class Writer {
public:
    explicit Writer(File& file) : file_(&file) {}

    void write(std::string_view bytes) {
        char* const room = reserve(bytes.size());
        commit(room + bytes.copy(room, bytes.size()));
    }

    /// Room for `count` bytes, to format into in place. `commit` takes the end of what was used.
    [[nodiscard]] char* reserve(std::size_t count) {
        if (buffer_.size() - used_ < count) {
            make_room(count);
        }
        return buffer_.data() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    /// Hands the file what is buffered. Returns the first failure of this writer, if any.
    [[nodiscard]] std::error_code flush();
    [[nodiscard]] std::error_code error() const { return error_; }

private:
    void make_room(std::size_t count);

    File* file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::error_code error_;
};

}  // namespace mvx::platform
