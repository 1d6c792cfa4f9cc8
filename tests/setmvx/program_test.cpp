// Whole runs of setmvx: the dialogue, and the files that it opens.

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/file.h"
#include "setmvx/dialogue/texts.h"
#include "setmvx/driver.h"
#include "tests/setmvx/program_fixture.h"
#include "tests/support/child.h"

namespace mvx::setmvx {
namespace {

using test::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The answers are read from standard input and so don't show in the output, which is why each
// prompt is followed at once by the next one. The second answer, 2, picks the curves, and the
// empty third answer takes the name in brackets, part.mvx, which is made from the input's name.
TEST_F(Setmvx, AsksThreeQuestionsAndTranslates) {
    // This text has to be gone at the end, which shows that a run empties the log instead of
    // adding to it.
    home.write("work/setmvx.log", "from an earlier run");
    const Outcome outcome = test::run_program("setmvx", {}, "part.set\n2\n\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out,
                testing::StartsWith(" \n " + text(Text::title) + " (V4.22)\n " + text(Text::rule) +
                                    "\n \n " + text(Text::input_question) + " :  \n " +
                                    text(Text::kind_question) + " [S] :  \n " +
                                    text(Text::output_question) + " [part.mvx] :  \n " +
                                    text(Text::rule) + "\n \n " + text(Text::reading_heading)));
    EXPECT_THAT(outcome.out, HasSubstr("   " + text(Text::block_read) + "      0\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Program terminated")));
    EXPECT_THAT(home.read("work/part.mvx"),
                testing::StartsWith(
                    "    2     0   1    0.00 * (@2,2)\r\n"
                    "  0.00000000000000E+00  0.00000000000000E+00  0.00000000000000E+00 \r\n"
                    "  0.10000000000000E+01  0.20000000000000E+01 -0.30000000000000E+02 \r\n"));
    EXPECT_EQ(home.read("work/setmvx.log"), "");
    // No part.sif is left, because the output question was not answered with a star.
    EXPECT_THAT(home.list("work"), ElementsAre("part.mvx", "part.set", "setmvx.log"));
}

TEST_F(Setmvx, TranslatesWhatTheAnswersSelect) {
    const std::vector<std::string> curves = {"@2,2", "@3,3"};
    const std::vector<std::string> surfaces = {"@31,4", "@3,3", "@31,7"};
    // Each key holds the answers after the input name. A star after the kind opens the extended
    // questions, which come after the one for the output. With `s*` the numbers 7 and 2 give @31,7
    // alone, since @2,2 is a curve. With `c*` the 3 after the 0 no longer counts as an entity
    // number, or @3,3 would come out too.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\n\n", surfaces},
        {"s\n\n", surfaces},
        {"1\n\n", surfaces},
        {"curves\n\n", curves},
        {"s*\n\n\n\n\no\no\n\n", surfaces},
        {"s*\n\n7\n 2\n\n\n\n\n\n", {"@31,7"}},
        {"2*\n\n\n3\n31\n\n\n", {"@3,3"}},
        {"s*\n\n\n\no\n", {"@31,4", "@3,3"}},
        {"s*\n\n5\n\n\n\n\nn\n", {"@31,4", "@31,4", "@3,3"}},
        {"c*\n\n2\n0\n3\n\n\n", {"@2,2"}},
    };
    for (const auto& [answers, expected] : cases) {
        EXPECT_EQ(entities(output_of("part.set\n" + answers)), expected) << answers;
    }
}

TEST_F(Setmvx, RefusesAnEleventhNumberAndOneThatIsNone) {
    // The x is the first refusal. The numbers 10 to 18 and 3 then fill the ten places, so that 2,
    // the eleventh, is the second refusal. That is why @3,3 comes out and @2,2 does not, though
    // both are curves.
    const Outcome outcome =
        run("part.set\nc*\n\nx\n10\n11\n12\n13\n14\n15\n16\n17\n18\n3\n2\n\n\n");
    expect_refusals(outcome, Text::answer_not_accepted, 2);
    EXPECT_THAT(outcome.out, HasSubstr(" Mode etendu\n -----------\n"
                                       " Numero d'entite a sortir [fin] : "));
    EXPECT_THAT(outcome.out, HasSubstr(" Sortir les solides [non] : "));
    EXPECT_THAT(entities(home.read("work/part.mvx")), ElementsAre("@3,3"));
}

TEST_F(Setmvx, TakesTheAnswerLettersFromTheCatalogue) {
    home.write("txt/textg.deu", std::string(119, '\n') + "Flaechen oder Kurven (F/K)\n");
    platform::set_environment("MVXLANG", "deu");
    // The bell right after the prompt shows that s is now refused; k then selects the curves.
    EXPECT_THAT(run("part.set\ns\nk\n\n").out, HasSubstr("(F/K) [F] :  \a\n"));
    EXPECT_THAT(entities(home.read("work/part.mvx")), ElementsAre("@2,2", "@3,3"));
}

TEST_F(Setmvx, AsksAgainAfterARefusedAnswer) {
    // All four names must fail before the fifth is taken: a file that is missing, a store that was
    // not saved yet, a star inside the name, and a leading blank, which is not trimmed away.
    expect_refusals(run("missing.set\npart.set*\np*.set\n part.set\npart.set\n\n\n"),
                    Text::input_not_found, 4);
    expect_refusals(run("part.set\nx\n*\n\n\n"), Text::answer_not_accepted, 2);
    expect_refusals(run("part.set\n\nmissing/out.mvx\n\n"), Text::output_not_opened, 1);
}

TEST_F(Setmvx, OpensNothingWithoutAnInput) {
    // A blank name ends the run as a normal choice with status 0, while input that stops in the
    // middle of the dialogue gives status 1. Neither may create a log or an output, so files are
    // opened only after the last question.
    EXPECT_EQ(run("  \n").status, 0);
    EXPECT_EQ(run("part.set\n").status, 1);
    EXPECT_THAT(home.list("work"), ElementsAre("part.set"));
}

TEST_F(Setmvx, RefusesToUseOneFileTwice) {
    // A hard link has another name but is the same file, so comparing names would not be enough to
    // find it.
    std::filesystem::create_hard_link("part.set", "link.mvx");
    // The five refusals are the input itself, its name in capitals with a path, the link, the
    // store and the log. The star then takes the default name and keeps the store, which the next
    // run needs.
    const Outcome outputs =
        run("part.set\n\npart.set\n./PART.SET\nlink.mvx\npart.sif\nsetmvx.log\n*\n");
    expect_refusals(outputs, Text::output_not_opened, 5);
    const std::string store = home.read("work/part.sif");
    // Here the store is the input, yet the set file with the same base name is refused as output
    // as well.
    expect_refusals(run("part.set*\n\npart.sif\npart.set\n\n"), Text::output_not_opened, 2);

    // Both names are refused at the first question and the empty answer ends the run. The log is
    // therefore not opened, and so not emptied, and still holds this text below.
    home.write("work/setmvx.log", part);
    expect_refusals(run("part.sif\nsetmvx.log\n\n"), Text::answer_not_accepted, 2);
    EXPECT_EQ(home.read("work/part.set"), part);
    EXPECT_EQ(home.read("work/setmvx.log"), part);
    EXPECT_EQ(home.read("work/part.sif"), store);
}

TEST_F(Setmvx, CutsAFileNameOnlyToShowIt) {
    const std::string base(190, 'n');
    home.write("work/" + base + ".set", part);
    // The names with .set and .mvx have 194 characters and are accepted; the refused one has 203.
    // It must be refused and not shortened, as a shortened name would show up in the directory
    // list.
    const Outcome outcome = run(base + ".set\n\n" + base + "-too-long.mvx\n\n");
    expect_refusals(outcome, Text::output_not_opened, 1);
    EXPECT_THAT(home.list("work"),
                ElementsAre(base + ".mvx", base + ".set", "part.set", "setmvx.log"));

    // The line on the screen shows the first 64 characters of each name, which here cuts off both
    // extensions.
    const std::string shown = base.substr(0, 64);
    EXPECT_THAT(outcome.out, HasSubstr(" " + shown + " --> " + shown + "\n"));
}

TEST_F(Setmvx, ReadsTheFileThatWasFoundAndWritesIntoTheCurrentDirectory) {
    // With the local copy gone, the curves can only come from data/part.set, whether it is reached
    // through the variable or through a path with backslashes.
    home.remove("work/part.set");
    home.write("data/part.set", part);
    for (const std::string name : {"$MVXDATA/part.set", "..\\data\\part.set"}) {
        EXPECT_THAT(entities(output_of(name + "\nc\n\n")), ElementsAre("@2,2", "@3,3"));
    }
}

TEST_F(Setmvx, ReloadsAStoreByItsBareName) {
    const std::string expected = output_of("part.set\n\n*\n");
    // Without this, the output of the first run could pass for that of the second.
    home.remove("work/part.mvx");
    EXPECT_EQ(output_of("part*\n\n\n"), expected);
}

TEST_F(Setmvx, LeavesTheEarlierOutputAndAWholeStoreOrNoneAfterAFatalReport) {
    // The star makes this run leave a store as well as an output, so that the failing run after it
    // has both to spoil.
    output_of("part.set\n\n*\n");
    const std::string store = home.read("work/part.sif");
    const std::string output = home.read("work/part.mvx");
    // 1E3 has no decimal point, so it is read as an integer and refused, which ends the run while
    // the set is still being read.
    home.write("work/part.set", std::string(part) + ",1E3");
    EXPECT_EQ(run("part.set\n\n*\n").status, 1);
    EXPECT_EQ(home.read("work/part.sif"), store);
    EXPECT_EQ(home.read("work/part.mvx"), output);

    home.remove("work/part.mvx");
    // Each comma gives an empty record. With room for ten in memory, the rest has gone to the
    // store file by the time the bad integer is met, and that unfinished file must not stay.
    home.write("work/part.set", std::string(part) + std::string(50'000, ',') + "1E3");
    const Outcome outcome = run("part.set\n\n*\n", 10);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, HasSubstr("Bad integer"));
    EXPECT_THAT(home.list("work"), ElementsAre("part.set", "setmvx.log"));

    // Fatal in the middle of the output.
    home.write("work/part.mvx", output);
    // This text can be read; the fault in block 8 comes up only while the curves are written. The
    // earlier output must survive that, and no half-written file may stay beside it.
    home.write("work/part.set", std::string(part) + "@2,8,:1,8#2,0.,0.,0.,1.,1.,1.");
    EXPECT_EQ(run("part.set\nc\n\n").status, 1);
    EXPECT_EQ(home.read("work/part.mvx"), output);
    EXPECT_THAT(home.list("work"), ElementsAre("part.mvx", "part.set", "setmvx.log"));
}

/// A run with room for 20 records in memory, which SIGINT ends at its `n`th write to a file.
Outcome interrupted(const std::string& answers, int n) {
    return test::run_in_child(
        [n] {
            // A child process inherits how signals are handled, and a SIGINT that is ignored would
            // let the run go on.
            std::signal(SIGINT, SIG_DFL);
            // `raise` returns 0 once the signal is sent, so the function gives false even at the
            // nth write: the signal ends the run, not a reported write error. The count lives in
            // the closure and starts at 0 for each run.
            platform::set_write_fault(
                [n, writes = 0]() mutable { return ++writes == n && std::raise(SIGINT) != 0; });
            return setmvx::run(20);
        },
        answers);
}

TEST_F(Setmvx, LeavesTheEarlierOutputAndNoUnfinishedStoreWhenInterrupted) {
    home.write("work/part.set", std::string(part) + "@34,8#34,1.");
    for (const std::string answers : {"part.set\n\n\n", "part.set\n\n*\n"}) {
        const bool keeps = answers.ends_with("*\n");
        // An undisturbed run gives the whole output and store that the interrupted ones are
        // compared with.
        ASSERT_EQ(run(answers, 20).status, 0);
        const std::string output = home.read("work/part.mvx");
        const std::string store = keeps ? home.read("work/part.sif") : "";
        int n = 1;
        for (;; ++n) {
            // Each round starts from an earlier output and no store, whatever the round before has
            // left.
            home.write("work/part.mvx", "earlier");
            if (home.exists("work/part.sif")) {
                home.remove("work/part.sif");
            }
            const Outcome outcome = interrupted(answers, n);
            // Status 0 means that the run made fewer than n writes, so an interruption has been
            // tried at every one of them.
            if (outcome.status == 0) {
                break;
            }
            // The loop has no upper limit, so this must be an ASSERT: a run that kept failing in
            // another way would go round for ever.
            ASSERT_EQ(outcome.status, 128 + SIGINT) << n << outcome.out << outcome.err;
            // The new output takes the name only once it is whole.
            EXPECT_THAT(home.read("work/part.mvx"), testing::AnyOf("earlier", output)) << n;
            // Only a saved store stays, and only once it is whole.
            const bool store_left = home.exists("work/part.sif");
            EXPECT_TRUE(!store_left || (keeps && home.read("work/part.sif") == store)) << n;
            std::vector<std::string> left = home.list("work");
            // Whether the log exists depends on how far the run came, and the store was checked
            // above. Anything else that is left would be a temporary file.
            std::erase(left, "setmvx.log");
            std::erase(left, "part.sif");
            EXPECT_THAT(left, ElementsAre("part.mvx", "part.set")) << n;
        }
        // The loop ends at the first n that is not reached, so 5 means at least four interrupted
        // runs. Without this a program that wrote nothing would pass.
        EXPECT_GE(n, 5) << answers;
    }
}

/// What `output` leaves on a terminal that starts at the foot of its screen, where only a line end
/// makes room. Trailing blanks are dropped.
std::string screen_after(std::string_view output) {
    // `row` stays below the number of lines: a line end adds a line when needed, and the cursor
    // moves do not go below the last one.
    std::vector<std::string> lines(1);
    std::size_t row = 0;
    std::size_t column = 0;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\n' || output[i] == '\r') {
            column = 0;
            row += output[i] == '\n' ? 1 : 0;
            lines.resize(std::max(lines.size(), row + 1));
        } else if (output.substr(i).starts_with("\33[K")) {
            // The line is cut at the cursor, or filled with blanks up to it. The sequence has
            // three characters; the loop itself steps over the third.
            lines[row].resize(column, ' ');
            i += 2;
        } else if (output[i] == '\33') {
            // Takes a cursor move with a one-digit count, such as ESC[2A for two rows up; any
            // letter but A counts as down. A move up must not exceed `row`, which is unsigned.
            const std::size_t count = output[i + 2] - '0';
            i += 3;
            row = output[i] == 'A' ? row - count : std::min(row + count, lines.size() - 1);
        } else {
            // Text written after a carriage return replaces what stood there, character by
            // character, and the rest of a longer old line stays.
            lines[row].resize(std::max(lines[row].size(), column + 1), ' ');
            lines[row][column++] = output[i];
        }
    }
    std::string screen;
    for (const std::string& line : lines) {
        // For a line of blanks the search gives npos, and adding 1 turns that into 0, so the line
        // becomes empty.
        screen += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return screen;
}

TEST_F(Setmvx, LeavesOneProgressLineAndOneCountOnTheScreen) {
    const std::string logged = std::string(part) + "@34,8#34,1.@34,9#34,1.";
    // Of the progress counts only the last may remain: 10 blocks read and 9 for the surfaces. The
    // 2 stands for the blocks @34,8 and @34,9.
    home.write("work/part.set", logged + "@9999,10#9999" + std::string(5000, ','));
    EXPECT_THAT(screen_after(run("part.set\ns\n*\n").out),
                HasSubstr("-\n    Blocks read :     10\n Translating the entities\n"
                          " ------------------------\n"
                          "    Surface in block :     9\n\n"
                          "    Entities not translated :      2\n\n ="));

    // Nothing is left out here, so the line with the count of entities not translated has to be
    // missing.
    home.write("work/part.set", std::string(part) + "@2,8#2,0.,0.,0.,1.,1.,1.");
    EXPECT_THAT(screen_after(run("part.set\nc*\n\n\n\no\n").out),
                HasSubstr("-\n    Curve in block :     8\n\n ="));

    // When a run ends in a fatal report, the count so far still gets its line, and the report
    // starts on the next one.
    home.write("work/part.set", logged + "@31,10#31,!99@9999,11");
    EXPECT_THAT(screen_after(run("part.set\ns\n\n").out),
                HasSubstr("Entities not translated :      2\nFatal error"));
}

std::string wrapped(std::string_view text, std::size_t columns, std::string_view line_end) {
    std::string stream(text);
    // Old line ends go first, so that `columns` alone decides where lines break. The last piece
    // may be shorter. `columns` must not be 0, or the loop would not advance.
    std::erase(stream, '\n');
    std::string lines;
    for (std::size_t at = 0; at < stream.size(); at += columns) {
        lines += stream.substr(at, columns) + std::string(line_end);
    }
    return lines;
}

TEST_F(Setmvx, WritesTheSameHoweverTheFileIsReadAndStored) {
    // These files take effect by being there, though they are empty; they let blocks of class 32
    // and 40 through.
    home.write("cfg/set32.dat", "");
    home.write("cfg/set40.dat", "");
    const std::pair<std::string, std::string> cases[] = {
        {"curves", "\nc\n*\n"},
        {"surfaces", "\ns\n*\n"},
        {"solid", "\ns\n*\n"},
        {"solid", "\ns*\n*\n\n\no\n"},
    };
    for (const auto& [name, answers] : cases) {
        SCOPED_TRACE(name);
        const std::string set =
            test::read_file(test::source_file("fuzz/seeds/set_text/" + name + ".set"));
        home.write("work/part.set", set);
        const std::string expected = output_of("part.set" + answers);
        // Equal outputs prove little if they are nearly empty, so each seed must give at least
        // five entities.
        ASSERT_GE(entities(expected).size(), 5);

        for (const Position capacity : {RecordStore::default_capacity, 1, 2, 61}) {
            EXPECT_EQ(output_of("part.set" + answers, capacity), expected) << capacity;
            const std::string store = home.read("work/part.sif");
            // The store is reloaded with the capacity it was saved with, because the capacity
            // decides how many of its records are written as reals.
            EXPECT_EQ(output_of("part.set*" + answers, capacity), expected) << capacity;
            EXPECT_EQ(home.read("work/part.sif"), store);
        }
        for (const std::string& layout :
             {wrapped(set, 1, "\n"), wrapped(set, 80, "\r\n"), wrapped(set, 90, "\n"),
              wrapped(set, 85, "       "), wrapped(set, set.size(), "")}) {
            home.write("work/part.set", layout);
            EXPECT_EQ(output_of("part.set" + answers), expected);
            home.write("job/mvxsetsq.dat", "");
            EXPECT_EQ(output_of("part.set" + answers), expected);
            // Removed again, so that the next layout is first read without it.
            home.remove("job/mvxsetsq.dat");
        }
    }
}

TEST_F(Setmvx, HeedsTheOptionFiles) {
    // Blocks 8 and 9 are left out at first. The option files then stay from step to step, so each
    // one adds its own block at the end of the list.
    home.write("work/part.set", std::string(part) +
                                    "@32,8#32,2.,5.,,"
                                    "@40,9#40,3,1,2,1,1,0.,2.,0.,1.#41,0.,2.,0.,1.,1,1,5.@9999,10");
    EXPECT_THAT(entities(output_of("part.set\n\n\n")), ElementsAre("@31,4", "@3,3", "@31,7"));
    home.write("cfg/set32.dat", "");
    EXPECT_EQ(entities(output_of("part.set\n\n\n")).back(), "@32,8");
    home.write("cfg/set40.dat", "");
    EXPECT_EQ(entities(output_of("part.set\n\n\n")).back(), "@40,9");
    home.write("cfg/setcv60.dat", "1\n");
    EXPECT_THAT(run("part.set\n\n\n").out, HasSubstr("re-inverses sur  @40"));
}

}  // namespace
}  // namespace mvx::setmvx
