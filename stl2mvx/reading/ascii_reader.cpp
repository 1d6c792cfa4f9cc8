#include "stl2mvx/reading/ascii_reader.h"

#include <algorithm>
#include <optional>

#include "platform/numbers.h"
#include "platform/text.h"

namespace mvx::stl2mvx {
namespace {

constexpr std::int64_t lines_per_facet = 7;

/// No more of a line is held at once, so that a file without line ends cannot fill the memory.
constexpr std::size_t line_limit = std::size_t{1} << 20;

bool is_unfinished(std::string_view piece) {
    return piece.size() == line_limit && piece.back() != '\n';
}

/// A crash or a broken copy leaves whole sectors of zeros, which must not pass for blanks.
bool holds_lost_sector(std::string_view line) {
    constexpr std::size_t sector_size = 512;
    return line.size() >= sector_size && line.find('\0') != std::string_view::npos;
}

bool begins_with(std::string_view line, std::string_view word) {
    return platform::equal_ignoring_case(line.substr(0, word.size()), word);
}

/// True for "endsolid", "end solid" and "end", and not for the end of a loop or a facet.
bool is_end_of_solid(std::string_view line) {
    constexpr std::string_view end = "end";
    if (!begins_with(line, end)) {
        return false;
    }
    const std::string_view rest = platform::trim_left(line.substr(end.size()));
    return rest.empty() || begins_with(rest, "s");
}

/// Any text may follow a solid, but no geometry is passed over with it.
bool is_geometry(std::string_view line) {
    return begins_with(line, "solid") || begins_with(line, "facet") || begins_with(line, "vertex");
}

}  // namespace

bool AsciiReader::read_ascii_facet(Facet& facet) {
    if (!find_facet_line() || !read_point_after('l', facet.normal) || !skip_line_of_facet()) {
        return false;
    }
    for (Point& vertex : facet.vertices) {
        if (!read_vertex(vertex)) {
            return false;
        }
    }
    const bool has_end_of_loop = skip_line_of_facet();
    return has_end_of_loop && skip_line_of_facet();
}

bool AsciiReader::read_ascii_triangle(Facet& facet) {
    if (!read_ascii_facet(facet)) {
        return false;
    }
    for (Point& vertex : facet.vertices) {
        vertex = scale_(vertex);
    }
    return true;
}

/// Moves to the next line that is not blank. False at the end of the file.
bool AsciiReader::next_line() {
    do {
        const std::string_view line = input_->bytes().read_raw_line(line_limit);
        if (line.empty()) {
            return false;
        }
        ++line_number_;
        has_lost_sector_ = has_lost_sector_ || holds_lost_sector(line);
        line_ = platform::trim_left(is_unfinished(line) ? squeeze_long_line(line) : line);
    } while (line_.empty());
    return true;
}

/// Reads a long line to its end, and gives as many of its words as fit the limit.
std::string_view AsciiReader::squeeze_long_line(std::string_view start) {
    long_line_ = " ";
    for (std::string_view piece = start;; piece = input_->bytes().read_raw_line(line_limit)) {
        for (const char c : piece) {
            // A run of blanks becomes one: a space when all of it is white space, else a control
            // character, which spoils the number that it stands in or before.
            if (!platform::is_blank(c) || !platform::is_blank(long_line_.back())) {
                if (long_line_.size() < line_limit) {
                    long_line_ += platform::is_white_space(c) ? ' ' : c;
                }
            } else if (!platform::is_white_space(c)) {
                long_line_.back() = c;
            }
        }
        if (!is_unfinished(piece)) {
            break;
        }
    }
    if (long_line_.size() == line_limit) {
        // A number that was cut short must not pass for a whole one.
        std::fill(long_line_.begin() + static_cast<std::ptrdiff_t>(long_line_.rfind(' ')) + 1,
                  long_line_.end(), '?');
    }
    return long_line_;
}

/// Moves to the first line of the next facet, past the ends and beginnings of solids.
bool AsciiReader::find_facet_line() {
    bool after_solid = false;
    while (next_line()) {
        if (after_solid && !is_geometry(line_)) {
            continue;
        }
        const char initial = platform::to_upper(line_.front());
        if (initial == 'F') {
            return true;
        }
        after_solid = is_end_of_solid(line_);
        if (!after_solid && initial != 'S') {
            return stop(Damage::malformed);
        }
    }
    return false;
}

bool AsciiReader::next_line_of_facet() {
    if (!next_line()) {
        return stop(Damage::cut_off);
    }
    return !has_lost_sector_ || stop(Damage::malformed);
}

/// Passes over a line that holds only keywords. It may be anything but the start of another facet.
bool AsciiReader::skip_line_of_facet() {
    return next_line_of_facet() && (!begins_with(line_, "facet") || stop(Damage::malformed));
}

/// Reads the three reals after the first `letter` of the line, or else after its capital.
bool AsciiReader::read_point_after(char letter, Point& point) {
    std::size_t place = line_.find(letter);
    if (place == std::string_view::npos) {
        place = line_.find(platform::to_upper(letter));
    }
    if (place == std::string_view::npos) {
        return stop(Damage::malformed);
    }
    std::string_view text = line_.substr(place + 1);
    for (const Axis axis : axes) {
        text = platform::skip_white_space(text);
        const std::optional<float> real = platform::take_number<float>(text);
        if (!real) {
            return stop(Damage::malformed);
        }
        point.*axis = *real;
    }
    return true;
}

bool AsciiReader::read_vertex(Point& vertex) {
    return next_line_of_facet() && read_point_after('x', vertex) &&
           (is_finite(scale_(vertex)) || stop(Damage::not_finite));
}

/// Ends the data at the current line. Returns false.
bool AsciiReader::stop(Damage damage) {
    input_->note_damage(damage, "line", line_number_);
    return false;
}

std::int64_t estimate_ascii_facets(StlFile& input) {
    platform::Reader& bytes = input.bytes();
    std::int64_t lines = 0;
    bool ends_in_line = false;
    for (std::string_view block = bytes.peek(); !block.empty(); block = bytes.peek()) {
        lines += std::count(block.begin(), block.end(), '\n');
        ends_in_line = block.back() != '\n';
        bytes.skip(block.size());
    }
    bytes.seek(0);
    const std::int64_t after_solid_line = lines + (ends_in_line ? 1 : 0) - 1;
    return std::max<std::int64_t>(1, after_solid_line / lines_per_facet);
}

}  // namespace mvx::stl2mvx
