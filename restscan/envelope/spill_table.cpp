#include "restscan/envelope/spill_table.h"

#include <string>

#include "records/numeric/sequential.h"
#include "records/numeric/wfbdel.h"

namespace mvx::restscan {

void open_scratch_files() {
    for (const files::ScratchFile& file : files::scratch) {
        const std::string path = records::resolved_name(file.name);
        // Only the records that a pass writes are read, so a file that stays does no harm.
        static_cast<void>(records::wfbdel(path));
        platform::require(file.unit,
                          platform::open_direct(file.unit, path, platform::Opening::existing_or_new,
                                                file.record_length));
    }
}

void close_scratch_files() {
    for (const files::ScratchFile& file : files::scratch) {
        platform::require(file.unit, platform::close_unit(file.unit));
    }
}

}  // namespace mvx::restscan
