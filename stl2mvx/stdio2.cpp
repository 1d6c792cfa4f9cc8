/*
 * Puts questions on the console and turns the line that comes back into a number, a character or a
 * string. The numeric prompts pass their default both as a value and as text and share one
 * template, which asks until an answer parses. The character prompt goes through the string prompt
 * and keeps the first character.
 */
#include "stl2mvx/stdio2.h"

#include <optional>

#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "stl2mvx/messages.h"

namespace mvx::stl2mvx {
namespace {

std::string ask(std::string_view question, std::string_view preset) {
    // Input typed before the question appeared is dropped, so that it cannot answer a prompt it
    // was not meant for.
    platform::console_discard_input();
    print("*** ", question, " [", preset, "] : ");
    return platform::console_read_line().value_or("");
}

template <typename Number>
Number ask_number(std::string_view question, Number preset, std::string_view preset_text) {
    for (;;) {
        const std::string answer = ask(question, preset_text);
        // The end of the input arrives here as an empty string too, so the loop ends instead of
        // asking forever.
        if (answer.empty()) {
            // The preset itself goes back, not the text shown, so rounding to `decimals` does not
            // change it.
            return preset;
        }
        std::string_view text = platform::skip_white_space(answer);
        if (const std::optional<Number> number = platform::take_number<Number>(text)) {
            return *number;
        }
    }
}

}  // namespace

int ask_int(std::string_view question, int preset) {
    return ask_number(question, preset, platform::concat(preset));
}

float ask_float(std::string_view question, float preset, int decimals) {
    return ask_number(question, preset,
                      platform::fixed_text(static_cast<double>(preset), decimals));
}

double ask_double(std::string_view question, double preset, int decimals) {
    return ask_number(question, preset, platform::fixed_text(preset, decimals));
}

char ask_char(std::string_view question, char preset) {
    // An empty answer gives the one-character preset, so there is a first character to take.
    return ask_string(question, {&preset, 1}).front();
}

std::string ask_string(std::string_view question, std::string_view preset) {
    const std::string answer = ask(question, preset);
    return answer.empty() ? std::string(preset) : answer;
}

}  // namespace mvx::stl2mvx
