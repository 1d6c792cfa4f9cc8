/*
 * Turns a tool number and a suffix into a file name or path, and reads the number back out of such
 * a path. The name functions build on tool_number_text, and tool_number_from_path reverses it, so
 * both must split the number at the same factor. numout is a separate form with a separator chosen
 * by the caller.
 */
#include "records/numeric/crenom.h"

#include <cstdint>

#include "core/expand.h"
#include "core/forfile.h"
#include "platform/numbers.h"
#include "platform/path.h"
#include "platform/text.h"
#include "platform/units/fields.h"
#include "records/numeric/sequential.h"
#include "records/numeric/texts.h"

namespace mvx::records {
namespace {

using platform::concat;

constexpr int sub_tool_factor = 10000;
constexpr std::string_view tool_prefix = "outil";

std::string unexpanded_path(int tool, std::string_view suffix) {
    return concat(tool == 0 ? "$TMP/" : "$MVXZONE/", tool_file_name(tool, suffix));
}

std::optional<std::int32_t> take_integer(std::string_view& text) {
    text = platform::skip_white_space(text);  // as "%d" reads
    return platform::take_number<std::int32_t>(text);
}

}  // namespace

std::string tool_number_text(int tool) {
    if (tool == 0) {
        return {};
    }
    // The main number is written first: 30012 has sub-tool 3 and main 12, and gives "12.3".
    const int sub = tool / sub_tool_factor;
    return sub == 0 ? concat(tool) : concat(tool % sub_tool_factor, '.', sub);
}

std::string tool_file_name(int tool, std::string_view suffix) {
    return concat(tool_prefix, tool_number_text(tool), suffix);
}

std::string tool_file_path(int tool, std::string_view suffix) {
    constexpr std::size_t size = 1024;
    std::string path = unexpanded_path(tool, suffix);
    static_cast<void>(core::expand_path(path, size));  // a bad name shows when the file is opened
    return path;
}

std::string nomout(int tool, std::string_view suffix) {
    const core::PathResult file =
        core::resolved_file(unexpanded_path(tool, suffix), file_name_width);
    return std::string(platform::trim_left(file.path));
}

int tool_number_from_path(std::string_view path) {
    const std::string_view file = platform::last_component(path);
    // The search runs from the right, so a name that holds the prefix twice is read after its last
    // one. Without the prefix the whole path is read, not just its file part.
    const std::size_t prefix = file.rfind(tool_prefix);
    std::string_view text =
        prefix == std::string_view::npos ? path : file.substr(prefix + tool_prefix.size());

    // "outil12.3.inf" gives main 12, then 3 after the point, so 30012. In "outil12.inf" no number
    // follows the point, the sub-tool counts as 0 and the result is 12.
    const std::optional<std::int32_t> main = take_integer(text);
    if (!main || !text.starts_with('.')) {
        return main.value_or(0);
    }
    text.remove_prefix(1);
    // The product is formed in 64 bits because a sub-tool above 214748 would overflow an int.
    return static_cast<int>(std::int64_t{take_integer(text).value_or(0)} * sub_tool_factor + *main);
}

std::string numout(int tool, std::string_view separator) {
    constexpr std::size_t whole_width = 5;
    constexpr std::size_t main_width = 3;
    constexpr std::size_t separator_width = 2;
    constexpr std::size_t sub_width = 2;
    // For 30012 and the separator "T " the fields are " 12", "T " and " 3". rmblnk then closes the
    // gaps and returns the length, so the text ends as "12T3".
    std::string text = tool <= sub_tool_factor
                           ? platform::i_field(tool, whole_width)
                           : concat(platform::i_field(tool % sub_tool_factor, main_width),
                                    platform::a_field(separator, separator_width),
                                    platform::i_field(tool / sub_tool_factor, sub_width));
    text.resize(rmblnk(text));
    return text;
}

}  // namespace mvx::records
