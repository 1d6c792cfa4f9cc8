/*
 * Cuts, searches, compares and pads text by fixed ASCII rules. The trimming and taking routines
 * return views into the caller's characters and copy nothing, so a result lasts only as long as
 * those characters do. The two take routines also shorten the view they are given, so that
 * repeated calls walk through a line.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace mvx::platform {

std::string_view trim_left(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view trim_right(std::string_view text) {
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view trim(std::string_view text) { return trim_right(trim_left(text)); }

std::string_view skip_white_space(std::string_view text) {
    while (!text.empty() && is_white_space(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return to_upper(x) == to_upper(y); });
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> runs;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        // In the last run `end` may be npos: `substr` then clips the length to what is left, and
        // the search from npos finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(separators, start);
        runs.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return runs;
}

std::string_view take_word(std::string_view& text) {
    text = trim_left(text);
    const std::string_view word(text.begin(), std::ranges::find_if(text, is_blank));
    text.remove_prefix(word.size());
    return word;
}

std::string_view take_until(std::string_view& text, char mark) {
    const std::string_view before = text.substr(0, text.find(mark));
    // The extra 1 is the mark itself. Without a mark `before` is the whole text, and the minimum
    // keeps the cut inside it.
    text.remove_prefix(std::min(before.size() + 1, text.size()));
    return before;
}

std::string replace_all(std::string_view text, std::string_view old_part,
                        std::string_view new_part) {
    std::string result(text);
    std::size_t at = old_part.empty() ? std::string::npos : result.find(old_part);
    // The search goes on behind the inserted text, so replacing "a" by "aa" comes to an end.
    for (; at != std::string::npos; at = result.find(old_part, at + new_part.size())) {
        result.replace(at, old_part.size(), new_part);
    }
    return result;
}

std::string right_aligned(std::string_view text, std::size_t width) {
    // The minimum keeps the unsigned difference from wrapping round when the text is longer than
    // `width`.
    return std::string(width - std::min(width, text.size()), ' ').append(text);
}

void assign_padded(std::span<char> field, std::string_view text) {
    const std::size_t length = std::min(field.size(), text.size());
    // An empty view may hold a null pointer, which `memmove` must not be given.
    if (length > 0) {
        std::memmove(field.data(), text.data(), length);
    }
    // The padding waits for the move, since `text` may lie in the part of the field that is
    // blanked here.
    std::ranges::fill(field.subspan(length), ' ');
}

std::string_view unpadded(std::span<const char> field) {
    return trim_right({field.data(), field.size()});
}

}  // namespace mvx::platform
