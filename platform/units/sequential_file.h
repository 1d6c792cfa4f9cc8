/// The two kinds of file that a unit reads and writes in sequence. Programs use them through
/// platform/units/units.h, which tells what each operation does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/stream.h"
#include "platform/units/io_status.h"

namespace mvx::platform {

/// One position in a file, which must outlive it, shared by reading and writing.
class SequentialFile {
public:
    [[nodiscard]] IoStatus flush();

protected:
    explicit SequentialFile(File& file) : file_(&file), reader_(file), writer_(file) {}

    [[nodiscard]] std::int64_t position() const { return written_to_.value_or(reader_.position()); }
    [[nodiscard]] bool writing() const { return written_to_.has_value(); }

    /// Turns to reading, at `offset`.
    [[nodiscard]] IoStatus seek(std::int64_t offset);

    /// Turns to writing at `offset`, and drops all that the file holds from there on.
    void start_writing(std::int64_t offset);
    void put(std::string_view bytes) {
        writer_.write(bytes);
        written_to_ = position() + static_cast<std::int64_t>(bytes.size());
    }

    [[nodiscard]] IoStatus write_status() const {
        return cut_failed_ || writer_.error() ? IoStatus::write_failed : IoStatus::ok;
    }

    [[nodiscard]] File& file() { return *file_; }
    [[nodiscard]] Reader& reader() { return reader_; }

private:
    File* file_;
    Reader reader_;
    Writer writer_;
    std::optional<std::int64_t> written_to_;
    bool cut_failed_ = false;
};

class FormattedFile : public SequentialFile {
public:
    explicit FormattedFile(File& file) : SequentialFile(file) {}

    [[nodiscard]] ReadResult read_line();
    [[nodiscard]] IoStatus write(std::string_view text, std::string_view line_end);
    [[nodiscard]] IoStatus backspace();
    [[nodiscard]] IoStatus rewind();
    [[nodiscard]] IoStatus finish() { return flush(); }

private:
    /// The step back over the line just read is the common one, and costs no access to the file.
    enum class LastStep { other, read_line, stepped_back, met_end };

    void turn_to_writing();
    [[nodiscard]] std::optional<std::int64_t> start_of_line_before(std::int64_t offset);

    LastStep last_step_ = LastStep::other;
    std::string_view last_line_;  ///< with its line end, in the reader's buffer
};

class SegmentedFile : public SequentialFile {
public:
    explicit SegmentedFile(File& file) : SequentialFile(file) {}

    [[nodiscard]] ReadResult read_record();
    [[nodiscard]] IoStatus write_record(std::string_view bytes);
    [[nodiscard]] IoStatus rewind();
    /// Ends a file that was written with its end byte.
    [[nodiscard]] IoStatus finish();

private:
    [[nodiscard]] ReadResult read_segment(bool& continues);
    [[nodiscard]] ReadResult failure(IoStatus status);

    std::string long_record_;
};

}  // namespace mvx::platform
