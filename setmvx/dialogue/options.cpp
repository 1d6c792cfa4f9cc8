/*
 * Decides which entities a selection lets through, and reads from a settings file how u and v are
 * to be reinverted. A settings file that is missing, empty or without a number at its start gives
 * the default conversion, without a message.
 */
#include "setmvx/dialogue/options.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "platform/units/fields.h"
#include "platform/units/free_form.h"
#include "records/numeric/catalogue.h"
#include "records/numeric/texts.h"
#include "setmvx/dialogue/console.h"

namespace mvx::setmvx {
namespace {

constexpr std::string_view conversion_file = "?CFG/setcv60.dat";
constexpr std::size_t conversion_lines = 2;
constexpr std::size_t line_width = 80;
constexpr std::size_t max_weight_words = 10;
constexpr std::size_t number_width = 10;

bool accepts(const std::vector<int>& list, int number) {
    return list.empty() || std::find(list.begin(), list.end(), number) != list.end();
}

void read_weight_types(std::string_view line, Conversion& conversion) {
    for (const std::string& word : records::splitw(line, max_weight_words, number_width)) {
        const std::optional<int> type = platform::read_i_field(word);
        // A word that is no number ends the list, while a number out of range is just skipped: "0
        // x 5" sets nothing.
        if (!type) {
            return;
        }
        if (*type >= 1 && *type <= Conversion::max_weight_type) {
            conversion.weight_types.set(*type);
        }
    }
}

void report(const Conversion& conversion) {
    affich();
    platform::print_line(
        platform::free_form("*** ", conversion_file, " = ", conversion.reinversion));
    affich(platform::concat(
        "- u,v re-inverses sur ",
        conversion.reinverts_composite_surfaces() ? " @40 - Surface Composite   " : "",
        conversion.reinverts_pole_surfaces() ? " @41 - Surface NURBS" : ""));
}

}  // namespace

// Both lists must accept, and an empty one accepts everything: with block 17 listed and no types,
// block 17 passes whatever its type.
bool Selection::selent(int block, int type) const {
    return accepts(blocks, block) && accepts(types, type);
}

Conversion lircnv() {
    const records::LoadedLines file =
        records::littxt(conversion_file, line_width, conversion_lines);
    if (file.status != records::LoadStatus::ok || file.lines.empty()) {
        return {};
    }
    const std::optional<int> mode = platform::read_i_field(file.lines[0].substr(0, number_width));
    if (!mode) {
        return {};
    }
    Conversion conversion{.reinversion = *mode};
    // The line of weight types may be missing; the mode then stands alone.
    if (file.lines.size() == conversion_lines) {
        read_weight_types(file.lines[1], conversion);
    }
    // A mode of 0 or less is kept, but not shown.
    if (conversion.reinversion > 0) {
        report(conversion);
    }
    return conversion;
}

}  // namespace mvx::setmvx
