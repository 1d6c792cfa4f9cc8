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

/// What is wrong with a file in which two neighbouring points lie so far apart that their distance,
/// and what is computed from it, overflows.
inline constexpr std::string_view too_far_apart = "two neighbouring points lie too far apart";
/// The same for a file with a point so far out that what is computed from it overflows.
inline constexpr std::string_view too_far_out = "a point lies too far out to compute with";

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

/// A failed write is a run-time error. A file that is not closed whole is removed, so that the part
/// of a result that a fatal report leaves never passes for the whole.
class PointWriter {
public:
    /// Replaces the file by one that holds `header`.
    PointWriter(const files::JobFile& file, PointFileHeader header);
    PointWriter(const PointWriter&) = delete;
    PointWriter& operator=(const PointWriter&) = delete;
    /// Removes the file unless `close` succeeded.
    ~PointWriter();

    void write(std::span<const Point> points) const;
    void close();

private:
    platform::Unit unit_;
    bool is_whole_ = false;
};

}  // namespace mvx::restscan
