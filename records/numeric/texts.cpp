/*
 * Edits blank-padded texts in place. The spans keep their length, so characters that are taken out
 * leave blanks at the right end. ladjst is delchr applied to the leading blanks, while splitw
 * leaves its text alone and returns copies of the words.
 */
#include "records/numeric/texts.h"

#include <algorithm>

#include "platform/text.h"

namespace mvx::records {

char upchar(char c) { return platform::to_upper(c); }

void upcase(std::span<char> text) { std::ranges::transform(text, text.begin(), upchar); }

// Positions count from 1. Deleting 2 characters at position 2 of "ABCDE" moves "DE" onto "BC" and
// gives "ADE  ". A position outside the text changes nothing, and a count past the end blanks the
// rest.
void delchr(std::span<char> text, int position, int count) {
    if (count <= 0 || position < 1 || position > std::ssize(text)) {
        return;
    }
    const std::span<char> tail = text.subspan(position - 1);
    const std::span<char> kept = tail.subspan(std::min<std::size_t>(count, tail.size()));
    // Source and target overlap, with the source further right, so this relies on a copy that
    // works from the left.
    platform::assign_padded(tail, {kept.data(), kept.size()});
}

// A text without leading blanks gives a count of 0, which delchr ignores; an all-blank text stays
// blank.
void ladjst(std::span<char> text) {
    const auto first = std::ranges::find_if(text, [](char c) { return c != ' '; });
    delchr(text, 1, static_cast<int>(first - text.begin()));
}

std::size_t rmblnk(std::span<char> text) {
    constexpr std::size_t max_kept = 200;
    const std::size_t left = std::remove(text.begin(), text.end(), ' ') - text.begin();
    const std::size_t kept = std::min(left, max_kept);
    // std::remove leaves unspecified characters behind the kept ones, so they are overwritten. "A
    // B C" becomes "ABC  " and returns 3; what is left beyond 200 characters is blanked too.
    std::ranges::fill(text.subspan(kept), ' ');
    return kept;
}

std::vector<std::string> splitw(std::string_view text, std::size_t max_words, std::size_t width) {
    std::vector<std::string> words;
    for (const std::string_view word : platform::split(text, " ")) {
        // Words past the limit are dropped without notice, and longer words are cut to the width.
        if (words.size() < max_words) {
            words.emplace_back(word.substr(0, width));
        }
    }
    return words;
}

}  // namespace mvx::records
