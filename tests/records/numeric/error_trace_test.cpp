#include <gmock/gmock.h>

#include "records/numeric/error_trace.h"
#include "records/numeric/fatal.h"
#include "records/numeric/progress.h"
#include "tests/support/child.h"

namespace mvx::records {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

const std::string stop_line = "Stop - Program terminated.\n";
const std::string date_pattern = "[ 0-9]{2}/[ 0-9]{2}/[0-9]{4} - [ 0-9]{2}:[ 0-9]{2}:[ 0-9]{2}";

/// What `body` prints, which must end with `status`.
std::string output_of(int status, const std::function<void()>& body) {
    const test::Outcome outcome = test::run_steps(body);
    EXPECT_EQ(outcome.status, status);
    return outcome.out;
}

void start() { trtide(TraceStart::check_previous, "first  "); }

TEST(ErrorTrace, LeavesNothingAfterANormalEnd) {
    const test::Installation home;
    home.write("job/journal", "");
    EXPECT_EQ(output_of(0,
                        [] {
                            start();
                            start();
                            trtfin();
                        }),
              "");
    EXPECT_THAT(home.list("job"), testing::IsEmpty());
}

TEST(ErrorTrace, StopsTheProgramAfterOneThatDied) {
    const test::Installation home;
    const std::string head = " A previous error has been detected. Previous program was:\n";
    output_of(0, start);
    EXPECT_EQ(home.read("job/erreur.tmp"), " first\r\n");
    EXPECT_EQ(output_of(1, start), head + " -  first\n" + stop_line);
    home.write("job/erreur.tmp", "");
    EXPECT_EQ(output_of(1, start), head + " - <unknown>\n" + stop_line);
    EXPECT_EQ(output_of(0, [] { trtdeb(TraceStart::skip_check); }), "");
}

TEST(ErrorTrace, StopsWhenItCannotBeWritten) {
    const test::Installation home;
    const int writes = test::fail_each_write({
        .prepare = [&] { home.remove("job/erreur.tmp"); },
        .body =
            [] {
                start();
                return 0;
            },
        .check =
            [](const test::Outcome& outcome) {
                EXPECT_EQ(outcome.status, 1);
                EXPECT_EQ(outcome.out, "first\nCannot open erreur.tmp\n" + stop_line);
            },
    });
    EXPECT_GE(writes, 2);
}

TEST(ErrorTrace, CollectsDatedReports) {
    const test::Installation home;
    const auto fail = [] {
        set_program_id("step");
        trterr(11, "no rest  ");
    };
    EXPECT_THAT(output_of(1, fail),
                MatchesRegex(" \\*{3} The following error\\(s\\) occurred \\*{3}\n" + date_pattern +
                             "\n Error number   11 : no rest\n in program : step\n" + stop_line));
    EXPECT_EQ(output_of(0, [] { trtmsg("note"); }), "note\n");
    EXPECT_THAT(
        home.read("job/mvxerror.prg"),
        MatchesRegex(date_pattern +
                     "\r\n Error number   11 : no rest\r\n in program : step\r\n note\r\n"));
    EXPECT_TRUE(home.exists("job/erreur.tmp"));

    home.remove("job/mvxerror.prg");
    home.make_directory("job/mvxerror.prg");
    EXPECT_THAT(output_of(1, fail), HasSubstr(" Error opening mvxerror.prg. "));
}

TEST(FatalError, PutsItsValuesIntoTheTextAndFails) {
    const std::string end = "Program terminated.\n" + stop_line;
    EXPECT_EQ(output_of(1,
                        [] {
                            errfat("  ", " I/O Erreur % at record % (%) ", {-29, 800000});
                        }),
              " I/O Erreur -29 at record 800000 (%) \n" + end);
    EXPECT_EQ(output_of(0, [] { tabovf("wrtrec", "blcidx", 80000, 80000); }), "");
    EXPECT_EQ(output_of(1, [] { tabovf("wrtrec", "blcidx", 80000, 80001); }),
              "Fatal error in wrtrec : \nTable blcidx overflow, index=80001 > max=80000\n" + end);
}

TEST(ProgressBar, IsRedrawnOnlyWhenItGrows) {
    const std::string output = output_of(0, [] {
        for (const int current : {0, 100, 101, 2000000000, 200}) {
            prgbar(200, current);
        }
    });
    EXPECT_EQ(output, "\r 10-20-30-40-50-60-70-80-90-100%\n\n\r " + std::string(15, '*') + "\r\r " +
                          std::string(30, '*') + "\r\n\n");
}

}  // namespace
}  // namespace mvx::records
