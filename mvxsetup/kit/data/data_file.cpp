#include "mvxsetup/kit/data/data_file.h"

#include <optional>
#include <utility>

#include "mvxsetup/kit/data/object_line.h"
#include "platform/file.h"
#include "platform/text.h"

namespace mvx::kit {
namespace {

constexpr std::string_view bitmap_word = "bitmap ";
constexpr int max_depth = 16;
constexpr std::size_t max_bitmap_side = 256;

/// The lines of a text that say something, trimmed.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> next() {
        while (!rest_.empty()) {
            const std::string_view raw = platform::take_until(rest_, '\n');
            ++number_;
            if (const auto line = platform::trim(raw); !line.empty() && line.front() != '#') {
                return line;
            }
        }
        return std::nullopt;
    }

    /// The next line of a block; nothing at its closing brace.
    std::optional<std::string_view> next_in_block() {
        const std::optional<std::string_view> line = next();
        if (!line) {
            throw SyntaxError("a '}' is missing");
        }
        return *line == "}" ? std::nullopt : line;
    }

    [[nodiscard]] std::size_t number() const { return number_; }

private:
    std::string_view rest_;
    std::size_t number_ = 0;
};

/// Takes the opening brace off the end of `line`; false when there is none.
bool take_brace(std::string_view& line) {
    if (!line.ends_with('{')) {
        return false;
    }
    line = platform::trim_right(line.substr(0, line.size() - 1));
    return true;
}

Definition read_object(std::string_view line, Lines& lines, int depth) {
    if (depth > max_depth) {
        throw SyntaxError("objects are nested too deeply");
    }
    const bool has_children = take_brace(line);
    Definition object = parse_object_line(line);
    if ((object.kind == kinds::window) != (depth == 0)) {
        throw SyntaxError(depth == 0 ? "an object outside a window" : "a window inside a window");
    }
    if (has_children) {
        while (const std::optional<std::string_view> child = lines.next_in_block()) {
            object.children.push_back(read_object(*child, lines, depth + 1));
        }
    }
    return object;
}

Bitmap read_bitmap(Lines& lines) {
    std::vector<std::string_view> rows;
    while (const std::optional<std::string_view> row = lines.next_in_block()) {
        if (row->size() > max_bitmap_side || rows.size() == max_bitmap_side) {
            throw SyntaxError("the bitmap is too large");
        }
        rows.push_back(*row);
    }
    std::optional<Bitmap> bitmap = bitmap_from_rows(rows);
    if (!bitmap) {
        throw SyntaxError("the bitmap is no rectangle of colour letters");
    }
    return std::move(*bitmap);
}

template <typename Map>
void add_named(Map& map, std::string_view name, typename Map::mapped_type value) {
    if (name.empty() || !map.emplace(name, std::move(value)).second) {
        throw SyntaxError(platform::concat("the name '", name, "' is empty or taken"));
    }
}

template <typename Map>
const typename Map::mapped_type* find_named(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace

DataFile DataFile::read(std::string_view path) {
    if (const std::optional<std::string> text = platform::read_file(path)) {
        return parse(*text);
    }
    DataFile file;
    file.error_ = "the file cannot be read";
    return file;
}

DataFile DataFile::parse(std::string_view text) {
    DataFile file;
    Lines lines(text);
    try {
        while (std::optional<std::string_view> line = lines.next()) {
            if (line->starts_with(bitmap_word) && take_brace(*line)) {
                const std::string_view name = line->substr(bitmap_word.size() - 1);
                add_named(file.bitmaps_, platform::trim(name), read_bitmap(lines));
            } else {
                Definition window = read_object(*line, lines, 0);
                const std::string name = window.name;
                add_named(file.windows_, name, std::move(window));
            }
        }
    } catch (const SyntaxError& fault) {
        file = {};
        file.error_ = platform::concat("line ", lines.number(), ": ", fault.what());
    }
    return file;
}

const Definition* DataFile::find_window(std::string_view name) const {
    return find_named(windows_, name);
}

const Bitmap* DataFile::find_bitmap(std::string_view name) const {
    return find_named(bitmaps_, name);
}

}  // namespace mvx::kit
