// The input is setmvx's ?CFG/setcv60.dat: the mode of re-inversion on its first line, and the SET
// types whose rational poles are divided by their weights on its second.

#include <algorithm>

#include "fuzz/harness.h"
#include "setmvx/dialogue/options.h"

namespace mvx::fuzz {

void run_one(const test::Installation& home, std::string_view input) {
    home.write("cfg/setcv60.dat", input);
    const setmvx::Conversion conversion = setmvx::lircnv();

    // A file of more than two lines, or of none, sets nothing.
    const std::size_t line_ends = std::ranges::count(input, '\n');
    const std::size_t lines = line_ends + (input.ends_with('\n') || input.empty() ? 0 : 1);
    if (lines == 0 || lines > 2) {
        require(conversion.reinversion == setmvx::Conversion::none);
        require(conversion.weight_types.none());
    }
    // No type 0, and a type only from a second line.
    require(!conversion.weight_types[0]);
    require(lines == 2 || conversion.weight_types.none());
    require(!conversion.divides_by_weights(-1) &&
            !conversion.divides_by_weights(setmvx::Conversion::max_weight_type + 1));
    // At most ten words of the second line are read.
    require(conversion.weight_types.count() <= 10);
}

}  // namespace mvx::fuzz
