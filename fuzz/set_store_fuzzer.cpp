// The input is a saved store file, which setmvx reads and translates.

#include "fuzz/harness.h"
#include "fuzz/set_translation.h"

namespace mvx::fuzz {

void run_one(const test::Installation& home, std::string_view input) {
    translate(home, input, setmvx::Source::saved_store);
}

}  // namespace mvx::fuzz
