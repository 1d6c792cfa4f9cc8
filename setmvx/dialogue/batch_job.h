/// Running as a batch job: the job is an SU record of zone.inf, and the dialogue takes its answers
/// from $TMP/intread.tmp.
///
/// A job record has at least 8 words. Word 1 is the kind of entity (1 or 3 for surfaces), 2 the
/// output, 5 the program's id, 7 the input and 8 the status.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mvx::setmvx {

enum class JobStatus : int { to_do = 1, done = 2 };

struct JobSearch {
    enum class Outcome { interactive, job_found, no_job };

    Outcome outcome = Outcome::interactive;
    int record = 0;  ///< of the job that was found
};

/// When the flag file $TMP/int.tmp asks for it, finds the first pending job of `program_id` and
/// writes its answers. The flag file is used up. Without it, old answers are removed.
[[nodiscard]] JobSearch intjob(int program_id);

/// The answer that follows `keyword` in the answer file; "" when no line has the keyword. Nothing
/// when there is no answer file, and the user is to be asked.
[[nodiscard]] std::optional<std::string> intans(std::string_view keyword);

/// Writes the status into the job's record. A failure is fatal.
void intend(int record, JobStatus status);

}  // namespace mvx::setmvx
