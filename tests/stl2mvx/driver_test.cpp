/*
 * Exercises the converter from its dialogue to the files it leaves. `answer` starts the real
 * program with prepared replies, while `convert` and `convert_with` enter behind the dialogue,
 * where settings such as the subfile limit can be chosen freely. The failure cases share one rule:
 * an earlier output file survives and the job directory ends up empty. The last two cases call the
 * prompt functions alone, on plain input and on a terminal.
 */
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/file.h"
#include "platform/text.h"
#include "stl2mvx/stdio2.h"
#include "tests/stl2mvx/models.h"

namespace mvx::stl2mvx {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Driver : public Converter {
protected:
    // The replies become the standard input of the program, one line to a question. When they run
    // out, the remaining questions meet the end of the input.
    static test::Outcome answer(std::string_view answers,
                                const std::vector<std::string>& arguments = {}) {
        return test::run_program("stl2mvx", arguments, answers);
    }
};

std::string stars(std::size_t count) { return std::string(count, '*') + '\n'; }

TEST_F(Driver, ReducesSurfaceStlWhenNothingIsAnswered) {
    home_.write("work/surface.stl", ascii_stl(sheet({"#"})));
    // Two empty lines answer the first two of five questions; the other three take their defaults
    // at the end of the input. The two triangles of the cell come out as one polygon of five
    // points, the last repeating the first.
    const test::Outcome outcome = answer("\n\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(
        outcome.out,
        "\a\n" + stars(47) +
            "***  CONVERTING ASCII/BINARY STL TO MOLVEX\n"
            "***   WITH REDUCTION OF LARGE STL-FILES\n"
            "***        Version : 1.10 02/07/00\n" +
            stars(47) +
            "\n*** Input STL file-name [surface.stl] :     Input STL file-name : surface.stl\n"
            "*** STL file-format (1:Ascii, 2:Binary) [1] :     STL file-format : Ascii\n"
            "*** Measuring unit (1:mm, 2:inch) [1] :     Measuring unit : mm\n"
            "*** Output MVX filename [surface.mvx] :     Output MVX filename : surface.mvx\n"
            "*** Tolerance for reduction (mm) [0.020] : "
            "    Tolerance for reduction : 0.020 mm\n\n"
            "*** PREPARING file surface.stl...\n"
            "*** Number of triangles : 2\n"
            "*** REDUCING subfile_1 (2 triangles)...\n"
            "*** Polygonal faces : 1\n"
            "\a*** OK\n");
    EXPECT_EQ(home_.read("work/surface.mvx"),
              "2 2 40 0.0 * 1\r\n"
              "2 2 10 0.0\r\n"
              "  0.000000   0.000000   1.000000\r\n"
              "5 1 22 0.0\r\n"
              "      1.00       0.00       0.00\r\n"
              "      1.00       1.00       0.00\r\n"
              "      0.00       1.00       0.00\r\n"
              "      0.00       0.00       0.00\r\n"
              "      1.00       0.00       0.00\r\n");
    EXPECT_THAT(home_.list("job"), testing::IsEmpty());
}

TEST_F(Driver, ConvertsDirectlyUpToAHundredthAndScalesOnlyTheVertices) {
    home_.write("work/a.b.stl", binary_stl({facet_of({0, 0, 0}, {1, 0, 0}, {0, -1e6F, 2})}));
    // "abc" is no number, so the format is asked for again and "2x" is taken as 2. The next 2
    // chooses inches, the empty line keeps the proposed output name, and 0.01 is the largest
    // tolerance that still converts directly.
    const test::Outcome outcome = answer("a.b.stl\nabc\n2x\n2\n\n0.01\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, EndsWith("*** STL to MVX conversion without reduction.\n"
                                      "\n*** Counting triangles...\r*** Number of triangles : 1\n"
                                      "\n CONVERTING BINARY STL TO MOLVEX FORMAT...\n"
                                      " 10-20-30-40-50-60-70-80-90-100%\n *\n\n\a" +
                                      stars(53) +
                                      "*** Number of triangles converted : 1\n"
                                      "*** NB : If the activation of the mvx file a.b.mvx fails\n"
                                      "*** please retry with : mvxbatch stl2mvx invert\n" +
                                      stars(53) + "*** OK\n"));
    // Just the last extension is exchanged, giving a.b.mvx. The normal stays as it is, while 1
    // inch becomes 25.40. The coordinate -25400000.00 takes twelve characters and widens its
    // column of ten instead of being cut.
    EXPECT_EQ(home_.read("work/a.b.mvx"),
              "2 2 40 0.00 * 1\r\n"
              "2 2 10 0.00\r\n"
              "  0.000000   0.000000   1.000000\r\n"
              "4 1 22 0.00\r\n"
              "      0.00       0.00       0.00\r\n"
              "     25.40       0.00       0.00\r\n"
              "      0.00 -25400000.00      50.80\r\n"
              "      0.00       0.00       0.00\r\n");

    // A tolerance of 0.0101 is already above the limit and leads to a reduction, which words the
    // closing hint differently. With an argument on the command line the hint is left out.
    EXPECT_THAT(answer("a.b.stl\n2\n7\n\n0.0101\n").out,
                EndsWith("\a*** OK\n*** If the activation of the mvx file a.b.mvx fails\n"
                         "*** please retry with : mvxbatch stl2mvx invert\n" +
                         stars(54)));
    EXPECT_THAT(answer("a.b.stl\n2\n\n\n0\n", {"anything"}).out, Not(HasSubstr("retry")));
}

TEST_F(Driver, StartsAGroupAfterEveryThousandthFacet) {
    // 500 cells make exactly 1000 triangles. The second group header is therefore the last line of
    // the output: it is written right after the thousandth facet, without waiting for another one.
    const test::Outcome outcome =
        convert(ascii_stl(sheet({std::string(500, '#')})), settings_for(Format::ascii, direct));
    EXPECT_THAT(outcome.out, HasSubstr("*** Number of triangles : 1000\n"));
    EXPECT_THAT(outcome.out, HasSubstr("100%\n " + stars(30)));
    EXPECT_THAT(output(), EndsWith("0.00\r\n2 2 40 0.00 * 2\r\n"));
}

TEST_F(Driver, TakesNamesOfAnyLength) {
    // 200 characters plus ".mvx" stay within the 255 that Linux file systems commonly allow for
    // one name, while the temporary directory, with two such names in a row, has a path of more
    // than 400.
    const std::string name(200, 'n');
    home_.write("work/" + name, ascii_stl(sheet({"#"})));
    home_.make_directory(name + '/' + name);
    setenv("MVXTMPDIR", home_.path(name + '/' + name).c_str(), 1);
    EXPECT_EQ(answer(name + '\n').status, 0);
    EXPECT_TRUE(home_.exists("work/" + name + ".mvx"));
}

TEST_F(Driver, RefusesAnUnusableOutputBeforeAskingForTheTolerance) {
    home_.write("work/in.stl", "the model");
    // "./in.stl" is the input under another spelling, which a plain comparison of the two names
    // would miss. The text in the file is no STL at all, so the refusal has to come before the
    // input is parsed.
    for (const auto& [name, reason] : {std::pair{"./in.stl", "The output file ./in.stl is the"},
                                       {"no/such.mvx", "Cannot open file no/such.mvx\n"}}) {
        const test::Outcome outcome = answer(platform::concat("in.stl\n\n\n", name, '\n'));
        expect_failure(outcome, reason, {"in.stl"});
        EXPECT_THAT(outcome.out, Not(HasSubstr("Tolerance")));
    }
    EXPECT_EQ(home_.read("work/in.stl"), "the model");
}

TEST_F(Driver, KeepsAnEarlierResultWhenTheInputIsMistyped) {
    home_.write("work/out.mvx", "earlier");
    // Tolerance 0 takes the direct way and 0.02 the reducing one; neither may touch the output
    // before the input has been opened.
    for (const char* answers : {"typo\n\n\nout.mvx\n0\n", "typo\n\n\nout.mvx\n0.02\n"}) {
        expect_failure(answer(answers), "Cannot open file typo\n", {"out.mvx"});
        EXPECT_EQ(output(), "earlier");
    }
}

TEST_F(Driver, FailsCleanlyAtEveryWriteOfAFailingDisk) {
    // 800 cells give 1600 triangles, more than three times the subfile limit set below, so the
    // reducing run also has subfiles whose writes can fail.
    home_.write("work/in.stl", binary_stl(sheet({std::string(800, '#')})));
    for (const float tolerance : {direct, reducing}) {
        Settings settings = settings_for(Format::binary, tolerance);
        settings.subfile_limit = 500;
        const int writes = test::fail_each_write({
            .prepare = [&] { home_.write("work/out.mvx", "earlier"); },
            .body = [&] { return convert_with(settings); },
            .check =
                [&](const test::Outcome& outcome) {
                    expect_failure(outcome, "Cannot write file ", {"in.stl", "out.mvx"});
                    // It begins a line, also where a count of triangles ends in a carriage
                    // return, as the next line would.
                    EXPECT_THAT(outcome.out, ContainsRegex("[\n\r][*]{3} Cannot write file "));
                    EXPECT_THAT(outcome.out, Not(HasSubstr("\r\n")));
                    EXPECT_EQ(output(), "earlier");
                },
        });
        EXPECT_GE(writes, 2);
    }
}

TEST_F(Driver, LeavesNothingBehindWhenItIsInterrupted) {
    // Eight triangles against a limit of four force the run to split its subfile.
    home_.write("work/in.stl", binary_stl(sheet({"####"})));
    home_.write("work/out.mvx", "earlier");
    Settings settings = settings_for(Format::binary, reducing);
    settings.subfile_limit = 4;
    const test::Outcome outcome = test::run_in_child([&] {
        // A process can inherit an ignored SIGINT, as a background job of a shell does, and
        // `raise` would then have no effect.
        std::signal(SIGINT, SIG_DFL);
        // The fault hook serves as a way into the middle of a write. It waits until the job
        // directory holds three files, so that the interrupt arrives while there are subfiles to
        // remove.
        platform::set_write_fault([&] {
            const bool is_splitting = home_.list("job").size() == 3;
            return is_splitting && std::raise(SIGINT) == 0;
        });
        return convert_with(settings);
    });
    // 128 + 2 = 130, the status by which shells report a process ended by SIGINT.
    EXPECT_EQ(outcome.status, 128 + SIGINT);
    EXPECT_THAT(home_.list("job"), testing::IsEmpty());
    EXPECT_THAT(home_.list("work"), testing::ElementsAre("in.stl", "out.mvx"));
    EXPECT_EQ(output(), "earlier");
}

TEST(Prompts, TakeTheStartOfAnAnswerAndAskAgainForANumber) {
    const test::Outcome outcome = test::run_in_child(
        [] {
            // The replies go line by line. The blank is no number and brings the first question
            // back; " -.1mm" gives -0.1; "right" gives 'r'; the empty line gives 'l'. A control
            // character before the 5 spoils the number, so the count is asked for again and the
            // empty line yields 7. The last question finds the end of the input and yields 7 too,
            // which makes seven prompts in all.
            const bool as_answered = ask_double("Size", 1.25, 2) == -0.1 &&
                                     ask_char("Side", 'l') == 'r' && ask_char("Side", 'l') == 'l' &&
                                     ask_int("Count", 7) == 7 && ask_int("Count", 7) == 7;
            return as_answered ? 0 : 1;
        },
        " \n -.1mm\r\nright\n\n\0015\n\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "*** Size [1.25] : *** Size [1.25] : *** Side [l] : *** Side [l] : "
              "*** Count [7] : *** Count [7] : *** Count [7] : ");
}

TEST(Prompts, DiscardWhatWasTypedAheadOnATerminal) {
    const test::Outcome outcome = test::run_in_child([] {
        int keyboard = 0;
        pollfd terminal{.events = POLLIN};
        // The line must have reached the terminal side before the question is put, or there would
        // be nothing to discard; `poll` waits for that without a time limit.
        const bool typed = openpty(&keyboard, &terminal.fd, nullptr, nullptr, nullptr) == 0 &&
                           write(keyboard, "5\n", 2) == 2 && poll(&terminal, 1, -1) == 1;
        dup2(terminal.fd, STDIN_FILENO);
        fcntl(STDIN_FILENO, F_SETFL, O_NONBLOCK);  // so that no answer is the end of the input
        return typed ? ask_int("Count", 7) : 1;
    });
    // 7 is the default. A 5 would mean that the line typed ahead was taken as the answer, and 1
    // that the terminal could not be set up.
    EXPECT_EQ(outcome.status, 7);
}

}  // namespace
}  // namespace mvx::stl2mvx
