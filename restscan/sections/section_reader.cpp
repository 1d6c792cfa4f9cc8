#include "restscan/sections/section_reader.h"

#include <algorithm>
#include <cmath>

#include "records/numeric/error_trace.h"
#include "records/numeric/sequential.h"

namespace mvx::restscan {
namespace {

/// Names the program in a fatal report, once the sections are being worked on.
constexpr std::string_view version_marker = "@(#)vol 1.9 6/26/98 MOLVEX VERSION";

/// A polyline that starts farther than this from a section's plane starts the next section.
constexpr float plane_tolerance = 0.01F;

bool is_separator(Point record) { return is_far_away(record.x); }

}  // namespace

bool SectionReader::opensect(const files::JobFile& file) {
    records::set_program_id(version_marker);
    file_.reset();
    if (records::exific(file.name)) {
        const std::optional<PointFileHeader> header = file_.emplace(file).header();
        if (!header) {
            file_->fail_as_damaged("it has no header");
        }
        header_ = *header;
    }
    last_abscissa_ = -far_away;
    current_ = separator;
    spacing_ = read_section_spacing();
    return file_.has_value();
}

const Section* SectionReader::readsect() {
    section_.points.clear();
    section_.polyline_ends.clear();
    if (!start_section()) {
        return nullptr;
    }
    for (Point previous = current_; read_next() && resect(previous, current_);) {
        previous = current_;
    }

    const Point first = section_.points.front().place;
    const Point last = section_.polyline_ends.empty()
                           ? first
                           : section_.points[section_.polyline_ends.back() - 1].place;
    last_abscissa_ = abscissa(first, direction());
    // A section may run either way along its plane.
    section_.plane = {direction(), last_abscissa_,
                      between(in_plane(first, direction()), in_plane(last, direction()))};
    return is_far_away(last_abscissa_) ? nullptr : &section_;
}

bool SectionReader::read_next() {
    const Point* const record = file_ ? file_->next() : nullptr;
    if (record != nullptr) {
        current_ = *record;
    }
    return record != nullptr;
}

bool SectionReader::is_too_close(Point point) const {
    return abscissa(point, direction()) < last_abscissa_ + spacing_;
}

/// Takes the point that ended the previous section and the record after it, or else the first point
/// that is far enough on.
bool SectionReader::start_section() {
    const Point carried = current_;
    bool is_carried = !is_far_away(-last_abscissa_);
    while (read_next()) {
        const bool is_gap = is_far_away(abscissa(current_, direction()));
        if (is_gap && !is_separator(current_)) {
            continue;
        }
        // A polyline of one point ends at its separator. It must not be joined to the next one,
        // which may lie in another plane.
        if (is_carried && !is_too_close(is_gap ? carried : current_)) {
            append(carried, true);
            return resect(carried, current_);
        }
        is_carried = false;
        if (!is_gap && !is_too_close(current_)) {
            append(current_, true);
            return true;
        }
    }
    return false;
}

/// Adds the step from the record `a` to the record `b`. False when `b` starts the next section.
bool SectionReader::resect(Point a, Point b) {
    if (is_separator(b)) {
        if (!is_separator(a)) {
            end_polyline();
        }
    } else if (!is_separator(a)) {
        append_resampled(a, b);
    } else if (std::abs(abscissa(section_.points.front().place - b, direction())) >
               plane_tolerance) {
        return false;
    } else {
        append(b, true);
    }
    return true;
}

void SectionReader::append_resampled(Point a, Point b) {
    // A count beyond the capacity is cut to one that still overflows it.
    const auto too_many = static_cast<float>(job_.capacities.section_points);
    const float distance = length(b - a);
    if (!std::isfinite(distance)) {
        file_->fail_as_damaged(too_far_apart);
    }
    const int parts = static_cast<int>(std::min(distance / job_.step, too_many)) + 1;
    for (int i = 1; i <= parts; ++i) {
        append(part_way(a, b, i, parts), i == parts);
    }
}

void SectionReader::append(Point place, bool is_vertex) {
    if (section_.points.size() == job_.capacities.section_points) {
        fail_table_full("np", section_.points.size() + 1,
                        "too many points in a section ,try to increase the step");
    }
    section_.points.push_back({place, is_vertex});
}

void SectionReader::end_polyline() {
    if (section_.polyline_ends.size() == job_.capacities.polylines) {
        fail_table_full("nl", section_.polyline_ends.size() + 1,
                        "too many polylines in a section ,try to limit the window");
    }
    section_.polyline_ends.push_back(section_.points.size());
}

}  // namespace mvx::restscan
