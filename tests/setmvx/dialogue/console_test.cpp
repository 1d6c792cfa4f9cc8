/*
 * Checks the exact bytes that the dialogue routines and the Terminal print. printed_by runs the
 * print calls through run_steps and hands back their standard output, so each test compares a
 * whole string, carriage-control column included.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "setmvx/dialogue/console.h"
#include "setmvx/dialogue/terminal.h"
#include "tests/support/child.h"

namespace mvx::setmvx {
namespace {

std::string printed_by(const std::function<void()>& print) { return test::run_steps(print).out; }

TEST(Console, CutsLongTexts) {
    const std::string text(90, 'x');
    // The heading keeps its 60 characters, but the rule under it stops at 52 dashes and is filled
    // up with 8 blanks.
    EXPECT_EQ(printed_by([&] { titre(text.substr(0, 60)); }),
              ' ' + text.substr(0, 60) + "\n " + std::string(52, '-') + "        \n");
    EXPECT_EQ(printed_by([&] { affqst(text); }), ' ' + text.substr(0, 80) + " : ");
    EXPECT_EQ(printed_by([&] { bipmsg(text); }), ' ' + text.substr(0, 70) + "\a\n");
    // Seven digits do not fit the six columns of the number, so asterisks fill them.
    EXPECT_EQ(printed_by([] { affint("n", 1234567); }), " n******\n");
}

TEST(Console, UnderlinesAHeadingToItsWidthOnTheScreen) {
    EXPECT_EQ(printed_by([] { titre("Entités"); }), " Entités\n -------\n");
    // Dashes count screen columns, not bytes or characters: two double-width characters, a blank
    // and three letters make 4 + 1 + 3 = 8.
    EXPECT_EQ(printed_by([] { titre("変換 SET"); }), " 変換 SET\n --------\n");
}

TEST(Console, ShowsTheOriginOfAFile) {
    EXPECT_EQ(printed_by([] {
                  // Trailing blanks go, a blank text becomes <non-specifie>, and the seventh text,
                  // "g", is not shown.
                  affhdr({"a", "b", "c  ", "d", " ", "f", "g", "h"});
              }),
              " \n"
              " Version de SET   :a\n"
              " Interface SET    :b\n"
              " Systeme emetteur :c\n"
              "          Version :d\n"
              " Societe          :<non-specifie>\n"
              " Etablissement    :f\n"
              " Emetteur         :h\n"
              " \n");
}

TEST(Terminal, WritesEachSequenceBehindTheCarriageControlCharacter) {
    const std::string sequences = printed_by([] {
        Terminal terminal;
        terminal.trmrel(0, -1);
        terminal.trmcc('+');
        terminal.trmrel(-2, 12);
        terminal.trmmov(Axis::horizontal, 3);
        terminal.trmpos(7, 24);
        terminal.trmcls();
        terminal.trmeol();
        terminal.trmrev(true);
        terminal.trmrev(false);
        terminal.trmbel();
    });
    // A zero distance writes nothing, trmrel moves sideways before it moves up or down, and
    // trmpos(7, 24) puts the second argument first. The bell alone has no control character before
    // it.
    EXPECT_EQ(sequences,
              " \33[1A+\33[2D+\33[12B+\33[3C+\33[24;7f+\33[1;1f+\33[J+\33[K+\33[7m+\33[0m\a");
}

}  // namespace
}  // namespace mvx::setmvx
