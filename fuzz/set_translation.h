/// What the two targets of setmvx share: both passes over the input, with every converter on.
#pragma once

#include <string_view>

#include "platform/units/units.h"
#include "setmvx/reading/pass1.h"
#include "setmvx/translation.h"
#include "tests/support/scratch.h"

namespace mvx::fuzz {

/// So few that most of an input lies in the store file. The stores among the seeds were saved
/// from the SET texts among them, with this capacity.
inline constexpr setmvx::Position records_in_memory = 100;

inline void translate(const test::Installation& home, std::string_view input,
                      setmvx::Source source) {
    using namespace setmvx;
    const FileNames names{"part.set", "part.sif", "/dev/null", "/dev/null"};
    // The length of the input picks the options, and leaves all its bytes to the file.
    const bool odd = input.size() % 2 == 1;
    Options options{.kinds = {.solids = true, .surfaces = true, .curves = true},
                    .extended = odd,
                    .double_base_surfaces = odd,
                    .set32 = true,
                    .set40 = true};
    if (odd) {
        options.conversion.reinversion = Conversion::both;
        options.conversion.weight_types.set();
    }
    const ReadMode mode = odd ? ReadMode::sequential : ReadMode::direct;

    home.write(source == Source::set_file ? "work/part.set" : "work/part.sif", input);
    if (source == Source::set_file) {
        ouvset(names.input, mode);
    }
    platform::require(output_unit,
                      open_formatted(output_unit, names.output, platform::Opening::emptied));
    platform::require(log_unit, open_formatted(log_unit, names.log, platform::Opening::emptied));

    SetModel model(records_in_memory);
    model.store.ouvsto(names.store, source);
    pass1(source, mode, model, Terminal());
    pass3(model, options, names, Terminal());
}

}  // namespace mvx::fuzz
