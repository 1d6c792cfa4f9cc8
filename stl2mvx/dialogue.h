/// The banner and the five questions. Each answer is echoed.
#pragma once

#include "stl2mvx/settings.h"

namespace mvx::stl2mvx {

void print_banner();

/// Asks for the input, its format and its unit, and for the output.
void ask_for_files(Settings& settings);

/// The last question, which is put only once the output could be opened.
void ask_for_tolerance(Settings& settings);

}  // namespace mvx::stl2mvx
