/*
 * Draws a progress bar over itself with carriage returns, and remembers across calls how many
 * stars were last shown so that it prints only when the bar grows.
 */
#include "records/numeric/progress.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/text.h"
#include "platform/units/dialogue.h"

namespace mvx::records {

void prgbar(int total, int current) {
    constexpr std::int64_t full_bar = 30;
    static std::int64_t stars_shown = 0;

    // full_bar is a 64-bit value, so the product cannot overflow an int. A total below 1 counts as
    // 1, which avoids a division by zero. For 15 of 60 the result is 450 / 60, cut to 7 stars.
    const std::int64_t stars =
        std::min(std::abs(current * full_bar / std::max(total, 1)), full_bar);
    if (current == 0) {
        platform::print_text("\r 10-20-30-40-50-60-70-80-90-100%\n\n");
    }
    if (stars > stars_shown) {
        platform::print_text(platform::concat("\r ", std::string(stars, '*'), '\r',
                                              stars == full_bar ? "\n\n" : ""));
    }
    // Stored even when the count falls, so that a call with a current of 0 makes the next bar
    // start from nothing.
    stars_shown = stars;
}

void prgcr() { platform::print_text("\r"); }

void clsscr() { platform::clear_console(); }

}  // namespace mvx::records
