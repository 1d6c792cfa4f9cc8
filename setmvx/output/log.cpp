/*
 * Writes one line for each entity that was not translated and keeps the console count in step.
 * Both forms of errent mark the block as logged, count the type, then pass through write_entry,
 * which puts the header before the first line.
 */
#include "setmvx/output/log.h"

#include "platform/text.h"
#include "platform/units/fields.h"
#include "platform/units/units.h"
#include "setmvx/dialogue/console.h"
#include "setmvx/dialogue/options.h"
#include "setmvx/output/shown_name.h"

namespace mvx::setmvx {
namespace {

using platform::concat;

constexpr std::size_t name_columns = 30;
constexpr std::size_t type_columns = 3;
constexpr std::size_t address_columns = 5;
constexpr std::size_t max_reason_length = 60;

void write_line(std::string_view line) {
    platform::require(log_unit, platform::write_line(log_unit, line));
}

std::string reason_part(std::string_view reason) {
    reason = platform::trim_right(reason);
    // The limit covers the parentheses too: a reason of 57 characters just fits in 60, and a
    // longer one loses its end and the closing parenthesis.
    return reason.empty() ? "" : concat(" (", reason, ')').substr(0, max_reason_length);
}

}  // namespace

std::string type_column(SetType type) {
    return platform::read_a_field(type_name(type), name_columns);
}

void Log::errent(int block, std::string_view reason) {
    const int type = blocks_.blctyp(block);
    logged_blocks_.insert(block);
    ++block_errors_[type];
    write_entry('@', type, block, type_column(SetType{type}), reason);
}

void Log::errent(const SubBlock& sub_block, std::string_view reason) {
    const int type = number(sub_block.type);
    // The block around the sub-block is marked, so that holds answers for the block as a whole.
    logged_blocks_.insert(blocks_.blkcur(sub_block.position));
    ++sub_block_errors_[type];
    // The minus sign tells a position from a block number. The name stays blank because type_name
    // knows block types only: 21 is a pole curve there, but a segment as a sub-block.
    write_entry('#', type, -sub_block.position, type_column(SetType::none), reason);
}

void Log::flush() const { platform::require(log_unit, platform::flush_unit(log_unit)); }

void Log::write_header() const {
    write_line(concat(' ', catalogue_text(Text::title), " 4.20"));
    write_line(concat(' ', catalogue_text(Text::rule)));
    write_line(concat(' ', shown_name(input_name_)));
    write_line(concat(' ', catalogue_text(Text::untranslated_heading)));
    write_line(" ");
}

void Log::write_entry(char marker, int type, int address, std::string_view name,
                      std::string_view reason) {
    // Has to come before the increment, since empty looks at entry_count_.
    if (empty()) {
        write_header();
    }
    ++entry_count_;
    write_line(concat(catalogue_text(Text::log_entry), ' ', marker,
                      platform::read_a_field(concat(type), type_columns), ',',
                      platform::i_field(address, address_columns), " - ", name,
                      reason_part(reason)));
    // Comes last, so the console shows an entry only once its line was written.
    show_count();
}

void Log::show_count() const {
    const std::string label = concat("   ", catalogue_text(Text::untranslated_count), " : ");
    if (entry_count_ == 1) {
        // Printed, since a move downwards makes no room at the foot of the screen.
        affich();
        affint(label, entry_count_);
    } else {
        terminal_.redraw(1, label, entry_count_);
    }
}

}  // namespace mvx::setmvx
