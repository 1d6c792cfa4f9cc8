#include "mvxsetup/services/site_file.h"

#include <optional>

#include "core/assignment.h"
#include "core/environ.h"
#include "core/message_syntax.h"
#include "platform/file.h"
#include "platform/replacement.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using core::MessageLine;
using platform::concat;

/// Follows the sections and conditions of a message file, whichever way the conditions turn out.
class Scope {
public:
    void pass(const MessageLine& line) {
        if (line.kind == MessageLine::Kind::section) {
            in_variables_ = line.argument() == core::variable_section;
            section_is_certain_ = !is_conditional();
        } else if (line.kind == MessageLine::Kind::if_keyword) {
            ++depth_;
            met_a_condition_ = true;
        } else if (line.kind == MessageLine::Kind::endif_keyword) {
            --depth_;
        }
    }

    [[nodiscard]] bool is_conditional() const { return depth_ != 0; }
    [[nodiscard]] bool met_a_condition() const { return met_a_condition_; }
    [[nodiscard]] bool may_set_variables() const { return in_variables_ || !section_is_certain_; }
    [[nodiscard]] bool always_sets_variables() const {
        return in_variables_ && section_is_certain_ && !is_conditional();
    }

private:
    bool in_variables_ = false;
    bool section_is_certain_ = true;
    bool met_a_condition_ = false;
    int depth_ = 0;
};

/// The part of the file that the line of a setting takes the place of; empty for a new line.
struct Place {
    std::size_t start = 0;
    std::size_t length = 0;
    bool needs_section = false;
};

bool has_key(const MessageLine& line, std::string_view key) {
    const std::optional<core::Assignment> assignment = core::split_assignment(line.text);
    return assignment && assignment->name == key;
}

/// The last line for a key wins, so that one is replaced, or outdone by a new line at the end if it
/// does not always count. A new key goes before the conditions, which may be about it.
/// Nothing when the conditions do not close.
std::optional<Place> place_for(std::string_view text, std::string_view key) {
    Scope scope;
    std::optional<Place> place;
    bool key_is_new = true;
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view piece = core::first_line(text.substr(start));
        const bool is_whole = piece.ends_with('\n') && (start == 0 || text[start - 1] == '\n');
        const MessageLine line = core::parse_line(piece);
        scope.pass(line);
        const bool is_safe = is_whole && scope.always_sets_variables();
        if (has_key(line, key) && scope.may_set_variables()) {
            key_is_new = false;
            place = is_safe ? std::optional(Place{start, piece.size()}) : std::nullopt;
        } else if (key_is_new && is_safe && !scope.met_a_condition() &&
                   line.kind != MessageLine::Kind::empty) {
            place = Place{.start = start + piece.size()};
        }
        start += piece.size();
    }
    if (scope.is_conditional()) {
        return std::nullopt;
    }
    return place.value_or(
        Place{.start = text.size(), .needs_section = !scope.always_sets_variables()});
}

std::string line_of(const Setting& setting) {
    return core::plain_line(concat(setting.name, '=', core::plain_value(setting.value)));
}

/// The comment of the old line stays beside the setting, or above it for want of room.
std::string replacement_for(std::string_view old_line, const Setting& setting,
                            std::string_view line_end) {
    const std::string line = line_of(setting);
    const std::string comment = core::parse_line(old_line).comment;
    if (comment.empty()) {
        return concat(line, line_end);
    }
    const std::string both = concat(line, ' ', comment);
    return concat(core::is_one_line(both) ? both : concat(comment, line_end, line), line_end);
}

std::optional<std::string> with_settings(std::string text, const std::vector<Setting>& settings) {
    const std::string_view line_end =
        text.find(platform::crlf) != std::string::npos ? platform::crlf : "\n";
    if (!text.empty() && !text.ends_with('\n')) {
        text += line_end;
    }
    const std::string section = concat('[', core::variable_section, ']', line_end);
    for (const Setting& setting : settings) {
        const std::optional<Place> place = place_for(text, setting.name);
        if (!place) {
            return std::nullopt;
        }
        const std::string line =
            replacement_for(text.substr(place->start, place->length), setting, line_end);
        text.replace(place->start, place->length, place->needs_section ? section + line : line);
    }
    return text;
}

}  // namespace

bool loads_back(const Setting& setting) { return core::is_one_line(line_of(setting)); }

core::Status update_site_file(std::string_view path, const std::vector<Setting>& settings) {
    const std::optional<std::string> old_text = platform::read_file(path);
    const std::optional<std::string> text =
        old_text ? with_settings(*old_text, settings) : std::nullopt;
    platform::Replacement output;
    if (!text || output.open(path) || output.file().write(*text) || output.file().sync() ||
        output.commit()) {
        return core::Status::failed;
    }
    return core::Status::ok;
}

}  // namespace mvx::mvxsetup
