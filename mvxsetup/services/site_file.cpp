#include "mvxsetup/services/site_file.h"

#include <algorithm>
#include <optional>

#include "core/assignment.h"
#include "core/environ.h"
#include "core/message_file.h"
#include "mvxsetup/services/texts.h"
#include "platform/file.h"
#include "platform/replacement.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using platform::concat;

/// Follows the sections and conditions of a message file, line by line.
class Position {
public:
    void pass(std::string_view line) {
        line = platform::trim(line);
        if (line.starts_with('[')) {
            in_variables_ = line.substr(1, line.find(']') - 1) == core::variable_section;
            section_is_certain_ = depth_ == 0;
        } else if (line.starts_with("/if")) {
            ++depth_;
        } else if (line.starts_with("/endif")) {
            --depth_;
        }
    }

    [[nodiscard]] bool may_set_variables() const { return in_variables_ || !section_is_certain_; }
    [[nodiscard]] bool always_sets_variables() const {
        return in_variables_ && section_is_certain_ && depth_ == 0;
    }

private:
    bool in_variables_ = false;
    bool section_is_certain_ = true;
    int depth_ = 0;
};

std::string line_of(const Setting& setting) {
    return concat(setting.name, '=', replace_all(replace_all(setting.value, "+", "++"), "#", "##"));
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string& line = lines.emplace_back(text.substr(0, text.find('\n')));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

/// The last line for a key wins. It is replaced if it always counts, else a new one goes last.
void put_setting(std::vector<std::string>& lines, const Setting& setting) {
    Position position;
    std::string* winner = nullptr;
    for (std::string& line : lines) {
        position.pass(line);
        const std::optional<core::Assignment> assignment = core::split_assignment(line);
        if (assignment && assignment->name == setting.name && position.may_set_variables()) {
            winner = position.always_sets_variables() ? &line : nullptr;
        }
    }
    if (winner != nullptr) {
        *winner = line_of(setting);
        return;
    }
    if (!position.always_sets_variables()) {
        lines.push_back(concat('[', core::variable_section, ']'));
    }
    lines.push_back(line_of(setting));
}

}  // namespace

bool loads_back(const Setting& setting) {
    const std::string line = line_of(setting);
    return line.size() <= core::max_message_line && line.find_first_of("\r\n") == std::string::npos;
}

core::Status update_site_file(std::string_view path, const std::vector<Setting>& settings) {
    const std::optional<std::string> old_text = platform::read_file(path);
    if (!old_text) {
        return core::Status::failed;
    }
    std::vector<std::string> lines = lines_of(*old_text);
    for (const Setting& setting : settings) {
        put_setting(lines, setting);
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    platform::Replacement output;
    if (output.open(path) || output.file().write(text) || output.file().sync() || output.commit()) {
        return core::Status::failed;
    }
    return core::Status::ok;
}

}  // namespace mvx::mvxsetup
