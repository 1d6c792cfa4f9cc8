/// What the two targets of setmvx share: both passes over the input, with every converter on, and
/// the checks of what they write.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/harness.h"
#include "platform/text.h"
#include "platform/units/units.h"
#include "setmvx/reading/pass1.h"
#include "setmvx/translation.h"
#include "tests/support/scratch.h"

namespace mvx::fuzz {

/// So few that most of an input lies in the store file. The stores among the seeds were saved
/// from the SET texts among them, with this capacity.
inline constexpr setmvx::Position records_in_memory = 100;

/// Every number of a surface file is finite. A line's numbers end where its label or comment
/// begins.
inline void require_finite_numbers(std::string_view surface_file) {
    for (const std::string_view line : platform::split(surface_file, "\r\n")) {
        const std::string_view numbers = line.substr(0, line.find_first_of("(*"));
        require(numbers.find_first_not_of("0123456789.+-E ") == std::string_view::npos);
    }
}

/// Both passes, from a store that is open and a SET file that is open when it is the source, to
/// `output` in the current directory. With `keep`, the store is saved between them.
inline std::string translate_to(const test::Installation& home, setmvx::Source source,
                                setmvx::ReadMode mode, const setmvx::Options& options,
                                std::string_view output, setmvx::SetModel& model, bool keep) {
    using namespace setmvx;
    const FileNames names{"part.set", "part.sif", std::string(output), "/dev/null"};
    platform::require(output_unit,
                      open_formatted(output_unit, names.output, platform::Opening::emptied));
    platform::require(log_unit, open_formatted(log_unit, names.log, platform::Opening::emptied));
    pass1(source, mode, model, Terminal());
    if (keep) {
        model.store.savsto(Terminal());
    }
    pass3(model, options, names, Terminal());
    platform::require(output_unit, platform::close_unit(output_unit));
    platform::require(log_unit, platform::close_unit(log_unit));
    const std::string written = home.read(platform::concat("work/", output));
    require_finite_numbers(written);
    return written;
}

inline void translate(const test::Installation& home, std::string_view input,
                      setmvx::Source source) {
    using namespace setmvx;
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
    const bool from_set = source == Source::set_file;

    home.remove("work/part.sif");
    home.write(from_set ? "work/part.set" : "work/part.sif", input);
    if (from_set) {
        ouvset("part.set", mode);
    }
    std::string translated;
    {
        SetModel model(records_in_memory);
        model.store.ouvsto("part.sif", source);
        translated = translate_to(home, source, mode, options, "part.mvx", model, from_set);
        model.store.close();
    }
    if (!from_set) {
        return;
    }
    // A store that was saved reads back, and translates as the SET file did.
    try {
        SetModel model(records_in_memory);
        model.store.ouvsto("part.sif", Source::saved_store);
        require(translate_to(home, Source::saved_store, mode, options, "again.mvx", model, false) ==
                translated);
        model.store.close();
    } catch (const platform::ProgramExit&) {
        require(false);
    }
}

}  // namespace mvx::fuzz
