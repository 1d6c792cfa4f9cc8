#include "restscan/job/point_file.h"

#include "platform/filesystem.h"
#include "platform/text.h"
#include "platform/units/record_bytes.h"
#include "records/numeric/sequential.h"
#include "restscan/job/reports.h"

namespace mvx::restscan {

PointReader::PointReader(const files::JobFile& file) : file_(file) {
    ended_ = records::ouvbin(file.unit, file.name, records::FileMode::read) != core::Status::ok;
    if (PointFileHeader header; read(header)) {
        header_ = header;
    }
}

// A file that was only read, or never opened, loses nothing when its close fails.
PointReader::~PointReader() { static_cast<void>(platform::close_unit(file_.unit)); }

template <typename Record>
bool PointReader::read(Record& record) {
    if (ended_) {
        return false;
    }
    const platform::ReadResult result = platform::read_record(file_.unit);
    if (result.status == platform::IoStatus::end_of_file) {
        ended_ = true;
        return false;
    }
    if (!result.ok()) {
        fail_as_damaged(platform::describe(result.status));
    }
    if (!platform::unpack_record(result.bytes, record)) {
        fail_as_damaged("a record is too short");
    }
    return true;
}

const Point* PointReader::next() {
    if (!read(point_)) {
        return nullptr;
    }
    if (!is_finite(point_)) {
        fail_as_damaged("a coordinate is not finite");
    }
    return &point_;
}

void PointReader::fail_as_damaged(std::string_view problem) const {
    fail_on_file(Error::damaged_file, platform::concat("cannot use file (", problem, ")"),
                 file_.name);
}

PointWriter::PointWriter(const files::JobFile& file, PointFileHeader header) : unit_(file.unit) {
    // The status is the search's, which does not find a file that is new; a failed open is a
    // run-time error.
    static_cast<void>(records::ouvbin(unit_, file.name, records::FileMode::replace));
    platform::require(unit_, platform::write_record(unit_, platform::record_bytes(header)));
}

void PointWriter::write(std::span<const Point> points) const {
    for (const Point& point : points) {
        platform::require(unit_, platform::write_record(unit_, platform::record_bytes(point)));
    }
}

PointWriter::~PointWriter() {
    if (is_whole_) {
        return;
    }
    // Unwritten records are dropped. A unit that failed to close is free already.
    if (platform::is_open(unit_)) {
        static_cast<void>(platform::close_unit(unit_, platform::Closing::remove));
    } else {
        // The failure that ends the run has its report.
        static_cast<void>(platform::remove_file(platform::unit_name(unit_)));
    }
}

void PointWriter::close() {
    platform::require(unit_, platform::close_unit(unit_));
    is_whole_ = true;
}

}  // namespace mvx::restscan
