// The input is an STL file: it is converted as ASCII and as binary, directly and with reduction.
// Its length chooses the unit, the byte order and a subfile size that makes small inputs split.

#include <string>

#include "fuzz/harness.h"
#include "stl2mvx/driver.h"

namespace mvx::fuzz {
namespace {

void convert_and_check(const test::Installation& home, const stl2mvx::Settings& settings) {
    int status = platform::exit_failure;
    try {
        stl2mvx::SurfaceFile output(settings.output_name);
        status = stl2mvx::convert(settings, output);
    } catch (const platform::ProgramExit& exit) {
        require(exit.status == platform::exit_failure);
    }
    const std::string written = home.read("work/out.mvx");
    require(status != platform::exit_success || written.ends_with("\r\n"));
    require(written.find_first_not_of("0123456789.-* \r\n") == std::string::npos);
    require(home.list("job").empty());
    home.remove("work/out.mvx");
}

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    home.write("work/in.stl", input);
    stl2mvx::Settings settings{
        .input_name = "in.stl",
        .unit = input.size() % 3 == 0 ? stl2mvx::Unit::inch : stl2mvx::Unit::millimetre,
        .output_name = "out.mvx",
        .invert = input.size() % 5 == 0,
        .subfile_limit = input.size() % 7 == 0 ? 4 : 1000,
    };
    for (const auto format : {stl2mvx::Format::ascii, stl2mvx::Format::binary}) {
        for (const float tolerance : {0.0F, 0.02F}) {
            settings.format = format;
            settings.tolerance = tolerance;
            convert_and_check(home, settings);
        }
    }
}

}  // namespace mvx::fuzz
