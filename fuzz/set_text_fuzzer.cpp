// The input is a SET file, which setmvx reads and translates.

#include "fuzz/harness.h"
#include "fuzz/set_translation.h"

namespace mvx::fuzz {

void run_one(const test::Installation& home, std::string_view input) {
    translate(home, input, setmvx::Source::set_file);
}

}  // namespace mvx::fuzz
