/*
 * Takes a run from the banner to its exit status. run collects the settings and opens the output;
 * convert then picks the mode and judges the Conversion that comes back. Without a shortfall the
 * output is committed and the status is success. With one the status is failure, and the output is
 * committed only when it holds some triangles and no file has its name yet.
 */
#include "stl2mvx/driver.h"

#include <string_view>

#include "platform/filesystem.h"
#include "platform/program.h"
#include "stl2mvx/dialogue.h"
#include "stl2mvx/direct.h"
#include "stl2mvx/messages.h"
#include "stl2mvx/reduction/reduction.h"

namespace mvx::stl2mvx {
namespace {

constexpr std::string_view retry_hint = "*** please retry with : mvxbatch stl2mvx invert\n";

bool may_need_inverting(const Settings& settings) {
    // Byte order matters to binary files only, and a run that was already inverted would gain
    // nothing from the advice to invert.
    return settings.format == Format::binary && !settings.invert;
}

void print_direct_closing(const Settings& settings, std::int64_t triangles) {
    constexpr std::string_view rule = "*****************************************************\n";
    print('\a', rule, "*** Number of triangles converted : ", triangles, '\n');
    if (may_need_inverting(settings)) {
        print("*** NB : If the activation of the mvx file ", settings.output_name, " fails\n",
              retry_hint);
    }
    print(rule, "*** OK\n");
}

void print_reduction_closing(const Settings& settings) {
    print("\a*** OK\n");
    if (may_need_inverting(settings)) {
        print("*** If the activation of the mvx file ", settings.output_name, " fails\n",
              retry_hint, "******************************************************\n");
    }
}

/// A part of a model is better than nothing, but never takes the place of an earlier result.
void settle_partial_output(const Settings& settings, SurfaceFile& output, std::int64_t triangles) {
    // Has to be tested before the commit, which gives the output its name. Returning here leaves
    // the output uncommitted, and convert returns the failure status either way.
    if (platform::exists(settings.output_name)) {
        print("*** The existing file ", settings.output_name, " has not been replaced\n");
        return;
    }
    output.commit();
    print("*** Number of triangles converted : ", triangles, '\n');
    print("*** The file ", settings.output_name, " is incomplete\n");
}

}  // namespace

int run(int argument_count) {
    Settings settings;
    // The count includes the program's own name, so 1 means no arguments. One argument, whatever
    // its text, makes it 2 and turns inverting on.
    settings.invert = argument_count != 1;
    print_banner();
    ask_for_files(settings);
    // Must precede the opening of the output, since the input is read only later, in convert, and
    // has to be intact by then.
    if (platform::same_file(settings.input_name, settings.output_name)) {
        fail("The output file ", settings.output_name, " is the input file");
    }
    SurfaceFile output(settings.output_name);
    ask_for_tolerance(settings);
    return convert(settings, output);
}

int convert(const Settings& settings, SurfaceFile& output) {
    const Conversion conversion =
        settings.is_direct() ? convert_directly(settings, output) : reduce(settings, output);
    if (conversion.shortfall) {
        print("*** ", *conversion.shortfall, '\n');
        // With no triangles there is no part worth keeping, so the output stays uncommitted and
        // only the reason is printed.
        if (conversion.triangles > 0) {
            settle_partial_output(settings, output, conversion.triangles);
        }
        return platform::exit_failure;
    }
    // Comes before the closing texts, so that their OK is not printed until the commit has
    // returned.
    output.commit();
    if (settings.is_direct()) {
        print_direct_closing(settings, conversion.triangles);
    } else {
        print_reduction_closing(settings);
    }
    return platform::exit_success;
}

}  // namespace mvx::stl2mvx
