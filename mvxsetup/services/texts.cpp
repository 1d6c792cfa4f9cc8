#include "mvxsetup/services/texts.h"

#include <algorithm>

#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t max_substring_source = 1023;
constexpr std::string_view white_space = " \t\n\v\f\r";

}  // namespace

bool same_text(OptionalText a, OptionalText b) { return a == b; }

OptionalText substring(std::string_view text, int a, int b) {
    if (text.empty() || text.size() > max_substring_source) {
        return std::nullopt;
    }
    const int length = static_cast<int>(text.size());
    const auto [first, last] =
        std::minmax({a == text_end ? length : a, b == text_end ? length : b});
    if (first < 0 || last > length) {
        return std::nullopt;
    }
    return text.substr(first, last - first + 1);
}

std::optional<int> find_char(std::string_view text, char c, int n) {
    std::size_t at = n > 0 ? text.find(c) : text.rfind(c);
    for (; n > 1 && at != npos; --n) {
        at = text.find(c, at + 1);
    }
    return at == npos ? std::nullopt : std::optional(static_cast<int>(at));
}

OptionalText text_upto(std::string_view text, char c, int n) {
    const std::optional<int> at = find_char(text, c, n);
    return at ? substring(text, 0, *at) : std::nullopt;
}

OptionalText text_from(std::string_view text, char c, int n) {
    const std::optional<int> at = find_char(text, c, n);
    return at ? substring(text, *at, text_end) : std::nullopt;
}

OptionalText text_before(std::string_view text, char c, int n) {
    const std::optional<int> at = find_char(text, c, n);
    return at && *at > 0 ? substring(text, 0, *at - 1) : std::nullopt;
}

OptionalText text_after(std::string_view text, char c, int n) {
    const std::optional<int> at = find_char(text, c, n);
    return at ? substring(text, *at + 1, text_end) : std::nullopt;
}

std::string copy_bounded(OptionalText source, std::size_t size) {
    return std::string(source.value_or("").substr(0, size > 0 ? size - 1 : 0));
}

char last_char(std::string_view text) { return text.empty() ? '\0' : text.back(); }

char set_last_char(std::string& text, char c) {
    if (text.empty()) {
        return '\0';
    }
    text.pop_back();
    if (c != '\0') {
        text += c;
    }
    return c;
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), platform::to_upper);
    return result;
}

int compare_nocase(std::string_view a, std::string_view b) {
    return upper_case(a).compare(upper_case(b));
}

OptionalText find_nocase(std::string_view text, std::string_view part) {
    const std::size_t at = upper_case(text).find(upper_case(part));
    return at == npos ? std::nullopt : OptionalText(text.substr(at));
}

OptionalText value_after_equals(std::string_view text) {
    if (const std::size_t equals = text.find('='); equals != npos) {
        return text.substr(std::min(text.find_first_not_of(white_space, equals + 1), text.size()));
    }
    const std::size_t colon = text.find(':');
    return colon == npos ? std::nullopt : OptionalText(text.substr(colon));
}

bool all_digits(std::string_view text) { return std::ranges::all_of(text, platform::is_digit); }

bool has_blank(std::string_view text) { return text.find_first_of(white_space) != npos; }

}  // namespace mvx::mvxsetup
