/*
 * Fills a Settings that the caller owns, question by question, and echoes each answer as it was
 * stored. The input name has to be asked for first, because the suggested output name is built
 * from it.
 */
#include "stl2mvx/dialogue.h"

#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/text.h"
#include "stl2mvx/messages.h"
#include "stl2mvx/stdio2.h"

namespace mvx::stl2mvx {
namespace {

constexpr std::string_view version = "1.10 02/07/00";
constexpr int tolerance_decimals = 3;

/// Asks for one of two choices. Any answer but the second counts as the first.
template <typename Choice>
Choice ask_choice(std::string_view question, Choice first, Choice second) {
    // The answer is compared as a number and not cast, so that 7, say, gives `first` and not a
    // Choice outside the two. The digits in the question must agree with the values of the
    // enumerators.
    return ask_int(question, static_cast<int>(first)) == static_cast<int>(second) ? second : first;
}

std::string default_output_name(std::string_view input_name) {
    // Cuts at the last dot: "part.v2.stl" gives "part.v2.mvx". Without a dot rfind returns npos
    // and substr keeps the whole name, so "part" gives "part.mvx".
    return platform::concat(input_name.substr(0, input_name.rfind('.')), ".mvx");
}

}  // namespace

void print_banner() {
    constexpr std::string_view rule = "***********************************************\n";
    print("\a\n", rule);
    print("***  CONVERTING ASCII/BINARY STL TO MOLVEX\n");
    print("***   WITH REDUCTION OF LARGE STL-FILES\n");
    print("***        Version : ", version, '\n');
    print(rule, '\n');
}

void ask_for_files(Settings& settings) {
    settings.input_name = ask_string("Input STL file-name", settings.input_name);
    print("    Input STL file-name : ", settings.input_name, '\n');

    settings.format =
        ask_choice("STL file-format (1:Ascii, 2:Binary)", Format::ascii, Format::binary);
    print("    STL file-format : ", settings.format == Format::binary ? "Binary" : "Ascii", '\n');

    settings.unit = ask_choice("Measuring unit (1:mm, 2:inch)", Unit::millimetre, Unit::inch);
    print("    Measuring unit : ", settings.unit == Unit::inch ? "inch" : "mm", '\n');

    settings.output_name =
        ask_string("Output MVX filename", default_output_name(settings.input_name));
    print("    Output MVX filename : ", settings.output_name, '\n');
}

void ask_for_tolerance(Settings& settings) {
    settings.tolerance =
        ask_float("Tolerance for reduction (mm)", settings.tolerance, tolerance_decimals);
    // print joins only texts and integers, so the real is made into text first, with the decimals
    // that the question was given.
    print("    Tolerance for reduction : ",
          platform::fixed_text(static_cast<double>(settings.tolerance), tolerance_decimals),
          " mm\n\n");
}

}  // namespace mvx::stl2mvx
