#include "core/message_syntax.h"

#include "platform/stream.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using Kind = MessageLine::Kind;

constexpr char comment_mark = '#';
constexpr std::string_view if_word = "/if";

/// A keyword is known by its first letters alone.
Kind kind_of(std::string_view text) {
    text = platform::trim_left(text);
    if (text.empty()) {
        return Kind::empty;
    }
    if (text.starts_with('[')) {
        return Kind::section;
    }
    if (!text.starts_with('/') || text.starts_with("//")) {
        return Kind::message;
    }
    if (text.starts_with(if_word)) {
        return Kind::if_keyword;
    }
    if (text.starts_with("/else")) {
        return Kind::else_keyword;
    }
    return text.starts_with("/endif") ? Kind::endif_keyword : Kind::unknown;
}

}  // namespace

std::string_view first_line(std::string_view text) {
    const std::string_view whole = text.substr(0, text.find('\n'));
    const bool fits = platform::without_line_end(whole).size() <= max_message_line;
    return text.substr(0, fits ? whole.size() + 1 : max_message_line);
}

std::string_view MessageLine::argument() const {
    const std::string_view line = platform::trim(text);
    if (kind == Kind::section) {
        return line.substr(1, line.find(']') - 1);
    }
    return kind == Kind::if_keyword ? line.substr(if_word.size()) : "";
}

MessageLine parse_line(std::string_view line) {
    line = platform::trim_right(line.substr(0, line.find('\0')));
    MessageLine parsed;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == comment_mark && (++at == line.size() || line[at] != comment_mark)) {
            parsed.comment = line.substr(at - 1);
            break;
        }
        parsed.text += line[at];
    }
    parsed.kind = kind_of(parsed.text);
    return parsed;
}

std::string plain_value(std::string_view value) { return platform::replace_all(value, "+", "++"); }

std::string plain_line(std::string_view text) { return platform::replace_all(text, "#", "##"); }

bool is_one_line(std::string_view line) {
    return line.size() <= max_message_line && line.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace mvx::core
