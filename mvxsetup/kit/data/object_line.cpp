#include "mvxsetup/kit/data/object_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"

namespace mvx::kit {
namespace {

template <typename Value>
using Word = std::pair<std::string_view, Value>;

constexpr auto kind_words = std::to_array<Word<KindId>>({
    {"border", kinds::border},
    {"button", kinds::button},
    {"combo_box", kinds::combo_box},
    {"group", kinds::group},
    {"list", kinds::vertical_list},
    {"maximize_button", kinds::maximize_button},
    {"minimize_button", kinds::minimize_button},
    {"prompt", kinds::prompt},
    {"scroll_bar", kinds::scroll_bar},
    {"string", kinds::string_field},
    {"system_button", kinds::system_button},
    {"text", kinds::text_field},
    {"title", kinds::title},
    {"window", kinds::window},
});

constexpr auto object_flag_words = std::to_array<Word<ObjectFlag>>({
    {"centred", ObjectFlag::centred},
    {"right_aligned", ObjectFlag::right_aligned},
    {"view_only", ObjectFlag::view_only},
    {"keeps_text", ObjectFlag::keeps_text},
    {"fills_parent", ObjectFlag::fills_parent},
    {"non_selectable", ObjectFlag::non_selectable},
});

constexpr auto advanced_flag_words = std::to_array<Word<AdvancedFlag>>({
    {"no_focus", AdvancedFlag::no_focus},
    {"fixed_size", AdvancedFlag::fixed_size},
    {"modal", AdvancedFlag::modal},
});

constexpr auto button_flag_words = std::to_array<Word<ButtonFlag>>({
    {"momentary", ButtonFlag::momentary},
    {"default", ButtonFlag::default_button},
    {"cancel", ButtonFlag::cancel_button},
    {"flat", ButtonFlag::flat},
    {"check_box", ButtonFlag::check_box},
    {"radio", ButtonFlag::radio},
    {"posts_value", ButtonFlag::posts_value},
});

/// Far beyond any screen, and small enough for every sum of pixels.
constexpr double max_cells = 1000;

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
    throw SyntaxError(platform::concat(what, " '", text, "'"));
}

template <typename Value, std::size_t size>
std::optional<Value> meaning(const std::array<Word<Value>, size>& words, std::string_view word) {
    const auto found = std::ranges::find(words, word, &Word<Value>::first);
    return found != words.end() ? std::optional(found->second) : std::nullopt;
}

/// Takes the next word off `line`. Blanks between double quotes belong to it; the quotes do not.
std::string take_unquoted_word(std::string_view& line) {
    std::string word;
    bool quoted = false;
    for (; !line.empty() && (quoted || !platform::is_blank(line.front())); line.remove_prefix(1)) {
        if (line.front() == '"') {
            quoted = !quoted;
        } else {
            word += line.front();
        }
    }
    if (quoted) {
        refuse("no closing quote in", word);
    }
    line = platform::trim_left(line);
    return word;
}

int parse_integer(std::string_view text) {
    const auto number = platform::parse_number<std::int32_t>(text);
    if (!number) {
        refuse("bad number", text);
    }
    return *number;
}

int parse_tenths(std::string_view text) {
    const double cells = platform::parse_number<double>(text).value_or(-1);
    if (!(cells >= 0 && cells <= max_cells)) {
        refuse("bad measure", text);
    }
    return static_cast<int>(std::lround(cells * tenths_per_cell));
}

Region parse_region(std::string_view text) {
    const std::vector<std::string_view> measures = platform::split(text, ",");
    if (measures.size() != 4) {
        refuse("bad region", text);
    }
    return {parse_tenths(measures[0]), parse_tenths(measures[1]), parse_tenths(measures[2]),
            parse_tenths(measures[3]), Unit::tenths};
}

void set_style(Definition& object, std::string_view styles) {
    for (const std::string_view style : platform::split(styles, ",")) {
        if (const auto flag = meaning(object_flag_words, style)) {
            object.flags.set(*flag);
        } else if (const auto advanced = meaning(advanced_flag_words, style)) {
            object.advanced_flags.set(*advanced);
        } else if (const auto button = meaning(button_flag_words, style)) {
            object.button_flags.set(*button);
        } else {
            refuse("unknown style", style);
        }
    }
}

void set_attribute(Definition& object, std::string_view key, std::string_view value) {
    if (key == "kind") {
        object.kind = parse_integer(value);
    } else if (key == "number") {
        object.number = parse_integer(value);
    } else if (key == "value") {
        object.value = parse_integer(value);
    } else if (key == "length") {
        object.length = parse_integer(value);
    } else if (key == "function") {
        object.function = parse_integer(value);
    } else if (key == "at") {
        object.region = parse_region(value);
    } else if (key == "text") {
        object.text = value;
    } else if (key == "bitmap") {
        object.bitmap = value;
    } else if (key == "style") {
        set_style(object, value);
    } else {
        refuse("unknown attribute", key);
    }
}

}  // namespace

Definition parse_object_line(std::string_view line) {
    const std::string kind_word = take_unquoted_word(line);
    const std::optional<KindId> kind = meaning(kind_words, kind_word);
    if (!kind) {
        refuse("unknown kind", kind_word);
    }
    Definition object;
    object.kind = *kind;
    for (bool first = true; !line.empty(); first = false) {
        const std::string word = take_unquoted_word(line);
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            set_attribute(object, word.substr(0, equals), word.substr(equals + 1));
        } else if (first) {
            object.name = word;
        } else {
            refuse("no value for", word);
        }
    }
    return object;
}

}  // namespace mvx::kit
