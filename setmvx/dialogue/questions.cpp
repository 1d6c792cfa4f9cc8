/*
 * Puts questions to the user and trims the replies, and cuts file names down to the base on which
 * nomext builds another name. A question goes through ask_console, which shows it, reads the reply
 * and keeps only the width that matters to the caller. ask looks for a batch answer first, whereas
 * lstent and ouinon turn to the console directly.
 */
#include "setmvx/dialogue/questions.h"

#include <algorithm>

#include "platform/path.h"
#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "platform/units/fields.h"
#include "records/numeric/texts.h"
#include "setmvx/dialogue/batch_job.h"
#include "setmvx/dialogue/console.h"
#include "setmvx/dialogue/options.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t number_width = 10;

/// The first `width` characters of the answer, without trailing blanks.
std::string ask_console(std::string_view question, std::size_t width = std::string::npos) {
    affqst(question);
    return std::string(records::trimmed(platform::read_answer(), width));
}

}  // namespace

Answer ask(std::string_view keyword, std::string_view question) {
    if (std::optional<std::string> text = intans(keyword)) {
        return {std::move(*text), true};
    }
    return {ask_console(question), false};
}

std::vector<int> lstent(std::string_view question) {
    std::vector<int> list;
    for (std::string answer; !(answer = ask_console(question, number_width)).empty();) {
        const std::optional<int> number = platform::read_i_field(answer);
        if (number && list.size() < Selection::max_entries) {
            list.push_back(*number);
        } else {
            msgtxt(Text::answer_not_accepted, Bell::ring);
        }
    }
    // The zero is looked for only once the input has ended, so 5, 0, 7 gives 5 alone, and the
    // entries after the zero still count towards the limit. Without a zero, find returns the end
    // and nothing is erased.
    list.erase(std::find(list.begin(), list.end(), 0), list.end());
    return list;
}

bool ouinon(std::string_view question, bool value) {
    const std::string answer =
        ask_console(platform::concat(question, value ? " [oui]" : " [non]"), 1);
    return answer.empty() ? value : !value;
}

std::string majfin(std::string_view text, std::size_t count) {
    std::string capitals(count, ' ');
    std::copy_if(text.begin(), text.end(), std::back_inserter(capitals),
                 [](char c) { return c >= 'A' && c <= 'Z'; });
    // The blanks put in front guarantee at least `count` characters: "Ab" with 3 becomes three
    // blanks and "A", whose last three are two blanks and "A".
    return capitals.substr(capitals.size() - count);
}

std::string nombas(std::string_view name) {
    name = records::trimmed(name);
    // The directory goes first, since a point in it begins no extension.
    name = platform::last_component(name);
    name = name.substr(0, name.rfind('.'));
    // Without a "]", rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view after_bracket = name.substr(name.rfind(']') + 1);
    return std::string(after_bracket.empty() ? name : after_bracket);
}

std::string nomext(std::string_view name, std::string_view extension) {
    return platform::concat(records::trimmed(nombas(name)), extension);
}

}  // namespace mvx::setmvx
