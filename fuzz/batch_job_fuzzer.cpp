// The input is the job records of a zone, one on a line, then "|||" and an answer file written by
// hand. The job that setmvx finds becomes answers, which must give back its words, and its end
// must mark it done and change nothing else. The hand-written answers are looked up by keyword.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "platform/text.h"
#include "records/zone/zone.h"
#include "setmvx/dialogue/batch_job.h"

namespace mvx::fuzz {
namespace {

constexpr std::string_view divider = "|||";
constexpr int program_id = 6;
constexpr std::size_t max_jobs = 8;
constexpr std::size_t max_text = 239;
constexpr std::size_t record_width = 240;
constexpr std::size_t max_answer = 1023;

struct Record {
    int number = 0;
    std::string text;
};

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string_view word : platform::split(text, " ")) {
        words.emplace_back(word);
    }
    return words;
}

/// Words that travel through the answer file unchanged: no control character, no blank.
bool is_plain(std::string_view word) {
    return std::ranges::all_of(word, [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

/// A job that any reading of its numbers finds pending for this program.
bool is_plainly_pending(const std::vector<std::string>& words) {
    return words.size() >= 8 && words[4] == "6" && words[7] == "1";
}

void submit(std::string_view jobs) {
    std::size_t count = 0;
    for (const std::string_view line : platform::split(jobs, "\n")) {
        if (count++ == max_jobs) {
            break;
        }
        require(records::zputsu(records::append_record, line.substr(0, max_text)).ok());
    }
}

/// The texts of the zone's job records, with their numbers.
std::vector<Record> zone_jobs() {
    std::vector<Record> records;
    for (auto job = records::zone_get_su(records::from_start, record_width); job.ok();
         job = records::zone_get_su(job.record, record_width)) {
        records.push_back({job.record, job.value});
    }
    return records;
}

void check_found(const test::Installation& home, const std::vector<Record>& submitted, int found) {
    const auto job = std::ranges::find(submitted, found, &Record::number);
    require(job != submitted.end());
    for (auto earlier = submitted.begin(); earlier != job; ++earlier) {
        require(!is_plainly_pending(words_of(earlier->text)));
    }
    const std::vector<std::string> words = words_of(job->text);
    require(words.size() >= 8);
    const std::string answers = home.read("job/intread.tmp");
    require(answers.starts_with(
        platform::concat("SURFIN  ", words[6], "\r\nSURFOUT ", words[1], "\r\nTYPE ")));
    require(answers.ends_with("\r\nSELECT\r\n"));
    if (is_plain(words[6]) && is_plain(words[1])) {
        require(setmvx::intans("SURFIN") == words[6]);
        require(setmvx::intans("SURFOUT") == words[1]);
    }
    const std::optional<std::string> type = setmvx::intans("TYPE");
    require(type == "S" || type == "C");
    require(setmvx::intans("SELECT") == "");
    require(setmvx::intans("NOSUCHKEY") == "");

    setmvx::intend(found, setmvx::JobStatus::done);
    const std::vector<Record> left = zone_jobs();
    require(left.size() == submitted.size());
    std::vector<std::string> ended = words;
    ended[7] = "2";
    bool seen = false;
    for (const Record& record : left) {
        const auto before = std::ranges::find(submitted, record.number, &Record::number);
        if (before != submitted.end() && before != job) {
            require(record.text == before->text);
        } else {
            // Rewritten in place, or added after the others when it no longer fits.
            require(!seen && words_of(record.text) == ended);
            seen = true;
        }
    }
    require(seen);
}

void check_answers(const test::Installation& home, std::string_view bytes) {
    home.write("job/intread.tmp", bytes);
    std::vector<std::string> keywords{"SURFIN", "SURFOUT", "TYPE", "SELECT", "", " "};
    for (const std::string_view line : platform::split(bytes.substr(0, 4 * max_answer), "\r\n")) {
        keywords.emplace_back(line.substr(0, line.find(' ')));
    }
    for (const std::string& keyword : keywords) {
        const std::optional<std::string> answer = setmvx::intans(keyword);
        require(answer.has_value());
        require(answer->size() <= max_answer);
        require(*answer == platform::trim(*answer));
    }
    require(home.read("job/intread.tmp") == bytes);
}

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    const std::string_view jobs = input.substr(0, input.find(divider));
    input.remove_prefix(std::min(input.size(), jobs.size() + divider.size()));
    home.remove("zone/zone.inf");
    home.remove("job/intread.tmp");
    submit(jobs);
    // As the zone hands them out, which is up to a NUL.
    const std::vector<Record> submitted = zone_jobs();

    home.write("job/int.tmp", "");
    const setmvx::JobSearch search = setmvx::intjob(program_id);
    require(!home.exists("job/int.tmp"));
    if (search.outcome == setmvx::JobSearch::Outcome::job_found) {
        check_found(home, submitted, search.record);
    } else {
        require(search.outcome == setmvx::JobSearch::Outcome::no_job);
        require(std::ranges::none_of(submitted, is_plainly_pending,
                                     [](const Record& job) { return words_of(job.text); }));
        require(!home.exists("job/intread.tmp"));
    }
    check_answers(home, input);
    require(!setmvx::intjob(program_id).record);  // without the flag file, an interactive run
    require(!home.exists("job/intread.tmp"));
}

}  // namespace mvx::fuzz
