/*
 * Prints the closing report in one run of `bilan`: heading, file names, a line for each selected
 * type, then tables of what the log holds. Both tables go through `errtab`, with an `ErrorTable`
 * giving the range of types and the titles. The selection and the log are read, not changed.
 */
#include "setmvx/output/report.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/units/fields.h"
#include "setmvx/dialogue/console.h"
#include "setmvx/output/shown_name.h"

namespace mvx::setmvx {
namespace {

using platform::concat;
using platform::i_field;

/// A table of the log's counts, for the types from 1 to `last_type`.
struct ErrorTable {
    int last_type;
    Text title;
    Text subtitle;
};

constexpr ErrorTable block_table{120, Text::block_errors_title, Text::block_errors_subtitle};
constexpr ErrorTable sub_block_table{61, Text::sub_block_errors_title,
                                     Text::sub_block_errors_subtitle};

constexpr std::size_t table_columns = 40;
constexpr std::size_t type_columns = 3;
constexpr std::size_t block_count_columns = 5;
constexpr std::size_t error_count_columns = 3;

std::string row_heading(SetType type) {
    return concat('@', i_field(number(type), type_columns), " - ", type_column(type));
}

void stattab(const SelectedBlocks& selected, const Log& log) {
    for (const auto& [type, blocks] : selected) {
        // A block counts as translated when the log does not hold it: 12 selected blocks, 2 of
        // them logged, give 10 / 12.
        const auto translated = std::count_if(blocks.begin(), blocks.end(),
                                              [&log](int block) { return !log.holds(block); });
        affich(concat(row_heading(type), " : ", i_field(translated, block_count_columns), " /",
                      i_field(std::ssize(blocks), block_count_columns)));
    }
}

void errtab(const ErrorCounts& counts, const ErrorTable& table) {
    int total = 0;
    for (const auto& [type, count] : counts) {
        // A type outside the range is missing from the total as well as from the rows: 61 is still
        // a sub-block row, 62 is not.
        if (type < 1 || type > table.last_type) {
            continue;
        }
        // `total` doubles as the sign that the titles are out, which relies on counts above zero.
        // They come with the first row, so a table without rows prints nothing.
        if (total == 0) {
            msgtxt(table.title);
            msgtxt(table.subtitle);
        }
        affich(concat(row_heading(SetType{type}), i_field(count, error_count_columns)));
        total += count;
    }
    if (total > 0) {
        // Both lines are aligned to column 40, so that the sum ends under its rule.
        affich(platform::right_aligned("====", table_columns));
        affich(i_field(total, table_columns));
    }
}

}  // namespace

void bilan(const SelectedBlocks& selected, const Log& log, const FileNames& names) {
    affich();
    msgtxt(Text::rule);
    affich();
    tittxt(Text::report_heading);
    affich();
    affich(concat(shown_name(names.input), " --> ", shown_name(names.output)));
    affich();
    stattab(selected, log);
    affich();

    // A log whose types lie outside both tables still gets the heading and the pointer to the log,
    // with no table between them.
    if (!log.empty()) {
        msgtxt(Text::untranslated_heading);
        errtab(log.block_errors(), block_table);
        errtab(log.sub_block_errors(), sub_block_table);
        affich(concat(catalogue_text(Text::see_log), ' ', shown_name(names.log)));
        affich();
    }
}

}  // namespace mvx::setmvx
