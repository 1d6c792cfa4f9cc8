/*
 * Reads and writes lists of values that are parted by blanks or commas instead of columns. For
 * each variable the reader's `store` asks `next_value` for a text, which comes from a pending
 * repeat or from `find_item` and `take_item`, and converts it as a formatted field. Reading stops
 * for good at a '/' or at the first failure, and the variables not yet reached keep their values.
 * The writer builds one line and remembers whether its last item was a text, which decides where
 * blanks go.
 */
#include "platform/units/free_form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/units/fields.h"

namespace mvx::platform {
namespace {

// Eleven columns hold -2147483648. A longer 64-bit value is written whole and widens the line.
constexpr std::size_t integer_width = 11;
constexpr std::size_t real_width = 16;
constexpr std::size_t exponent_width = 4;
constexpr int real_digits = 9;

/// From 0.1 to below 1E9 a real is written without an exponent, whose columns stay blank.
std::string real_field(float single) {
    const auto value = static_cast<double>(single);
    if (!std::isfinite(value)) {
        return f_field(value, real_width, 0);
    }
    std::string text(number_room, ' ');
    text.resize(write_scientific(text.data(), value, real_digits - 1) - text.data());
    const std::size_t letter = text.find('e');
    const int exponent = parse_number<std::int32_t>(text.substr(letter + 1)).value_or(0);
    // The nine digits are shared out around the point. 12.5 has the exponent 1, so it gets 9 - 1 -
    // 1 = 7 decimals: "12.5000000", right-aligned in 12 columns with four blanks behind it.
    // 0.00001 has the exponent -5 and keeps its E form.
    if (exponent >= -1 && exponent < real_digits) {
        return f_field(value, real_width - exponent_width, real_digits - 1 - exponent)
            .append(exponent_width, ' ');
    }
    text[letter] = 'E';
    return right_aligned(text, real_width);
}

}  // namespace

template <typename Number>
void FreeFormReader::store(Number& value, std::optional<Number> (*convert)(std::string_view)) {
    const std::string_view text = next_value();
    // An empty text is no error: it comes from an empty place, a repeat such as "3*", a '/' or a
    // failure already noted in `status_`.
    if (text.empty()) {
        return;
    }
    if (const std::optional<Number> number = convert(text)) {
        value = *number;
    } else {
        status_ = IoStatus::bad_number;
    }
}

void FreeFormReader::read(std::int32_t& value) { store(value, read_i_field); }
void FreeFormReader::read(float& value) { store(value, read_f_field<float>); }
void FreeFormReader::read(double& value) { store(value, read_f_field<double>); }

void FreeFormReader::read(std::span<std::int32_t> values) {
    for (std::int32_t& value : values) {
        read(value);
    }
}

void FreeFormReader::read(std::span<float> values) {
    for (float& value : values) {
        read(value);
    }
}

/// Empty when the variable is to stay as it is.
std::string_view FreeFormReader::next_value() {
    if (status_ != IoStatus::ok || stopped_) {
        return {};
    }
    if (repeats_left_ > 0) {
        --repeats_left_;
        return repeated_;
    }
    if (!find_item()) {
        return {};
    }
    const std::string_view item = take_item();
    const std::size_t star = item.find('*');
    if (star == std::string_view::npos) {
        return item;
    }
    const std::int32_t count = parse_number<std::int32_t>(item.substr(0, star)).value_or(0);
    if (count < 1) {
        status_ = IoStatus::bad_number;
        return {};
    }
    // For "3*0.5" this call uses the first value and leaves two. `repeated_` points into the
    // current line, which stays in place because no further line is read until the repeats are
    // used up.
    repeats_left_ = count - 1;
    repeated_ = item.substr(star + 1);
    return repeated_;
}

/// Passes over blanks, line ends and the comma that closes the item before.
bool FreeFormReader::find_item() {
    // An item lets one comma pass, even on a later line. In "1,,3" the first comma closes the 1;
    // the second finds `comma_expected_` false and so marks an empty item. That item in turn lets
    // the second comma pass, and 3 comes next.
    for (;;) {
        rest_ = trim_left(rest_);
        if (rest_.empty()) {
            // A text source has no further lines, so its end counts as the end of a file. Blank
            // lines of a unit are passed over by the next turns of the loop.
            const ReadResult line = unit_ ? read_line(*unit_) : ReadResult{IoStatus::end_of_file};
            status_ = line.status;
            rest_ = line.bytes;
            if (!line.ok()) {
                return false;
            }
        } else if (rest_.front() == ',' && std::exchange(comma_expected_, false)) {
            rest_.remove_prefix(1);
        } else {
            // The '/' is left in place, and `stopped_` makes all later calls return at once.
            stopped_ = rest_.front() == '/';
            return !stopped_;
        }
    }
}

std::string_view FreeFormReader::take_item() {
    const auto end =
        std::ranges::find_if(rest_, [](char c) { return is_blank(c) || c == ',' || c == '/'; });
    const std::string_view item(rest_.begin(), end);
    // The blank, comma or '/' behind the item stays for `find_item` to judge. At a comma the item
    // is empty, and nothing is removed.
    rest_.remove_prefix(item.size());
    comma_expected_ = true;
    return item;
}

void FreeFormWriter::write(std::string_view text) {
    // Only a text right behind another text is joined to it without a blank. The flag starts as
    // false, so a text that opens the line gets its blank too.
    if (!std::exchange(after_text_, true)) {
        line_ += ' ';
    }
    line_ += text;
}

void FreeFormWriter::write(std::int64_t value) {
    line_ += concat(' ', right_aligned(concat(value), integer_width));
    // Makes a text that follows the number start with a blank.
    after_text_ = false;
}

void FreeFormWriter::write(float value) {
    line_ += concat(' ', real_field(value));
    after_text_ = false;
}

}  // namespace mvx::platform
