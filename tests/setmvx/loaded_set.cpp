/*
 * Takes a SET text through the tokenizer into the store, by way of a scratch file, so that tests
 * can read blocks without a whole translation.
 */
#include "tests/setmvx/loaded_set.h"

#include "setmvx/reading/tokenizer.h"

namespace mvx::test {

LoadedSet::LoadedSet(std::string_view text, setmvx::Position capacity) : SetModel(capacity) {
    write("part.set", text);
    setmvx::ouvset(path("part.set"), setmvx::ReadMode::direct);
    store.ouvsto(path("part.sif"), setmvx::Source::set_file);
    setmvx::SetInput input(setmvx::ReadMode::direct);
    setmvx::lexset(input, *this, [](int) {});
    // Frees the unit, as a test may load several texts one after the other.
    platform::require(setmvx::set_unit, platform::close_unit(setmvx::set_unit));
}

}  // namespace mvx::test
