/*
 * Builds cursor and erase sequences and prints them through trmesc, which puts the
 * carriage-control character in front. That character is itself output, so the routines that must
 * end in the first column print a carriage return after their sequence.
 */
#include "setmvx/dialogue/terminal.h"

#include <cstdlib>

#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "setmvx/dialogue/console.h"

namespace mvx::setmvx {

void Terminal::trmesc(std::string_view sequence) const {
    platform::print_text(platform::concat(control_, "\x1b[", sequence));
}

void Terminal::trmbel() const { platform::print_text("\a"); }

void Terminal::trmcls() const {
    trmpos(1, 1);
    trmeos();
}

void Terminal::trmeol() const { trmesc("K"); }

void Terminal::trmeos() const { trmesc("J"); }

void Terminal::trmrev(bool reverse) const { trmesc(reverse ? "7m" : "0m"); }

void Terminal::trmpos(int column, int row) const {
    trmesc(platform::concat(row, ';', column, 'f'));
}

void Terminal::trmmov(Axis axis, int count) const {
    // Terminals take a count of 0 in these sequences as 1, so sending it would move the cursor.
    if (count == 0) {
        return;
    }
    // The first letter serves positive counts: -2 on the vertical axis sends "2A", two lines up.
    const std::string_view letters = axis == Axis::horizontal ? "CD" : "BA";
    trmesc(platform::concat(std::abs(count), count > 0 ? letters.front() : letters.back()));
}

void Terminal::trmrel(int columns, int rows) const {
    trmmov(Axis::horizontal, columns);
    trmmov(Axis::vertical, rows);
}

void Terminal::move_lines(int rows) const {
    trmrel(0, rows);
    // The carriage-control character took the cursor off the first column.
    platform::print_text("\r");
}

void Terminal::erase_line() const {
    trmeol();
    platform::print_text("\r");
}

void Terminal::redraw(int rows_up, std::string_view label, int number) const {
    trmrel(0, -rows_up);
    erase_line();
    affint(label, number);
    // Printing the label already brings the cursor one line down, so after 3 rows up only 2
    // remain.
    if (rows_up > 1) {
        move_lines(rows_up - 1);
    }
}

}  // namespace mvx::setmvx
