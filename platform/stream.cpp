#include "platform/stream.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace mvx::platform {
namespace {

constexpr std::size_t block_size = std::size_t{64} << 10;

}  // namespace

std::string_view without_line_end(std::string_view line) {
    for (const char end : {'\n', '\r'}) {
        if (line.ends_with(end)) {
            line.remove_suffix(1);
        }
    }
    return line;
}

std::string_view Reader::read_raw_line(std::size_t limit) {
    std::size_t searched = 0;
    for (;;) {
        const std::string_view bytes = peek(searched + 1).substr(0, limit);
        const std::size_t line_feed = bytes.find('\n', searched);
        if (line_feed != std::string_view::npos) {
            return read(line_feed + 1);
        }
        if (bytes.size() == searched || bytes.size() == limit) {
            return read(bytes.size());
        }
        searched = bytes.size();
    }
}

std::optional<std::string_view> Reader::read_line() {
    const std::string_view line = read_raw_line();
    return line.empty() ? std::nullopt : std::optional(without_line_end(line));
}

void Reader::seek(std::int64_t offset) {
    failed_ = failed_ || file_->seek(offset);
    buffer_offset_ = offset;
    next_ = end_ = 0;
    ended_ = failed_;
}

void Reader::fill(std::size_t count) {
    if (ended_) {
        return;
    }
    if (next_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + next_, end_ - next_);
        buffer_offset_ += static_cast<std::int64_t>(next_);
        end_ -= next_;
        next_ = 0;
    }
    // The buffer grows with the data that is really there, not with what was asked for.
    while (end_ < count && !ended_) {
        if (end_ == buffer_.size()) {
            buffer_.resize(std::max(block_size, 2 * end_));
        }
        const std::optional<std::size_t> got = file_->read(std::span(buffer_).subspan(end_));
        failed_ = !got;
        end_ += got.value_or(0);
        ended_ = end_ < buffer_.size();
    }
}

std::error_code Writer::flush() {
    if (used_ > 0 && !error_) {
        error_ = file_->write({buffer_.data(), used_});
    }
    used_ = 0;
    return error_;
}

void Writer::make_room(std::size_t count) {
    static_cast<void>(flush());  // the failure is kept for the caller's own flush
    buffer_.resize(std::max({buffer_.size(), block_size, count}));
}

}  // namespace mvx::platform
