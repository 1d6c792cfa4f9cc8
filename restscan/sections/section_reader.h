/// Reading the part's sections one at a time, resampled to the job's step.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "restscan/envelope/section_cut.h"
#include "restscan/job/job.h"
#include "restscan/job/point_file.h"

namespace mvx::restscan {

struct SectionPoint {
    Point place;
    bool is_vertex = false;  ///< it is in the section file, and was not added by resampling
};

struct Section {
    SectionPlane plane;
    std::vector<SectionPoint> points;
    /// One past the last point of each polyline. Points that no separator closed belong to none.
    std::vector<std::size_t> polyline_ends;
};

/// A damaged file, or a section beyond the job's capacities, ends the run.
class SectionReader {
public:
    explicit SectionReader(const Job& job) : job_(job) {}

    /// Starts on a section file. False when there is none.
    [[nodiscard]] bool opensect(const files::JobFile& file);

    [[nodiscard]] const PointFileHeader& header() const { return header_; }
    [[nodiscard]] Direction direction() const {
        return header_.direction == 0 ? Direction::constant_x : Direction::constant_y;
    }
    [[nodiscard]] float spacing() const { return spacing_; }

    /// The next section that lies at least the spacing beyond the last one, valid until the next
    /// call. Null at the end.
    [[nodiscard]] const Section* readsect();

    /// Ends the run, naming the section file.
    [[noreturn]] void fail_as_damaged(std::string_view problem) const {
        file_->fail_as_damaged(problem);
    }

private:
    [[nodiscard]] bool read_next();
    [[nodiscard]] bool is_too_close(Point point) const;
    [[nodiscard]] bool start_section();
    [[nodiscard]] bool resect(Point a, Point b);
    void append_resampled(Point a, Point b);
    void append(Point place, bool is_vertex);
    void end_polyline();

    const Job& job_;
    std::optional<PointReader> file_;
    PointFileHeader header_;
    float spacing_ = 0;
    float last_abscissa_ = -far_away;
    /// The record read last. Between two sections it is the first point of the second.
    Point current_ = separator;
    Section section_;
};

}  // namespace mvx::restscan
