/// The control sequences of the terminal, with which progress lines are redrawn in place.
#pragma once

#include <string_view>

namespace mvx::setmvx {

enum class Axis : int { horizontal = 1, vertical = 2 };

class Terminal {
public:
    /// Sets the carriage-control character that precedes each sequence, a blank at first.
    void trmcc(char control) { control_ = control; }

    /// Writes the carriage-control character, ESC, "[" and `sequence`. No line is ended: that
    /// would undo a move upwards.
    void trmesc(std::string_view sequence) const;

    void trmbel() const;                     ///< rings the bell
    void trmcls() const;                     ///< clears the screen
    void trmeol() const;                     ///< erases to the end of the line
    void trmeos() const;                     ///< erases to the end of the screen
    void trmrev(bool reverse) const;         ///< switches reverse video
    void trmpos(int column, int row) const;  ///< puts the cursor there, counting from 1

    /// Moves the cursor. A positive count goes to the right, or down.
    void trmmov(Axis axis, int count) const;
    void trmrel(int columns, int rows) const;

    /// Goes to the start of the line `rows` further down: with -1, the next line that is printed
    /// takes the place of the last one.
    void move_lines(int rows) const;
    /// Empties the cursor's line, and goes to its start.
    void erase_line() const;

    /// Replaces the line `rows_up` above the cursor with a label and its number, and comes back.
    /// The cursor thus stays below all that is shown, where a fatal report can follow.
    void redraw(int rows_up, std::string_view label, int number) const;

private:
    char control_ = ' ';
};

}  // namespace mvx::setmvx
