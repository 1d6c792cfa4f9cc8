/*
 * Takes one run from the search for a batch job to its exit status. The dialogue fills a request,
 * pass1 reads the source into the model, and pass3 writes from that model, so the store must stay
 * open until pass3 returns.
 */
#include "setmvx/driver.h"

#include "platform/program.h"
#include "platform/units/dialogue.h"
#include "setmvx/dialogue/batch_job.h"
#include "setmvx/dialogue/dialogue.h"
#include "setmvx/reading/pass1.h"
#include "setmvx/translation.h"

namespace mvx::setmvx {
namespace {

/// How job records name this program.
constexpr int program_id = 6;

void translate(const Request& request, SetModel& model) {
    pass1(request.source, request.read_mode, model, request.terminal);
    if (request.keep_store) {
        model.store.savsto(request.terminal);
    }
    pass3(model, request.options, request.files, request.terminal);
    scferm(model.store);
}

}  // namespace

int run(Position capacity) {
    const JobSearch job = intjob(program_id);
    if (job.outcome == JobSearch::Outcome::no_job) {
        platform::stop_program(platform::exit_success);
    }
    SetModel model(capacity);
    const Request request = scdial(model.store);
    if (request.verdict == Request::Verdict::translate) {
        translate(request, model);
    }
    // The job is closed last, after the translation, so a fatal report leaves before its record is
    // marked done. A refused request still ends the job; only the exit status tells the
    // difference.
    if (job.outcome == JobSearch::Outcome::job_found) {
        intend(job.record, JobStatus::done);
    }
    return request.verdict == Request::Verdict::refused ? platform::exit_failure
                                                        : platform::exit_success;
}

}  // namespace mvx::setmvx
