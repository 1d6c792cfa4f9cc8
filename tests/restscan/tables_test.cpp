// The limits of the tables, their scratch files, and the indexed search against the plain one.

#include <random>
#include <string>

#include <gmock/gmock.h>

#include "bench/plain_search.h"
#include "platform/text.h"
#include "tests/restscan/rest_job.h"

namespace mvx::restscan {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

/// A path of short and long moves that wanders over a rough part, with sections in both directions.
void set_rough_job(const RestJob& job, unsigned seed, Point origin = {}) {
    // One seed gives one job: the braced lists below evaluate their calls from left to right, so
    // the numbers are drawn in a fixed order.
    std::mt19937 random(seed);
    const auto any = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    Points path;
    for (int stroke = 0; stroke < 40; ++stroke) {
        Point place{any(0, 120), any(0, 120), any(-3, 3)};
        for (int move = 0; move < 25; ++move) {
            // One move in five may span up to 15 along x and y and the others up to 1, which mixes
            // long and short records.
            const float size = move % 5 == 0 ? 15 : 1;
            place = place + size * Point{any(-1, 1), any(-1, 1), any(-0.1F, 0.1F)};
            path.push_back(origin + place);
        }
        path.push_back(separator);
    }
    job.set_path(path);

    Points grid;
    for (float s = 0; s < 120; s += 9) {
        grid = joined({grid, line({s, 0, 0}, {s, 120, 0}, 60)});
    }
    // Draws a new height at each vertex, so the two directions do not lie on one surface. They
    // need not, as a result is compared only with another result of the same job.
    const auto rough = [&](Point p) { return origin + Point{p.x, p.y, any(-3, 3)}; };
    job.set_sections(mapped(grid, rough));
    job.set("outil804.res", point_file(mapped(turned(grid), rough), 1));
    job.set("surf", "0.5 0 0.001");
}

TEST(HeightSearch, GivesTheFilesOfThePlainSearch) {
    const RestJob job;
    unsigned seed = 0;
    for (const bool complementary : {false, true}) {
        if (complementary) {
            job.set("complem.tmp");
        }
        // Far from the origin rounding is coarse, and at 90000 the envelope starts to be absent.
        for (const Point origin : {Point{}, {40000, -60000, 80000}, {0, 0, -89998}}) {
            for (const char* tool : {"0 3", "4 1", "-1 3"}) {
                // Each of the 18 cases has its own seed, shown when it fails so that its job can
                // be made again.
                SCOPED_TRACE(platform::concat("seed ", ++seed));
                set_rough_job(job, seed, origin);
                job.set("tore.tmp", tool);
                // One run writes both rest files, so the second is read without another run, and
                // before the indexed search replaces it.
                const Points plain = job.rest(0, {}, bench::make_plain_search);
                const Points plain_across = job.result(1);
                // Guards against two results that agree because they are nearly empty.
                ASSERT_GT(plain.size(), 100U);
                EXPECT_TRUE(job.rest() == plain);
                EXPECT_TRUE(job.result(1) == plain_across);
            }
        }
    }
}

TEST(ScratchFiles, TakeWhatOutgrowsMemoryAndChangeNoResult) {
    struct Case {
        Capacities capacities;
        const char* file;
        std::size_t first_byte;  // of the first record that spills
    };
    const RestJob job;
    set_rough_job(job, 1);
    job.set("tore.tmp", "0 3");
    const Points whole = job.rest();
    const Points whole_across = job.result(1);
    EXPECT_EQ(job.read("job/bil.tmp") + job.read("job/tec.tmp") + job.read("job/cer.tmp"), "");

    // A record of bil.tmp takes 20 bytes and one of tec.tmp 48, and each lies at its index times
    // its size. One entry of the capacity stays out of use: with room for 50 points, record 49 is
    // the first in the file, at byte 980.
    for (const auto& [capacities, file, first_byte] :
         {Case{{.points = 50}, "job/bil.tmp", 49 * 20}, Case{{.records = 9}, "job/tec.tmp", 8 * 48},
          Case{{.records = 20, .profile_points = 400}, "job/tec.tmp", 19 * 48}}) {
        EXPECT_TRUE(job.rest(0, capacities) == whole) << file;
        EXPECT_TRUE(job.result(1) == whole_across) << file;
        // The bytes before the first spilled record are zero. Dividing by 4 compares whole words,
        // since the first value may itself begin with zero bytes.
        EXPECT_EQ(job.read(file).find_first_not_of('\0') / 4, first_byte / 4) << file;
    }
}

TEST(ScratchFiles, HoldTheCirclesOfALongSectionAndTheRecordsOfATorus) {
    const RestJob job;
    job.set("tore.tmp", "3 2");
    const auto waves = [](Point p) { return Point{p.x, p.y, 2 + std::sin(p.y / 5)}; };
    job.set_sections(line({0, 0, 0}, {0, 300, 0}));

    job.set_path(mapped(line({1, 0, 0}, {1, 300, 0}, 600), waves));
    const Points whole = job.rest();
    EXPECT_TRUE(job.rest(0, {.ncerm = 400}) == whole);
    // The size counts from entry 0, including the place of those that stayed in memory: 2 * 600 +
    // 1 entries of 20 bytes.
    EXPECT_EQ(job.read("job/cer.tmp").size(), 1201U * 20);

    // A spilled record's profile is not simplified.
    job.set_path(line({-20, 100, 1}, {20, 110, 1}, 4));
    const Points simplified = job.rest();
    ASSERT_EQ(simplified.size(), 8U);
    expect_near(job.rest(0, {.records = 1}), simplified, 0.01F);
}

TEST(Limits, EachEndsTheRunWithItsReportAtTheFirstEntryTooMany) {
    // The section has 303 points in 2 polylines, and gives 10 records before its last separator.
    // The tool has 7 angles, so the pass leaves 6 segments; the plunge leaves 2 circles.
    struct Case {
        std::size_t Capacities::*capacity;
        std::size_t enough;
        const char* console_line;
        const char* message;
    };
    const RestJob job;
    // 30 / 0.1001 is just under 300, so the first polyline is cut into 300 parts with 301 points.
    // The second is shorter than a step and adds its 2 ends, which makes 303.
    job.set("surf", "0.1001 0 0.01");
    job.set("tore.tmp", "0 0.2");
    job.set_path(joined({line({-9, 0, 0.1F}, {9, 0, 0.1F}), line({0, 0, 9}, {0, 0, 0.1F})}));
    job.set_sections(joined({line({0, -15, 0}, {0, 15, 0}), line({0, 16, 0}, {0, 16.05F, 0})}));
    for (const auto& [capacity, enough, console_line, message] : {
             Case{&Capacities::lrdim, 7, "lrdim +6 +6 {38}to many points call your support +0",
                  "too many points npp>lrdim ,try to limit the window"},
             Case{&Capacities::lpodim, 6, "nu +6 to many points call your support",
                  "too many points nu>lpodim ,try to reduce the radius"},
             Case{&Capacities::icerdi, 2, "nk +2 to many points call your support",
                  "too many points nk>icerdi ,try to reduce the radius"},
             Case{&Capacities::ncerm, 3, "nk +2 to many points call your support",
                  "too many points nk >ncerm"},
             Case{&Capacities::section_points, 303, "np +303 to many", "too many points in a"},
             Case{&Capacities::polylines, 2, "nl +2 to many", "too many polylines"},
             Case{&Capacities::output_entries, 10, "nr +10 to many", "too many rest points"},
             Case{&Capacities::angles, 7, "occurred", "too many angles"},
         }) {
        SCOPED_TRACE(message);
        // Made anew for each case so that one limit at a time is tight: the exact need must pass
        // and one less must fail.
        Capacities capacities;
        capacities.*capacity = enough;
        EXPECT_EQ(job.run(capacities).status, 0);
        capacities.*capacity = enough - 1;
        const test::Outcome outcome = job.run(capacities);
        EXPECT_EQ(outcome.status, 1);
        // The console line is matched as a pattern, the message below as literal text.
        EXPECT_THAT(outcome.out, ContainsRegex(console_line));
        EXPECT_THAT(outcome.out, HasSubstr(platform::concat("Error number  100 : ", message)));
    }
}

TEST(Limits, ProfileOfManyAnglesIsStoredOnlyWhereAllOfItFits) {
    // A ball of radius 200 has 159 angles, so a profile takes 318 points.
    const RestJob job;
    job.set("dbug.dat");
    job.set("tore.tmp", "0 200");
    job.set_path(line({-60, 0, 199.9F}, {60, 0, 199.9F}, 3));
    const Points whole = job.rest();
    // Three profiles would need 954 points. With room for 900 the third is not stored, so 2 * 318
    // = 636 are counted, and the result must stay the same.
    EXPECT_THAT(job.run({.profile_points = 900}).out, ContainsRegex("nb de cy +1 +3 +636\n"));
    EXPECT_EQ(job.result(0), whole);
}

}  // namespace
}  // namespace mvx::restscan
