/*
 * Opens the SET file and hands out its characters from the run at hand; when that is used up,
 * refill fetches a further stretch or line according to the mode, so ouvset and SetInput must be
 * given the same mode.
 */
#include "setmvx/reading/set_input.h"

#include "records/numeric/fatal.h"
#include "records/numeric/sequential.h"

namespace mvx::setmvx {

void ouvset(std::string_view name, ReadMode mode) {
    if (mode == ReadMode::sequential) {
        static_cast<void>(records::ouvfic(set_unit, name, records::FileMode::read_or_stop));
        return;
    }
    const std::string path = records::resolved_name(name);
    if (platform::open_direct(set_unit, path, platform::Opening::existing, 1) !=
        platform::IoStatus::ok) {
        records::errfat("", "Erreur d'ouverture en access direct");
    }
}

char SetInput::raw_character() {
    if (rest_.empty() && !refill()) {
        return end_of_input;
    }
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
}

bool SetInput::refill() {
    // A read can succeed with no characters, as on an empty line, so it is repeated until some
    // come or the file ends.
    while (rest_.empty()) {
        // Direct positions count from 1: after 100 bytes the next run starts at 101.
        const platform::ReadResult read = mode_ == ReadMode::direct
                                              ? platform::read_direct_run(set_unit, bytes_read_ + 1)
                                              : platform::read_line(set_unit);
        if (read.status == platform::IoStatus::end_of_file) {
            return false;
        }
        platform::require(set_unit, read.status);
        rest_ = read.bytes;
        bytes_read_ += static_cast<std::int64_t>(rest_.size());
    }
    return true;
}

}  // namespace mvx::setmvx
