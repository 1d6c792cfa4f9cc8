/*
 * Reads and writes a file in sequence, either as lines or as binary records cut into framed
 * segments. The position belongs to the reader until the first write; from then on put() counts
 * it, until a seek flushes and hands it back to the reader. Nothing lies ahead of the position
 * while writing, so a read then gives the end of the file. The line side also remembers its last
 * step, so that stepping back over the line just read only hands out the same view again.
 */
#include "platform/units/sequential_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace mvx::platform {
namespace {

// The framing of a segmented file.
constexpr char first_byte = 75;
// The length byte stands both before and after the data: 0 to 128 is the size of a record's last
// segment, 129 marks a full segment that another follows.
constexpr std::size_t segment_size = 128;
constexpr std::size_t continued_code = 129;
constexpr std::size_t end_code = 130;

}  // namespace

IoStatus SequentialFile::flush() {
    static_cast<void>(writer_.flush());  // the writer keeps its failure
    return write_status();
}

IoStatus SequentialFile::seek(std::int64_t offset) {
    // Buffered bytes must reach the file before the reader looks at it; if they do not, the mode
    // and the position stay as they were.
    if (const IoStatus status = flush(); status != IoStatus::ok) {
        return status;
    }
    // A pipe cannot seek, but a rewind before its first read has nothing to do.
    if (writing() || offset != reader_.position()) {
        reader_.seek(offset);
    }
    written_to_.reset();
    return reader_.failed() ? IoStatus::read_failed : IoStatus::ok;
}

void SequentialFile::start_writing(std::int64_t offset) {
    // Devices and pipes have no size, and nothing to drop.
    const std::optional<std::int64_t> size = file_->size();
    if (!size || (*size > 0 && (file_->truncate(offset) || file_->seek(offset)))) {
        cut_failed_ = true;
    }
    written_to_ = offset;
}

ReadResult FormattedFile::read_line() {
    if (last_step_ != LastStep::stepped_back) {
        last_line_ = writing() ? std::string_view{} : reader().read_raw_line();
    }
    if (reader().failed()) {
        last_step_ = LastStep::other;
        return {IoStatus::read_failed};
    }
    if (last_line_.empty()) {
        last_step_ = LastStep::met_end;
        return {IoStatus::end_of_file};
    }
    last_step_ = LastStep::read_line;
    return {IoStatus::ok, without_line_end(last_line_)};
}

IoStatus FormattedFile::write(std::string_view text, std::string_view line_end) {
    // The turn needs the last step to find its offset, so it comes before the reset below.
    if (!writing()) {
        turn_to_writing();
    }
    last_step_ = LastStep::other;
    put(text);
    put(line_end);
    return write_status();
}

void FormattedFile::turn_to_writing() {
    // The reader stands behind a line that was stepped back over: at 12 after a line of 5 bytes,
    // writing starts at 7 and replaces that line.
    const std::size_t unread = last_step_ == LastStep::stepped_back ? last_line_.size() : 0;
    const std::int64_t offset = position() - static_cast<std::int64_t>(unread);
    start_writing(offset);

    // A last line that lacks its line end must not run into the new one.
    char before = '\n';
    if (offset > 0 && file().read_at(offset - 1, {&before, 1}) && before != '\n') {
        put(crlf);
    }
}

IoStatus FormattedFile::backspace() {
    const LastStep step = std::exchange(last_step_, LastStep::other);
    // Only the end was stepped over. The step is cleared by now, so a second call moves over the
    // last line itself.
    if (step == LastStep::met_end) {
        return IoStatus::ok;
    }
    if (step == LastStep::read_line) {
        last_step_ = LastStep::stepped_back;
        return IoStatus::ok;
    }
    // The search below reads the file and not the writer's buffer, so what was written must be
    // there first.
    if (const IoStatus status = flush(); status != IoStatus::ok) {
        return status;
    }
    const std::size_t unread = step == LastStep::stepped_back ? last_line_.size() : 0;
    const std::optional<std::int64_t> start =
        start_of_line_before(position() - static_cast<std::int64_t>(unread));
    return start ? seek(*start) : IoStatus::read_failed;
}

// Searches backwards in blocks for the line feed that ends the line before. With "ab", LF, "cd",
// LF and offset 6 it looks at the first 5 bytes, finds the line feed at 2 and gives 3. Without one
// the line starts at 0.
std::optional<std::int64_t> FormattedFile::start_of_line_before(std::int64_t offset) {
    std::array<char, 512> block{};
    // The byte just before `offset` is that line's own end.
    for (std::int64_t end = offset - 1; end > 0;) {
        const std::int64_t start = std::max(end - std::ssize(block), std::int64_t{0});
        const auto size = static_cast<std::size_t>(end - start);
        if (file().read_at(start, std::span(block).first(size)) != size) {
            return std::nullopt;
        }
        const std::size_t line_feed = std::string_view(block.data(), size).rfind('\n');
        if (line_feed != std::string_view::npos) {
            return start + static_cast<std::int64_t>(line_feed) + 1;
        }
        end = start;
    }
    return 0;
}

IoStatus FormattedFile::rewind() {
    last_step_ = LastStep::other;
    return seek(0);
}

ReadResult SegmentedFile::read_record() {
    if (writing()) {
        return {IoStatus::end_of_file};
    }
    if (position() == 0 && !reader().peek().empty()) {
        if (reader().peek().front() != first_byte) {
            return {IoStatus::damaged};
        }
        reader().skip(1);
    }
    bool continues = false;
    ReadResult segment = read_segment(continues);
    if (!continues) {
        return segment;
    }
    long_record_ = segment.bytes;
    while (continues) {
        // The end of the file inside a record is damage too, so a failure here replaces the
        // segment's own status, unless the reader itself failed.
        segment = read_segment(continues);
        if (!segment.ok()) {
            return failure(IoStatus::damaged);
        }
        long_record_ += segment.bytes;
    }
    return {IoStatus::ok, long_record_};
}

ReadResult SegmentedFile::read_segment(bool& continues) {
    continues = false;
    const std::string_view bytes = reader().peek(segment_size + 2);
    const std::size_t code = bytes.empty() ? end_code : static_cast<unsigned char>(bytes.front());
    if (code == end_code) {
        // The end byte is not skipped: a further read meets it again, and a write starts on it and
        // drops it.
        return failure(IoStatus::end_of_file);
    }
    const std::size_t size = std::min(code, segment_size);
    if (code > end_code || bytes.size() < size + 2 || bytes[size + 1] != bytes.front()) {
        return failure(IoStatus::damaged);
    }
    reader().skip(size + 2);
    continues = code == continued_code;
    return {IoStatus::ok, bytes.substr(1, size)};
}

ReadResult SegmentedFile::failure(IoStatus status) {
    return {reader().failed() ? IoStatus::read_failed : status};
}

IoStatus SegmentedFile::write_record(std::string_view bytes) {
    if (!writing()) {
        start_writing(position());
    }
    if (position() == 0) {
        put({&first_byte, 1});
    }
    // The body runs at least once, so an empty record still gets its two length bytes. 300 bytes
    // become segments of 128, 128 and 44 with the codes 129, 129 and 44; 128 bytes make one
    // segment with the code 128.
    do {
        const std::string_view data = bytes.substr(0, segment_size);
        bytes.remove_prefix(data.size());
        const auto code = static_cast<char>(bytes.empty() ? data.size() : continued_code);
        put({&code, 1});
        put(data);
        put({&code, 1});
    } while (!bytes.empty());
    return write_status();
}

IoStatus SegmentedFile::rewind() {
    const IoStatus status = finish();
    return status == IoStatus::ok ? seek(0) : status;
}

IoStatus SegmentedFile::finish() {
    if (writing()) {
        constexpr auto code = static_cast<char>(end_code);
        put({&code, 1});
    }
    return flush();
}

}  // namespace mvx::platform
