/*
 * Reads headers and rows of numbers from a unit, in the order in which the caller asks for them.
 * Each read first passes the comment lines, then takes its values in free form. When that fails,
 * the offending line is printed before the fatal report. The position in the file is the unit's
 * own, so readers on one unit share it.
 */
#include "setmvx/output/surface_reader.h"

#include "platform/text.h"
#include "platform/units/free_form.h"
#include "records/numeric/fatal.h"
#include "setmvx/dialogue/console.h"
#include "setmvx/output/shown_name.h"

namespace mvx::setmvx {
namespace {

using platform::IoStatus;

constexpr std::size_t shown_line_length = 80;

}  // namespace

// The first line that is no comment has been read by the time it is recognised, so the unit steps
// back over it for the next read. At the end of the file there is nothing to give back.
void SurfaceReader::sdrcom() const {
    platform::ReadResult line = platform::read_line(unit_);
    while (line.ok() && line.bytes.starts_with('#')) {
        line = platform::read_line(unit_);
    }
    if (line.ok()) {
        platform::require(unit_, platform::backspace(unit_));
    }
}

std::optional<RecordHeader> SurfaceReader::sdrsep() const {
    sdrcom();
    RecordHeader header;
    int kind = 0;
    const IoStatus status =
        platform::read_free_form(unit_, header.n1, header.n2, kind, header.spare);
    // Only a header may meet the end of the file; for the number rows it is an error.
    if (status == IoStatus::end_of_file) {
        return std::nullopt;
    }
    if (status != IoStatus::ok) {
        sdrdia();
        records::errfat("sdrsep", "Erreur de lecture");
    }
    header.kind = RecordKind{kind};
    return header;
}

void SurfaceReader::sdrni(std::span<int> values) const {
    sdrcom();
    if (platform::read_free_form(unit_, values) != IoStatus::ok) {
        sdrdia();
        records::errfat("sdrni", "erreur de lecture de % entiers", {std::ssize(values)});
    }
}

void SurfaceReader::sdrnr(std::span<float> values) const {
    sdrcom();
    if (platform::read_free_form(unit_, values) != IoStatus::ok) {
        sdrdia();
        records::errfat("sdrnr", "erreur de lecture de % reels", {std::ssize(values)});
    }
}

void SurfaceReader::sdrdia() const {
    // Stepping back makes the last line readable again. If that fails, the diagnostic is dropped
    // and the caller goes on to its fatal report.
    if (platform::backspace(unit_) != IoStatus::ok) {
        return;
    }
    if (const platform::ReadResult line = platform::read_line(unit_); line.ok()) {
        affich(platform::concat("file \"", shown_name(platform::unit_name(unit_)), "\" line=[",
                                platform::trim_right(line.bytes.substr(0, shown_line_length)),
                                ']'));
    }
}

}  // namespace mvx::setmvx
