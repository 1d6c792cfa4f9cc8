// The input is a whole job: its files follow one another in a fixed order, parted by "|||", and an
// empty one is missing. The tables are tiny, so that small inputs spill them and fill them.

#include <algorithm>
#include <array>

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

    // The frames of the last input would outlive it.
    static_cast<void>(records::frame_read_named(records::machine_slot, "MACHINE"));
    static_cast<void>(records::frame_define(records::calcul_slot, "CAD"));

    restscan::run(tiny);
    // A zone's scale is read once in a process, so the copy that it calls for is made here.
    restscan::scalrep(2, "$MVXZONE/outil1.mul");
}

}  // namespace mvx::fuzz
