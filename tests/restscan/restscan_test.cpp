// The course of a run: its passes, its trace and flag files, and how it meets bad input.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/text.h"
#include "records/zone/zone.h"
#include "tests/restscan/rest_job.h"

namespace mvx::restscan {
namespace {

using testing::ContainsRegex;
using testing::Not;

const std::string identity = "1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n";
const std::string identity_view = "0\n" + identity + identity + "0 0\n0 0\n0 0\n";

// `error_line` is a regular expression, not literal text. `RestJob::run` takes away erreur.tmp but
// not colision.tmp, so a caller whose job has succeeded before has to remove the latter first.
void expect_fatal(const RestJob& job, const std::string& error_line) {
    const test::Outcome outcome = job.run();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, ContainsRegex("Error number +" + error_line));
    EXPECT_TRUE(job.exists("job/erreur.tmp"));
    EXPECT_FALSE(job.exists("job/colision.tmp"));
}

// Stores scale 2 in the zone. `RestJob::reset` clears the job directory and not the zone, so the
// scale outlives it.
void set_zone_scale() {
    ASSERT_EQ(test::run_in_child([] { return records::zputec(0, 2).ok() ? 0 : 1; }).status, 0);
}

TEST(Restscan, ProgramShowsItsProgressAndEndsTheTrace) {
    const RestJob job;
    // Four limits, one at the start of each line, with the text after it skipped. Four numbers on
    // one line would count as too few.
    job.set("fenetre", "-10 ignored\n10\n0\n1\n");
    const test::Outcome outcome = test::run_program("restscan");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "\r 10-20-30-40-50-60-70-80-90-100%\n\n\r " + std::string(15, '*') +
                               "\r\r " + std::string(30, '*') + "\r\n\n");
    EXPECT_TRUE(job.exists("job/colision.tmp"));
    EXPECT_FALSE(job.exists("job/erreur.tmp"));

    job.remove("job/diff1.res");
    // An error file from an earlier step must stop the program before it writes a result.
    // `RestJob::run` would remove that file first, so the program is run directly.
    job.set("erreur.tmp", " an earlier step\r\n");
    EXPECT_EQ(test::run_program("restscan").status, 1);
    EXPECT_FALSE(job.exists("job/diff1.res"));
}

TEST(Restscan, NoRestIsAnErrorUnlessTheJobIsManaged) {
    const RestJob job;
    // The default pass clears 3 to each side, so a section from -1 to 1 has no rest. Its file is
    // still written, with two separators and no points.
    job.set_sections(line({0, -1, 0}, {0, 1, 0}));
    expect_fatal(job, "11 : [^\n]+\n in program : [^\n]*vol 1.9");
    EXPECT_EQ(job.result(0), (Points{separator, separator}));

    job.set("gestrest.tmp");
    EXPECT_EQ(job.run().status, 0);
    EXPECT_TRUE(job.exists("job/colision.tmp"));
}

TEST(Restscan, FatalReportRemovesTheRestFileOfThePassThatItStops) {
    // Ten sections; a coordinate of the seventh is not finite.
    std::vector<Points> sections;
    for (int x = 0; x < 10; ++x) {
        sections.push_back(line({static_cast<float>(x), -15, 0}, {static_cast<float>(x), 15, 0}));
    }
    sections[6][1].z = std::numeric_limits<float>::quiet_NaN();
    const RestJob job;
    job.set_sections(joined(sections));
    expect_fatal(job, "102 : .*outil803.res");
    EXPECT_FALSE(job.exists("job/diff1.res"));

    // A pass that had ended keeps its file.
    job.set_sections(line({0, -15, 0}, {0, 15, 0}));
    job.set("outil804.res", point_file(turned(joined(sections)), 1));
    expect_fatal(job, "102 : .*outil804.res");
    EXPECT_EQ(job.result(0).size(), 8U);
    EXPECT_FALSE(job.exists("job/diff2.res"));
}

TEST(Restscan, DirectionChoosesTheResultAndALaterPassReplacesIt) {
    const RestJob job;
    job.remove("job/outil801.res");
    // Both section files now say direction 0. The second is empty, and its empty result replaces
    // the points that the first pass left.
    job.set("outil804.res", point_file({}));
    EXPECT_EQ(job.rest(), Points{});
    EXPECT_FALSE(job.exists("job/diff2.res"));
    EXPECT_FALSE(job.exists("job/colision.tmp"));

    job.remove("job/outil803.res");
    // A direction other than 0 goes to the second rest file, and the 5 has to come back in its
    // header, which `result` compares.
    job.set("outil804.res", point_file(line({0, 3, 0}, {1, 3, 0}), 5));
    EXPECT_EQ(job.rest(5), (Points{{0, 3, 0}, {1, 3, 0}, separator, separator}));
}

TEST(Restscan, SectionsAreToldApartByTheirAbscissa) {
    // Without a path every vertex is rest, so the result shows the sections as they were read.
    const auto at = [](float x) { return line({x, 0, 0}, {x, 1, 0}); };
    const Points end{separator};
    const Points lone{{2, 0, 0}, separator};
    // Lacks its closing separator, so its points are dropped. At a new abscissa its start still
    // closes the section before, which shows as one more separator.
    const Points open{{3, 5, 0}, {3, 6, 0}};
    // Input, then result. A polyline 0.005 from the last one shares its section, and the end of a
    // section adds a separator. Under the spacing of 0.5, those at 0.2 and 0.4 are too near 0 and
    // are skipped, 0.6 is kept, and 0.8 is too near 0.6. Separators with no points before them
    // vanish, and a lone point is a section of its own.
    const std::vector<std::pair<std::vector<Points>, std::vector<Points>>> cases{
        {{end, at(0), end, at(0.005F), at(1)}, {at(0), at(0.005F), end, at(1), end}},
        {{at(0), at(0.2F), at(0.4F), at(0.6F), at(0.8F)}, {at(0), end, at(0.6F), end}},
        {{at(0), lone, at(3)}, {at(0), end, lone, end, at(3), end}},
        {{at(3), open}, {at(3), end}},
        {{at(0), open}, {at(0), end, end}},
    };
    const RestJob job;
    job.remove("job/outil801.res");
    job.set("global.tmp", "0.5");
    for (const auto& [sections, expected] : cases) {
        job.set_sections(joined(sections));
        EXPECT_EQ(job.rest(), joined(expected));
    }
}

TEST(Restscan, ToleranceSetsTheNumberOfBisections) {
    // The boundary, at y = 3, lies between the points at 0 and 16. The first halving gives what no
    // halving gives: the middle.
    const RestJob job;
    job.set_sections(line({0, 0, 0}, {0, 16, 0}));
    // The middles tried are 8, 4, 2 and 3, from the intervals 0 to 16, 0 to 8, 0 to 4 and 2 to 4.
    // A smaller tolerance goes further along that list, but 0 stops at the first.
    for (const auto& [tolerance, y] :
         {std::pair{"0", 8.0F}, {"50", 8}, {"12", 8}, {"9", 4}, {"4", 2}, {"2", 3}}) {
        job.set("surf", platform::concat("20 0 ", tolerance));
        // The section starts in the cleared strip, so record 0 is a separator and the boundary is
        // record 1.
        EXPECT_EQ(job.rest().at(1), (Point{0, y, 0})) << tolerance;
    }
}

TEST(Restscan, DebugLinesCountTheTablesOfEachBandAndSection) {
    const RestJob job;
    job.set("dbug.dat");
    job.set_path(line({-20, 0, 4}, {20, 0, 4}, 2));
    job.set_sections(line({2, -15, 0}, {2, 15, 0}));
    // The 2 moves and 3 places of the path return as the 2 in `nb de cy` and the 3 in `nb de ce`.
    // A space before + in the pattern stands for one or more, so those column widths are free.
    EXPECT_THAT(job.run({.records = 2}).out,
                ContainsRegex(" lecture\n nb de ce +3 +1000000\n nb de cy +1 +2 +52\n {8}\n"
                              " debut inter surface +2 +2\n debut inter c +1\n"
                              " debut des ce +3 +600000\n  \n  ki nkk +25 +1 +2\\.0"));

    // A band serves 20 beyond its first section, or 40 when the sections are far apart.
    job.set_sections(joined({line({0, -15, 0}, {0, 15, 0}), line({30, -15, 0}, {30, 15, 0})}));
    // The word appears once for each band: 30 lies beyond the reach of 20, so there are two. With
    // a reach of 40 both sections share one.
    EXPECT_THAT(job.run().out, ContainsRegex("lecture.*lecture"));
    job.set("global.tmp", "0.03");
    EXPECT_THAT(job.run().out, Not(ContainsRegex("lecture.*lecture")));
}

TEST(Restscan, JobThatCannotBeUsedIsReported) {
    struct Case {
        const char* file;
        std::optional<std::string> text;
        const char* error_line;
    };
    const RestJob job;
    // Each round changes one file of a sound job: no text removes it, other text replaces it.
    // Number 101 reports unusable input and 100 a limit that was passed. An empty field between
    // commas is not taken as 0, and 1e99 fails because it does not fit in a float.
    for (const auto& [file, text, error_line] : {
             Case{"surf", std::nullopt, "101 : missing .*surf"},
             Case{"surf", "0.1 0\n", "101 : too few .*surf"},
             Case{"surf", "0.1,,0.01\n", "101 : .*not a finite number.*surf"},
             Case{"surf", "0 0 0.01", "101 : the step .*surf"},
             Case{"surf", "-1 0 0.01", "101 : the step .*surf"},
             Case{"surf", "0.1 0 -0.01", "101 : the tolerance .*surf"},
             Case{"surf", "0.1 nan 0.01", "101 : .*not a finite number.*surf"},
             Case{"surf", "1e-30 0 1e-45", "100 : too many points in a section"},
             Case{"tore.tmp", std::nullopt, "101 : missing .*tore.tmp"},
             Case{"tore.tmp", "5", "101 : too few .*tore.tmp"},
             Case{"tore.tmp", "0 1e99", "101 : .*not a finite number.*tore.tmp"},
             Case{"tore.tmp", "400 400", "100 : too many angles"},
             Case{"tore.tmp", "0 1e9", "100 : too many angles"},
             Case{"fenetre", "0 1 0 1\n", "101 : too few .*fenetre"},
             Case{"global.tmp", "wide", "101 : .*global.tmp"},
         }) {
        SCOPED_TRACE(text.value_or(file));
        job.reset();
        text ? job.set(file, *text) : job.remove(platform::concat("job/", file));
        expect_fatal(job, error_line);
    }
}

TEST(Restscan, ToolFrameThatCannotBeLoadedIsReportedByItsFile) {
    const RestJob job;
    job.set("transfrm.dat");
    for (const bool scaled : {false, true}) {
        if (scaled) {
            set_zone_scale();
        }
        // The round before ended with a job that works, so its files must go before the missing
        // ones can be reported again.
        job.remove("job/colision.tmp");
        job.remove("job/phase.dat");
        job.remove("zone/outil3.mul");
        expect_fatal(job, "101 : .*phase.dat\n in program : [^\n]*restscan 1.24");
        job.set("phase.dat", "three");
        expect_fatal(job, "101 : .*phase.dat");
        job.set("phase.dat", "3");
        expect_fatal(job, "101 : .*outil3.mul");
        job.write("zone/outil3.mul", "0\n" + identity);
        expect_fatal(job, "101 : .*outil3.mul");
        // `substr(3)` drops the leading line and the first 1, so the first number of the matrix
        // becomes nan.
        job.write("zone/outil3.mul", "0\nnan" + identity_view.substr(3));
        expect_fatal(job, "101 : .*outil3.mul");
        job.write("zone/outil3.mul", identity_view);
        // This file may be absent, as the run below shows, but when present it must be complete.
        job.write("zone/transfo.dat", "0\n");
        expect_fatal(job, "101 : .*transfo.dat");
        job.remove("zone/transfo.dat");
        EXPECT_EQ(job.run().status, 0);
        // Only the copy at the zone's scale reads the lines of limits after the matrices.
        job.write("zone/outil3.mul", "0\n" + identity + identity);
        const test::Outcome outcome = job.run();
        EXPECT_EQ(outcome.status, scaled ? 1 : 0);
        if (scaled) {
            EXPECT_THAT(outcome.out, ContainsRegex("101 : too few .*outil3.mul"));
        }
    }
}

TEST(Restscan, DamagedPointFileIsReportedByItsName) {
    const std::string sound = point_file(line({0, -15, 0}, {0, 15, 0}));
    const std::string unended = sound.substr(0, sound.size() - 1);
    const RestJob job;
    for (const std::string file : {"outil801.res", "outil802.res", "c0", "outil803.res"}) {
        // In turn: a wrong first byte, a header of 4 bytes instead of 8, a file cut inside its
        // last frame, a closing length of 11 where 12 opened the record, a record of 8 bytes
        // instead of 12, and coordinates that are infinite or not a number.
        for (const std::string& bytes : {
                 'k' + sound.substr(1),
                 'K' + framed("four") + sound.substr(11),
                 sound.substr(0, sound.size() - 2),
                 sound.substr(0, sound.size() - 2) + "\x0b\x82",
                 unended + framed("8 bytes "),
                 point_file({{0, 0, std::numeric_limits<float>::infinity()}}),
                 point_file({{std::numeric_limits<float>::quiet_NaN(), 0, 0}}),
             }) {
            job.reset();
            job.set(file, bytes);
            expect_fatal(job, "102 : .*" + file);
            EXPECT_FALSE(job.exists("job/diff1.res"));
        }
        job.set(file, unended);
        // Taken as a path, these points run along the default section and clear it all. Without
        // this flag file the lack of rest would be an error, and would hide that a missing end
        // mark is accepted.
        job.set("gestrest.tmp");
        EXPECT_EQ(job.run().status, 0) << file;
        job.set(file, "");
        // An empty path file is just no path, but an empty section file is an error.
        EXPECT_EQ(job.run().status, file == "outil803.res" ? 1 : 0) << file;
    }
}

TEST(Restscan, PointsTooFarApartOrOutToComputeWithAreReportedByTheirFile) {
    struct Case {
        const char* file;
        Points points;
        const char* problem;
    };
    const RestJob job;
    // A span of 6e38 overflows a float outright. One of 2e20 fits, but its square, 4e40, does not.
    for (const auto& [file, points, problem] : {
             Case{"outil801.res", {{0, -3e38F, 4}, {0, 3e38F, 4}, separator}, "too far apart"},
             Case{"outil801.res", {{0, -1e20F, 4}, {0, 1e20F, 4}, separator}, "too far apart"},
             Case{"outil803.res", {{0, -3e38F, 0}, {0, 3e38F, 0}, separator}, "too far apart"},
             // Rest ends where the section rises above the empty height, and a boundary between
             // two points so far out is their sum halved, which overflows.
             Case{"outil803.res", {{0, 2e38F, 99998}, {0, 2e38F, 1e5F}, separator}, "too far out"},
         }) {
        SCOPED_TRACE(testing::PrintToString(points[0]));
        job.reset();
        job.set(file, point_file(points));
        expect_fatal(job, platform::concat("102 : .*", problem, ".*", file));
        EXPECT_FALSE(job.exists("job/diff1.res"));
    }
}

TEST(Restscan, FailingDiskEndsTheRunWithAMessageAndLeavesTheInputsAlone) {
    const RestJob job;
    set_zone_scale();
    const std::string zone = job.read("zone/zone.inf");
    const std::string path =
        point_file(joined({line({-20, 0, 4}, {20, 0, 4}, 4), line({0, 200, 4}, {0, 400, 4}, 20)}));
    // Written once, outside `prepare`, because `reset` leaves the zone alone.
    job.write("zone/outil1.mul", identity_view);
    const auto prepare = [&] {
        job.reset();
        job.set("outil801.res", path);
        job.set("transfrm.dat");
        job.set("phase.dat", "1");
    };
    // Tables this small make the run spill into its three scratch files, so that their writes can
    // fail too.
    const auto body = [] { return run({.points = 3, .records = 3, .ncerm = 10}); };
    prepare();
    ASSERT_EQ(test::run_in_child(body).status, 0);
    const std::string rest = job.read("job/diff1.res");
    const int writes = test::fail_each_write({
        .prepare = prepare,
        .body = body,
        .check =
            [&](const test::Outcome& outcome) {
                EXPECT_EQ(outcome.status, 1);
                EXPECT_THAT(outcome.out + outcome.err, ContainsRegex("\\.(tmp|res|ech|inf)"));
                EXPECT_EQ(job.read("job/outil801.res"), path);
                EXPECT_EQ(job.read("zone/zone.inf"), zone);
                // The result is whole or missing.
                if (job.exists("job/diff1.res")) {
                    EXPECT_EQ(job.read("job/diff1.res"), rest);
                }
            },
    });
    // Written and closed: the trace, the lock, the scaled frame, the result, three scratch files.
    EXPECT_GE(writes, 14);
}

}  // namespace
}  // namespace mvx::restscan
