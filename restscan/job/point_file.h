/// Path, section and rest files: segmented files of a header record, then a record for each point.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "restscan/job/files.h"
#include "restscan/job/point.h"

namespace mvx::restscan {

struct PointFileHeader {
    std::int32_t word = 0;  ///< passed on from a section file to its rest file
    std::int32_t direction = 0;
};

/// A file that is damaged ends the run with its name, so that a part never passes for the whole.
class PointReader {
public:
    /// Opens the file and reads its header.
    explicit PointReader(const files::JobFile& file);
    PointReader(const PointReader&) = delete;
    PointReader& operator=(const PointReader&) = delete;
    ~PointReader();

    /// Nothing when the file is missing or holds no record.
    [[nodiscard]] const std::optional<PointFileHeader>& header() const { return header_; }

    /// The next point, all of it finite, until the next call. Null at the end.
    [[nodiscard]] const Point* next();

    [[noreturn]] void fail_as_damaged(std::string_view problem) const;

private:
    template <typename Record>
    bool read(Record& record);

    files::JobFile file_;
    std::optional<PointFileHeader> header_;
    Point point_;
    bool ended_ = false;
};

/// A failed write is a run-time error.
class PointWriter {
public:
    /// Replaces the file by one that holds `header`.
    PointWriter(const files::JobFile& file, PointFileHeader header);

    void write(std::span<const Point> points) const;
    void close() const;

private:
    platform::Unit unit_;
};

}  // namespace mvx::restscan
