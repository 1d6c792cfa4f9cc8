/*
 * Formats headers and number rows into `lines_`, which `end_line` completes with a separator, the
 * pending comment and a line end. Outside a hold, each finished line goes to the unit at once.
 * During a hold the lines pile up until `release` writes them together or `discard` drops them.
 * Either one ends the hold.
 */
#include "setmvx/output/surface_writer.h"

#include <algorithm>

#include "platform/stream.h"
#include "platform/text.h"
#include "platform/units/fields.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t max_comment_length = 30;
constexpr std::size_t kind_columns = 4;
constexpr int spare_decimals = 2;
constexpr std::size_t integer_columns = 6;
constexpr std::size_t real_columns = 22;
constexpr int real_digits = 14;
// As for the single-precision fields, 8 columns remain beside the digits (26 - 18, 22 - 14) for
// the sign, the point and the exponent.
constexpr std::size_t wide_real_columns = 26;
constexpr int wide_real_digits = 18;

/// Only a negative value gets a sign, which -0 is not.
double without_negative_zero(double value) { return value + 0.0; }

}  // namespace

struct SurfaceWriter::HeaderColumns {
    std::size_t n1;
    std::size_t n2;
    std::size_t spare;
};

void SurfaceWriter::sdwcom(std::string_view text) {
    text = platform::trim_right(text);
    comment_.clear();
    if (!text.empty()) {
        comment_.append("(").append(text).append(")");
        // The limit includes the parentheses: 28 characters of text fit whole, and from 29 on the
        // closing parenthesis is cut off.
        comment_.resize(std::min(comment_.size(), max_comment_length));
    }
}

void SurfaceWriter::sdwsep(const RecordHeader& header) {
    // With the 4 columns of the kind, the fields take 5 + 6 + 4 + 8 = 23 columns; the compact form
    // takes 4 + 4 + 4 + 10 = 22.
    write_header(header, {.n1 = 5, .n2 = 6, .spare = 8});
}

void SurfaceWriter::sdwsepc(const RecordHeader& header) {
    write_header(header, {.n1 = 4, .n2 = 4, .spare = 10});
}

void SurfaceWriter::sdwni(std::span<const int> values) {
    for (const int value : values) {
        platform::append_i_field(lines_, value, integer_columns);
    }
    end_line(" ");
}

void SurfaceWriter::sdwnr(std::span<const float> values) {
    for (const float value : values) {
        platform::append_e_field(lines_, without_negative_zero(static_cast<double>(value)),
                                 real_columns, real_digits);
    }
    end_line(" ");
}

void SurfaceWriter::sdwnx(std::span<const double> values) {
    for (const double value : values) {
        platform::append_e_field(lines_, without_negative_zero(value), wide_real_columns,
                                 wide_real_digits);
    }
    end_line(" ");
}

void SurfaceWriter::release() {
    platform::require(unit_, platform::write_text(unit_, lines_));
    // The written lines must leave the buffer, or the next release would write them again.
    discard();
}

// A comment set for a line not yet begun survives this and ends the next line.
void SurfaceWriter::discard() {
    lines_.clear();
    holding_ = false;
}

// Held lines are still in `lines_` and are not covered.
void SurfaceWriter::flush() const { platform::require(unit_, platform::flush_unit(unit_)); }

void SurfaceWriter::write_header(const RecordHeader& header, const HeaderColumns& columns) {
    platform::append_i_field(lines_, header.n1, columns.n1);
    platform::append_i_field(lines_, header.n2, columns.n2);
    platform::append_i_field(lines_, static_cast<int>(header.kind), kind_columns);
    platform::append_f_field(lines_, static_cast<double>(header.spare), columns.spare,
                             spare_decimals);
    end_line(" * ");
}

void SurfaceWriter::end_line(std::string_view separator) {
    lines_.append(separator).append(comment_).append(platform::crlf);
    // A comment serves one line, even a held one; a line without a comment still ends with its
    // separator.
    comment_.clear();
    if (!holding_) {
        release();
    }
}

}  // namespace mvx::setmvx
