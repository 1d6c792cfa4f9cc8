// The input is a whole job: its files follow one another in a fixed order, parted by "|||", and an
// empty one is missing. The tables are tiny, so that small inputs spill them and fill them. A run
// that ends well leaves rest polyline files that read back, with finite values only.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "records/frames/reperes.h"
#include "restscan/job/tool_frame.h"
#include "restscan/restscan.h"

namespace mvx::fuzz {
namespace {

constexpr std::string_view divider = "|||";

constexpr std::array job_files{
    "job/surf",         "job/tore.tmp",    "job/outil801.res", "job/outil803.res",
    "job/outil804.res", "job/c0",          "job/complem.tmp",  "job/dbug.dat",
    "job/gestrest.tmp", "job/mvxrest.res", "job/global.tmp",   "job/fenetre",
    "job/transfrm.dat", "job/phase.dat",   "zone/outil1.mul",  "zone/transfo.dat"};

constexpr restscan::Capacities tiny{.points = 20,
                                    .records = 4,
                                    .ncerm = 24,
                                    .profile_points = 320,
                                    .lrdim = 200,
                                    .lpodim = 100,
                                    .icerdi = 20,
                                    .section_points = 2000,
                                    .polylines = 4,
                                    .output_entries = 40};

/// The records of a segmented unformatted file that was closed: "K", then each record as
/// segments of a length byte, its bytes and the length byte again, then the end byte 130.
std::optional<std::vector<std::string>> segmented_records(std::string_view file) {
    constexpr unsigned char start = 'K';
    constexpr unsigned char continued = 129;
    constexpr unsigned char end = 130;
    if (file.empty() || static_cast<unsigned char>(file.front()) != start) {
        return std::nullopt;
    }
    file.remove_prefix(1);
    std::vector<std::string> records;
    std::string record;
    while (!file.empty()) {
        const auto length = static_cast<unsigned char>(file.front());
        if (length == end) {
            return file.size() == 1 && record.empty() ? std::optional(records) : std::nullopt;
        }
        const std::size_t bytes = length == continued ? 128 : length;
        if (length == 0 || length > continued || file.size() < bytes + 2 ||
            static_cast<unsigned char>(file[bytes + 1]) != length) {
            return std::nullopt;
        }
        record.append(file.substr(1, bytes));
        file.remove_prefix(bytes + 2);
        if (length != continued) {
            records.push_back(std::move(record));
            record.clear();
        }
    }
    return std::nullopt;
}

/// A rest polyline file: a header of two words, then points and separators of three reals.
void check_rest_polylines(const test::Installation& home, std::string_view name) {
    if (!home.exists(name)) {
        return;
    }
    const std::optional<std::vector<std::string>> records = segmented_records(home.read(name));
    require(records && !records->empty() && records->front().size() == 8);
    for (std::size_t i = 1; i < records->size(); ++i) {
        const std::string& point = (*records)[i];
        require(point.size() == 12);
        for (std::size_t offset = 0; offset < point.size(); offset += 4) {
            float value = 0;
            std::memcpy(&value, point.data() + offset, sizeof value);
            require(std::isfinite(value));
        }
    }
}

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    for (const char* file : job_files) {
        const std::string_view bytes = input.substr(0, input.find(divider));
        input.remove_prefix(std::min(input.size(), bytes.size() + divider.size()));
        home.remove(file);
        if (!bytes.empty()) {
            home.write(file, bytes);
        }
    }
    home.remove("job/mvxerror.prg");
    home.remove("job/diff1.res");
    home.remove("job/diff2.res");

    // The frames of the last input would outlive it.
    static_cast<void>(records::frame_read_named(records::machine_slot, "MACHINE"));
    static_cast<void>(records::frame_define(records::calcul_slot, "CAD"));

    restscan::run(tiny);
    check_rest_polylines(home, "job/diff1.res");
    check_rest_polylines(home, "job/diff2.res");
    // A zone's scale is read once in a process, so the copy that it calls for is made here.
    restscan::scalrep(2, "$MVXZONE/outil1.mul");
}

}  // namespace mvx::fuzz
