/*
 * Builds a one-line label from a directory's name and the first line or two of its workzone.txt.
 * When that file is absent or cannot be opened, the label is the bare name.
 */
#include "mvxsetup/browser/workzone_label.h"

#include <algorithm>

#include "mvxsetup/browser/name_check.h"
#include "mvxsetup/services/paths.h"
#include "platform/path.h"
#include "platform/stream.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace mvx::mvxsetup {
namespace {

using platform::concat;

constexpr std::size_t max_name = 49;
constexpr std::size_t max_name_and_description = 43;

std::string_view own_name(std::string_view directory) {
    const std::string_view path = without_separator(directory);
    const std::string_view name = platform::last_component(path);
    // A path without a last component, such as a root, stands for itself.
    return platform::first_characters(name.empty() ? directory : name, max_name);
}

}  // namespace

std::string workzone_label(std::string_view directory) {
    const std::string_view name = own_name(directory);
    const std::string path = with_separator(directory) + "workzone.txt";
    platform::File file;
    if (name.empty() || name_kind(path) != NameKind::file ||
        file.open(path, platform::OpenMode::read)) {
        return std::string(name);
    }
    // The smaller of the two is subtracted because the type is unsigned and would wrap around.
    // "parts" leaves 43 - 5 = 38 characters; the brackets and dots come on top of that.
    const std::size_t room =
        max_name_and_description - std::min(name.size(), max_name_and_description);
    platform::Reader reader(file);
    // A call uses up a line, so the heading must be read before the description. Past the end of
    // the file it gives an empty text.
    const auto next_line = [&] {
        return std::string(platform::first_characters(reader.read_line().value_or(""), room));
    };

    const std::string first_line = next_line();
    if (first_line == "Series") {
        return concat(name, " [", next_line(), "...]");
    }
    if (first_line == "Workzone") {
        return concat(name, " (", next_line(), "...)");
    }
    return concat(name, " {", first_line, "...}");
}

}  // namespace mvx::mvxsetup
