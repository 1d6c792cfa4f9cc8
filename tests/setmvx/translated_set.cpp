/*
 * Translates a set given as text and boils the results down to short strings that tests can
 * compare. `translate` runs the third pass in a child process, then reads the output and the log
 * from the installation's work directory. The members of `Translated` shorten those two texts when
 * asked, and `expect_fatal` looks at the screen output of a run that must fail.
 */
#include "tests/setmvx/translated_set.h"

#include <cmath>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/text.h"
#include "platform/units/units.h"
#include "setmvx/translation.h"
#include "tests/setmvx/loaded_set.h"

namespace mvx::test {
namespace {

using platform::concat;

// The line needs at least 23 characters, or `substr` throws; the caller checks for 26 first.
bool is_header(std::string_view line) { return line.substr(23, 3) == " * "; }

// A header such as "    2     0   1    0.00 * (@2,2)" becomes "[2 0 1] (@2,2)": the first 15
// columns hold the three numbers, and the 0.00 is dropped. A line of coordinates keeps its numbers
// in short form, such as "1 2 -30".
std::string shortened(std::string_view line) {
    const bool header = line.size() >= 26 && is_header(line);
    const std::size_t comment = std::min(line.find('('), line.size());
    std::istringstream numbers{std::string(line.substr(0, header ? 15 : comment))};
    std::ostringstream text;
    for (double value = 0; numbers >> value;) {
        // Tiny values become 0, so that rounding noise and a negative zero do not show in the
        // comparison.
        text << (text.tellp() > 0 ? " " : "") << (std::abs(value) < 1e-6 ? 0 : value);
    }
    return concat(header ? concat('[', text.str(), ']') : text.str(),
                  comment < line.size() ? " " : "", line.substr(comment));
}

std::string digest(std::string_view output, bool headers_only) {
    std::string text;
    for (const std::string_view line : platform::split(output, "\r\n")) {
        // The bracket that `shortened` puts in front is what tells a header from other lines here.
        if (const std::string brief = shortened(line); !headers_only || brief.starts_with('[')) {
            text += concat(text.empty() ? "" : "|", brief);
        }
    }
    return text;
}

}  // namespace

std::string set_file(std::string_view blocks, std::string_view header) {
    return concat(header, blocks, "@9999,0#9999,0");
}

setmvx::Options for_curves() { return {.kinds = {.curves = true}}; }
setmvx::Options for_surfaces() { return {.kinds = {.surfaces = true}}; }
setmvx::Options for_solids() { return {.kinds = {.solids = true}}; }

std::string Translated::lines() const { return digest(output, false); }

std::string Translated::headers() const { return digest(output, true); }

std::vector<std::string> Translated::entries() const {
    constexpr std::size_t header_lines = 5;
    std::vector<std::string> found;
    const std::vector<std::string_view> all = platform::split(log, "\r\n");
    for (std::size_t i = header_lines; i < all.size(); ++i) {
        // Columns count from the @ or # sign: four for the class, five for the number after one
        // skipped, and the message from 45 on without its last character. Each line after the five
        // heading lines must have such a sign, or `substr` throws.
        const std::string_view entry = all[i].substr(all[i].find_first_of("@#"));
        found.push_back(concat(platform::trim(entry.substr(0, 4)), ',',
                               platform::trim(entry.substr(5, 5)), ' ',
                               entry.substr(45, entry.size() - 46)));
    }
    return found;
}

int run_pass3(std::string_view text, const setmvx::Options& options) {
    LoadedSet model(text);
    const setmvx::FileNames names{"part.set", "part.sif", "part.mvx", "setmvx.log"};
    // The third pass writes to these units by number, so they must be open before it starts. The
    // names are relative and land in the current directory.
    for (const auto& [unit, name] :
         {std::pair{setmvx::output_unit, names.output}, std::pair{setmvx::log_unit, names.log}}) {
        platform::require(unit, platform::open_formatted(unit, name, platform::Opening::emptied));
    }
    setmvx::pass3(model, options, names, {});
    return 0;
}

Translated translate(std::string_view text, const setmvx::Options& options) {
    const Installation home;
    // A fatal report ends its process, so the run needs one of its own. The files are read after
    // it has ended and before `home` goes out of scope.
    const Outcome outcome = run_in_child([&] { return run_pass3(text, options); });
    return {outcome, home.read("work/part.mvx"), home.read("work/setmvx.log")};
}

void expect_fatal(std::string_view text, const setmvx::Options& options, std::string_view routine,
                  std::string_view message) {
    // Long sets are cut to 300 characters in the failure message.
    SCOPED_TRACE(text.substr(0, 300));
    const Outcome outcome = translate(text, options).outcome;
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, testing::HasSubstr(concat("Fatal error in ", routine, " :")));
    EXPECT_THAT(outcome.out, testing::HasSubstr(std::string(message)));
}

}  // namespace mvx::test
