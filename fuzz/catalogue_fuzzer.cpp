// The input is a set of text catalogues, parted by "|||"; an empty one is missing. Each is asked
// for texts in and around its lines, with widths that its first line chooses. More than ten
// catalogues, or more than 1000 lines in all, must end in a fatal report, and nothing less may.

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "platform/text.h"
#include "records/numeric/catalogue.h"

namespace mvx::fuzz {
namespace {

constexpr std::string_view divider = "|||";
constexpr std::size_t max_files = 10;
constexpr std::size_t max_texts = 1000;
constexpr std::string_view missing = "No text in file \"";

/// The lines of a file as any reader splits them: at LF, without the CR before it.
std::vector<std::string_view> lines_of(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return lines;
}

/// A text is its line, cut to the width and to 70 characters, without trailing blanks.
void check_text(std::string_view text, std::string_view line, std::size_t width) {
    require(text.size() <= std::min(width, records::catalogue_width));
    require(line.starts_with(text));
    require(text.empty() || text.back() != ' ');
    const std::string_view kept = line.substr(0, std::min(width, records::catalogue_width));
    require(kept.find_first_not_of(' ', text.size()) == std::string_view::npos);
}

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    records::forget_catalogue();
    std::vector<std::string> names;
    std::vector<std::vector<std::string_view>> files;
    while (!input.empty() || names.empty()) {
        const std::string_view bytes = input.substr(0, input.find(divider));
        input.remove_prefix(std::min(input.size(), bytes.size() + divider.size()));
        names.push_back(home.path(platform::concat("work/catalogue", names.size())));
        home.remove(names.back());
        if (!bytes.empty()) {
            home.write(names.back(), bytes);
        }
        files.push_back(lines_of(bytes));
    }

    std::size_t loaded_texts = 0;
    for (std::size_t file = 0; file < names.size(); ++file) {
        const std::vector<std::string_view>& lines = files[file];
        loaded_texts += lines.size();
        const bool too_many = file >= max_files || loaded_texts > max_texts;
        const std::size_t width = lines.empty() ? 70 : 1 + lines.front().size() % 80;
        const int count = static_cast<int>(lines.size());
        try {
            for (const int number : {count, 1, 0, count + 1, -1, count / 2}) {
                const std::string text = records::chtext(names[file], number, width);
                require(!too_many);
                if (number >= 1 && number <= count) {
                    check_text(text, lines[number - 1], width);
                } else {
                    const std::string_view head = missing.substr(0, width);
                    require(text.starts_with(head.substr(0, head.find_last_not_of(' ') + 1)));
                }
            }
        } catch (const platform::ProgramExit&) {
            require(too_many);
            return;
        }
    }
}

}  // namespace mvx::fuzz
