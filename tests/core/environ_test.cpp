/*
 * Tests how variables, paths, parameters and texts are found in an installation's files and in the
 * process environment, and how the temporary directory gets its number. Each test builds its own
 * installation and writes the configuration it needs. Look-ups that may end the process, or that
 * must start without anything loaded, run in a child whose output, error text and status are
 * compared. The last tests share a fixture that lets sixteen processes compete for numbers.
 */
#include <cstdlib>
#include <list>
#include <set>

#include <gmock/gmock.h>

#include "core/environ.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "tests/support/child.h"
#include "tests/support/reports.h"

namespace mvx::core {
namespace {

using platform::set_environment;
using testing::ElementsAre;
using testing::StartsWith;

// The marker keeps a variable that is not set apart from one that is empty.
int print_variable(std::string_view name) {
    platform::console_write(get_variable(name).value_or("<none>"));
    return 0;
}

// Each call loads the environment afresh in its child, so a test can change the files between two
// calls.
test::Outcome look_up(std::string_view name) {
    return test::run_in_child([&] { return print_variable(name); });
}

TEST(Environment, TheLeftmostFileWinsAndNoneIsLoadedTwice) {
    const test::Installation home;
    home.write("config/environ.cfg",
               "[var]\nORDER = base\n/if WINDOWS\nEARLY = 1\n/endif\n"
               "[path]\nENV = $MVXHOME/d1;$MVXHOME/d3/,$MVXHOME/CONFIG\n");
    home.write("d1/environ.cfg", "[var]\nORDER = + d1\n/if WINDOWS\nLATE = 1 # on\n/endif\n");
    home.write("d2/environ.cfg", "[var]\nORDER = + d2\n");
    home.write("d3/environ.cfg",
               "[var]\nORDER = + d3\n"
               "[path]\nENV = $MVXHOME/d1 $MVXHOME/config $MVXHOME/d2 $MVXHOME/d3\n");

    // The path is worked through from its right end: d3 comes first and replaces ENV, which brings
    // in d2 and then d1. Were config loaded again between d2 and d1, its plain assignment would
    // reset ORDER and leave "base d1".
    EXPECT_EQ(get_variable("ORDER"), "base d3 d2 d1");
    // WINDOWS is not yet defined while the first file is read, but it is by the time d1 is. For
    // the same reason it comes after ORDER in the walk below.
    EXPECT_EQ(get_variable("EARLY"), std::nullopt);
    EXPECT_EQ(get_variable("LATE"), "1");
    EXPECT_EQ(variable_origin("LATE"), "from '" + home.normalised("d1/environ.cfg") + "' line 4");

    std::string seen;
    const auto visit = [&](std::string_view name, std::string_view value) {
        seen += platform::concat(name, ' ');
        return name == "PC" && value == "1" ? 5 : 0;
    };
    // A result other than 0 stops the walk and is handed back, so LATE, which comes after PC, is
    // not visited.
    EXPECT_EQ(for_each_variable(visit), 5);
    EXPECT_EQ(seen, "ORDER WINDOWS PC ");
}

TEST(Environment, TheProcessWinsOverTheFiles) {
    const test::Installation home;
    EXPECT_EQ(get_path("TXT"), "$MVXHOME/txt");
    // Set after a first look-up has loaded the files, and still expected to win. The trailing
    // blanks of TXTPATH are to be dropped.
    set_environment("MVXLANG", "fra");
    set_environment("TXTPATH", "c:\\a;c:\\b  ");

    EXPECT_EQ(get_variable("MVXLANG"), "fra");
    EXPECT_EQ(get_path("TXT"), "c:\\a;c:\\b");
    EXPECT_EQ(path_origin("TXT"), "from environment 'TXTPATH'");
}

TEST(Environment, AnEmptyProcessVariableIsNotSet) {
    const test::Installation home;
    ::setenv("MVXZONE", "", 1);
    ::setenv("MVXTMPDIR", "", 1);
    // An empty MVXTMPDIR must not become the answer itself, and an empty MVXZONE must leave the
    // installation's own zone in use.
    EXPECT_EQ(look_up("TMP").out, home.normalised("tmp/00000001"));
    EXPECT_TRUE(home.exists("zone/workzone.num"));
}

TEST(Environment, ABrokenInstallationIsFatal) {
    const test::Installation home;
    // Without a [path] section ENV has no value, so there is no list of further files to load.
    home.write("config/environ.cfg", "[var]\n");
    EXPECT_EQ(look_up("X").err, "Undefined path : '?ENV'\nError loading 'environ.cfg' files\n\n");
    home.remove("config");
    EXPECT_EQ(look_up("X").err, "Error loading '" + home.path() + "\\config\\environ.cfg'\n\n");
    set_environment("MVXHOME", "");
    EXPECT_EQ(look_up("X").err, "The environment variable 'MVXHOME' is not defined\n\n");
    EXPECT_EQ(look_up("X").status, 255);
}

TEST(Environment, AListedFileThatDoesNotLoadIsFatal) {
    const test::Installation home;
    // Fatal reports are collected, so the load can run in this process. The exact list below also
    // shows that the missing directory brings no report.
    const test::CapturedReports reports;
    home.write("config/environ.cfg", "[path]\nENV = $MVXHOME/missing;$MVXHOME/d1\n");
    home.write("d1/environ.cfg", "[var]\n/endif\n");
    load_environment();

    const std::string file = home.normalised("d1/environ.cfg");
    EXPECT_THAT(reports.fatals,
                ElementsAre("load_messages: file '" + file + "', line 2 : '/endif' without '/if'",
                            "Error loading '" + file + "'\n"));
}

TEST(Environment, ParameterAndTextFilesMergeByKey) {
    const test::Installation home;
    home.write("a/p.cfg", "[s]\nk = a\n");
    home.write("b/p.cfg", "[s]\nk = b\nj = b\n");
    home.write("txt/one", "[s]\nk = 1\nj = 1\n");
    home.write("txt/two", "[s]\nk = 2\n");

    EXPECT_EQ(load_parameter_files("p.cfg", "$MVXHOME/a;$MVXHOME/b/"), Status::ok);
    // Both directories supply k and the leftmost wins, while j is still found in the second.
    EXPECT_EQ(get_parameter("s", "k"), "a");
    EXPECT_EQ(get_parameter("s", "j"), "b");
    // The parenthesis is not closed, so the path cannot be expanded.
    EXPECT_EQ(load_parameter_files("p.cfg", "$(OPEN"), Status::failed);

    EXPECT_EQ(load_text_file("one", "?TXT"), Status::ok);
    EXPECT_EQ(load_text_file("two", "?TXT"), Status::ok);
    EXPECT_EQ(load_text_file("three", "?TXT"), Status::failed);
    // For text files the later load wins, the reverse of the order within a parameter path; j from
    // the first file stays.
    EXPECT_EQ(get_text("s", "k"), "2");
    EXPECT_EQ(get_text_by_index("s", 1), "j = 1");
}

class TemporaryDirectory : public testing::Test {
protected:
    // A value in MVXTMPDIR would be returned as TMP and bypass the numbering under test.
    TemporaryDirectory() { set_environment("MVXTMPDIR", ""); }

    /// The distinct answers of sixteen processes that start at once, in so many zones.
    std::set<std::string> race(int zones) {
        std::list<test::Child> children;
        for (int k = 0; k < 16; ++k) {
            // With 16 zones each process has its own; with 1 they all get "race1-0".
            const std::string zone = platform::concat("race", zones, '-', k % zones);
            home.make_directory(zone);
            // Set before the child starts, so that the child inherits its zone.
            set_environment("MVXZONE", home.path(zone));
            children.emplace_back([this] {
                // The children spin here until the file appears, so they draw at nearly the same
                // moment.
                while (!home.exists("go")) {
                }
                return print_variable("TMP");
            });
        }
        home.write("go", "");
        std::set<std::string> answers;
        for (test::Child& child : children) {
            answers.insert(child.wait().out);
        }
        // Otherwise the children of a second race would not wait for each other.
        home.remove("go");
        return answers;
    }

    const test::Installation home;
    // Holds the last number given out, in hexadecimal, for the zones to draw from.
    const std::string master = "client/mvxconf/workzone.num";
};

TEST_F(TemporaryDirectory, IsNamedByTheNumberThatTheZoneDrawsOnce) {
    // The counter is hexadecimal, so ff is followed by 100. Leading blanks and a carriage return
    // are accepted; text that is no number counts as 0 and gives 1, as does a control character
    // before the digits.
    const std::pair<const char*, std::string> cases[] = {{"000000ff\r\n", "00000100"},
                                                         {"junk\n", "00000001"},
                                                         {" \tff\n", "00000100"},
                                                         {"\001ff\n", "00000001"}};
    set_environment("MVXTMP", home.path("deep/er"));
    set_environment("TMP", "never read");
    for (const auto& [counter, number] : cases) {
        // Without its own number the zone has to draw again from the master.
        home.remove("zone/workzone.num");
        home.write(master, counter);
        // The second run must find the zone's number and leave the master where it is.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(look_up("TMP").out, home.normalised("deep/er/" + number));
        }
        EXPECT_TRUE(platform::is_directory(home.path("deep/er/" + number)));
        EXPECT_EQ(home.read("zone/workzone.num"), number + "\n");
        // Only the start is compared: in the first case the old text has 10 characters and the new
        // one 9.
        EXPECT_THAT(home.read(master), StartsWith(number + "\n"));
    }
    // A definition that refers to itself gives no value instead of recursing without end.
    set_environment("MVXTMP", "$TMP");
    EXPECT_EQ(look_up("TMP").out, "<none>");
    set_environment("MVXTMPDIR", "any/text");
    EXPECT_EQ(look_up("TMP").out, "any/text");
}

TEST_F(TemporaryDirectory, ProcessesThatStartAtOnceGetOneNumberForEachZone) {
    EXPECT_EQ(race(16).size(), 16U);
    // Hexadecimal 10 is 16: one number for each zone, with none skipped or given twice.
    EXPECT_EQ(home.read(master), "00000010\n");
    // Sixteen processes in one new zone agree on a single number, so the master moves on by just
    // one.
    EXPECT_THAT(race(1), testing::ElementsAre(home.normalised("tmp/00000011")));
    EXPECT_EQ(home.read(master), "00000011\n");
}

TEST_F(TemporaryDirectory, AFailingDiskIsFatalAndLeavesTheZoneWithoutANumber) {
    const int writes = test::fail_each_write({
        .prepare = [] {},
        .body = [] { return print_variable("TMP"); },
        .check =
            [&](const test::Outcome& outcome) {
                EXPECT_EQ(outcome.status, 255);
                EXPECT_THAT(outcome.err, testing::HasSubstr("workzone.num' file"));
                // No number file may stay behind, as a later start would take its content for the
                // zone's number.
                EXPECT_THAT(home.list("zone"), testing::ElementsAre("README.txt"));
            },
    });
    EXPECT_EQ(writes, 4);
}

}  // namespace
}  // namespace mvx::core
