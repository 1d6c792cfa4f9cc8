/// Pass 3: from the record store to the surface data file, the log and the report.
#pragma once

#include "setmvx/dialogue/options.h"
#include "setmvx/dialogue/terminal.h"
#include "setmvx/reading/set_model.h"

namespace mvx::setmvx {

/// Translates the blocks that `options` select onto `output_unit`, logs on `log_unit` those that
/// it cannot translate, and prints the report. Both units must be open; they are flushed before
/// the report, and stay open. A malformed block and a failed write are fatal.
void pass3(SetModel& model, const Options& options, const FileNames& names,
           const Terminal& terminal);

}  // namespace mvx::setmvx
