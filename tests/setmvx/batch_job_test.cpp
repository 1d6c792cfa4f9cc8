// Whole runs of setmvx as a batch job, and on a failing disk.

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/console.h"
#include "records/zone/zone.h"
#include "setmvx/dialogue/batch_job.h"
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

// Without job/int.tmp a run asks its questions; with it, the run takes its answers from a job
// record in the zone. The helpers fill and read that zone around the runs.
class BatchJob : public Setmvx {
protected:
    // An empty list adds no record but still leaves job/int.tmp, so the next run works on whatever
    // is pending. The file has to be written again for each run, because a run removes it.
    void submit(const std::vector<std::string>& jobs) const {
        home.write("job/int.tmp", "");
        test::run_steps([&] {
            for (const std::string& job : jobs) {
                static_cast<void>(records::zputsu(records::append_record, job));
            }
        });
    }

    /// The job records of the zone, one on a line.
    static std::string jobs() {
        const auto list = [] {
            for (auto job = records::zone_get_su(records::from_start, 240); job.ok();
                 job = records::zone_get_su(job.record, 240)) {
                platform::console_write(job.value + '\n');
            }
        };
        return test::run_steps(list).out;
    }
};

// The fourth job is taken: the first has no closing state, the second is already at 2, and the
// third has 2 where this program's jobs have 6. The run turns the state of the chosen record from
// 1 to 2, and its stray blanks are gone afterwards.
TEST_F(BatchJob, IsTheFirstPendingOneOfThisProgram) {
    submit({"3 a.mvx x x 6 x part.set", "3 b.mvx x x 6 x part.set 2", "3 c.mvx x x 2 x part.set 1",
            " 3  out.mvx x y 6 z part.set 1 rest", "2 next.mvx x x 6 x part.set 1"});
    const Outcome outcome = run("");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, Not(HasSubstr(text(Text::input_question))));
    EXPECT_EQ(home.read("job/intread.tmp"),
              "SURFIN  part.set\r\nSURFOUT out.mvx\r\nTYPE S\r\nSELECT\r\n");
    EXPECT_THAT(home.list("job"), ElementsAre("intread.tmp"));
    EXPECT_THAT(entities(home.read("work/out.mvx")), ElementsAre("@31,4", "@3,3", "@31,7"));
    EXPECT_EQ(jobs(),
              "3 a.mvx x x 6 x part.set\n3 b.mvx x x 6 x part.set 2\n3 c.mvx x x 2 x part.set 1\n"
              "3 out.mvx x y 6 z part.set 2 rest\n2 next.mvx x x 6 x part.set 1\n");

    // No job is added, so this run finds out.mvx at 2 and passes on to next.mvx, which the first
    // run left at 1.
    submit({});
    EXPECT_EQ(run("").status, 0);
    EXPECT_THAT(entities(home.read("work/next.mvx")), ElementsAre("@2,2", "@3,3"));

    submit({});
    const Outcome idle = run("");
    EXPECT_EQ(idle.status, 0);
    EXPECT_THAT(idle.out, testing::MatchesRegex(" ?Stop - Program terminated.\n"));
}

TEST_F(BatchJob, LeavesNoAnswersForAnInteractiveRun) {
    // Without job/int.tmp the run is interactive, and answers left by a batch job must be deleted
    // or they could stand in for the user's.
    home.write("job/intread.tmp", "SURFIN  part.set\r\n");
    EXPECT_THAT(run("\n").out, HasSubstr(text(Text::input_question)));
    EXPECT_THAT(home.list("job"), ElementsAre());

    // A name that cannot be deleted, as answers in a directory that is not ours would be.
    home.make_directory("job/intread.tmp");
    const Outcome outcome = run("\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, HasSubstr("Fatal error in intjob : \nFichier " +
                                       home.normalised("job/intread.tmp") + ", err= -21\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr(text(Text::input_question))));
}

TEST_F(BatchJob, FindsAnswersByTheirKeyword) {
    // A missing file gives no value, printed as "no file", while a file without the keyword gives
    // an empty answer, so the two can be told apart.
    const auto answer = [](std::string_view keyword) {
        const auto print = [&] {
            platform::console_write(intans(keyword).value_or("no file"));
            return 0;
        };
        return test::run_in_child(print).out;
    };
    EXPECT_EQ(answer("TYPE"), "no file");
    // TYPES must not pass for TYPE, a blank before a keyword is skipped, an answer may hold
    // blanks, and the last line needs no line end.
    home.write("job/intread.tmp", "TYPES x\r\n SURFIN  c:\\my data\\part.set\r\nTYPE C");
    EXPECT_EQ(answer("SURFIN"), "c:\\my data\\part.set");
    EXPECT_EQ(answer("TYPE"), "C");
    EXPECT_EQ(answer("SURFOUT"), "");
}

TEST_F(BatchJob, EndsAtARefusedAnswer) {
    // The job text stops before its state, so that 1 can be added to submit it and 2 to recognise
    // it afterwards. A refused job also ends at 2 and is no longer pending.
    const std::pair<std::string, Text> cases[] = {
        {"1 out.mvx x x 6 x missing.set ", Text::input_not_found},
        {"1 part.set x x 6 x part.set ", Text::output_not_opened},
    };
    for (const auto& [job, refusal] : cases) {
        submit({job + '1'});
        const Outcome outcome = run("");
        EXPECT_EQ(outcome.status, 1);
        expect_refusals(outcome, refusal, 1);
        EXPECT_THAT(jobs(), testing::EndsWith(job + "2\n"));
        EXPECT_THAT(home.list("work"), ElementsAre("part.set"));
    }
}

/// Runs that write every file: the store spills and is saved, and an entity is logged.
class FailingDisk : public BatchJob {
protected:
    FailingDisk() { home.write("work/part.set", set); }

    static int job() { return setmvx::run(20); }

    void expect_reported(const Outcome& outcome) const {
        EXPECT_EQ(outcome.status, 1) << outcome.out;
        EXPECT_THAT(outcome.out + outcome.err, testing::ContainsRegex("Fatal error|write failed"));
        EXPECT_EQ(home.read("work/part.set"), set);
    }

    // Surface type 34 is one that is logged instead of written, which brings the log into the run.
    const std::string set = std::string(part) + "@34,8#34,1.";
};

TEST_F(FailingDisk, EndsAnInteractiveRunAndLeavesOnlyAWholeStoreAndOutput) {
    const std::string answers = "part.set\ns\n*\n";
    // A run without failures gives the reference: after a failed write the store must be absent or
    // equal to this one, and the output either the earlier text or this one, not a part of it.
    ASSERT_EQ(test::run_in_child(job, answers).status, 0);
    const std::string store = home.read("work/part.sif");
    const std::string output = home.read("work/part.mvx");

    const auto prepare = [&] { home.write("work/part.mvx", "earlier"); };
    const auto check = [&](const Outcome& outcome) {
        expect_reported(outcome);
        EXPECT_TRUE(!home.exists("work/part.sif") || home.read("work/part.sif") == store);
        EXPECT_THAT(home.read("work/part.mvx"), testing::AnyOf("earlier", output));
    };
    EXPECT_GE(test::fail_each_write({prepare, job, answers, check}), 7);
}

TEST_F(FailingDisk, NeverLosesABatchJobNorEndsItUndone) {
    const std::string other_job = "2 other.mvx x x 2 x other.igs 1";
    const std::string our_job = "1 out.mvx* x x 6 x part.set ";
    submit({other_job, our_job + '1'});
    const std::string zone = home.read("zone/zone.inf");
    const auto results = [&] {
        return home.read("work/out.mvx") + home.read("work/setmvx.log") +
               home.read("work/part.sif");
    };
    ASSERT_EQ(test::run_in_child(job).status, 0);
    const std::string sound_results = results();

    // A run consumes job/int.tmp and may change the zone, so both are put back. The old output
    // goes too, or it could pass for the result of a run that wrote none.
    const auto prepare = [&] {
        home.write("job/int.tmp", "");
        home.write("zone/zone.inf", zone);
        home.remove("work/out.mvx");
    };
    const auto check = [&](const Outcome& outcome) {
        const std::string left = jobs();
        // State 2 is allowed only with complete results. Otherwise the zone must be byte for byte
        // as before, with the job still at 1 for another run.
        const bool done = left == other_job + '\n' + our_job + "2\n";
        EXPECT_TRUE(done ? results() == sound_results : home.read("zone/zone.inf") == zone) << left;
        expect_reported(outcome);
    };
    // Five for the answers, seven for the translation, two for the zone and eight for its locks.
    EXPECT_GE(test::fail_each_write({prepare, job, "", check}), 22);
}

}  // namespace
}  // namespace mvx::setmvx
