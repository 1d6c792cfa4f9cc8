/*
 * Lets a job record of the zone answer the questions of the dialogue in place of a user. intjob
 * turns a pending job into an answer file, intans looks up one answer in that file per call, and
 * intend writes the new status into the record whose number intjob returned. The three share
 * nothing in memory, just the zone and the files under $TMP. intjob has to come before the first
 * intans, since it also clears away the answers of an earlier run.
 */
#include "setmvx/dialogue/batch_job.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/forfile.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "platform/units/fields.h"
#include "records/numeric/fatal.h"
#include "records/numeric/sequential.h"
#include "records/numeric/texts.h"
#include "records/numeric/wfbdel.h"
#include "records/zone/zone.h"
#include "setmvx/dialogue/text_channels.h"

namespace mvx::setmvx {
namespace {

using records::require_zone;

constexpr std::string_view flag_file = "$TMP/int.tmp";
constexpr std::string_view answer_file = "$TMP/intread.tmp";

/// Room for the longest text that the zone can hold, so that no file name is cut.
constexpr std::size_t record_width = 240;
constexpr std::size_t number_width = 10;

/// The entity kinds of a job that ask for surfaces. Any other asks for curves.
constexpr std::array surface_kinds{1, 3};

/// The words of a job record.
class Job {
public:
    explicit Job(std::string_view text) : words_(records::splitw(text, record_width)) {}

    // The status is the last word that is used, so a record of 8 words or more has the others too.
    // answers() and number() index without a check and rely on this.
    [[nodiscard]] bool is_complete() const { return words_.size() > status_word; }
    [[nodiscard]] bool is_pending_for(int program_id) const {
        return is_complete() && number(program_word) == program_id &&
               number(status_word) == static_cast<int>(JobStatus::to_do);
    }

    // Each line begins with the keyword that find_answer compares. A kind of 3 gives "TYPE S"; a
    // kind of 2, or one that cannot be read, gives "TYPE C".
    [[nodiscard]] std::vector<std::string> answers() const {
        const int kind = number(kind_word).value_or(0);
        const bool surfaces = std::ranges::find(surface_kinds, kind) != surface_kinds.end();
        return {"SURFIN  " + words_[input_word], "SURFOUT " + words_[output_word],
                surfaces ? "TYPE S" : "TYPE C", "SELECT"};
    }

    // The words are joined again by single blanks, so the text can be shorter than the one that
    // was read.
    [[nodiscard]] std::string text_with(JobStatus status) const {
        std::string text;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            text += i == status_word ? std::to_string(static_cast<int>(status)) : words_[i];
            text += ' ';
        }
        return std::string(records::trimmed(text));
    }

private:
    static constexpr std::size_t kind_word = 0;
    static constexpr std::size_t output_word = 1;
    static constexpr std::size_t program_word = 4;
    static constexpr std::size_t input_word = 6;
    static constexpr std::size_t status_word = 7;

    [[nodiscard]] std::optional<int> number(std::size_t word) const {
        return platform::read_i_field(words_[word].substr(0, number_width));
    }

    std::vector<std::string> words_;
};

void write_answers(const Job& job) {
    const std::string path = records::resolved_name(answer_file);
    // A failure is fatal, but what was written so far is removed first, so that a later run does
    // not take half a set of answers for a whole one.
    const auto require = [&path](ChannelStatus status) {
        if (status != ChannelStatus::ok) {
            static_cast<void>(platform::remove_file(path));  // the report follows all the same
            records::errfat(
                "intjob", platform::concat("Fichier ", path, ", err= ", static_cast<int>(status)));
        }
    };
    static_cast<void>(platform::remove_file(path));  // the create empties one that stays
    TextChannels channels;
    const TextChannels::Opened file = channels.open_text_channel(path, ChannelMode::create);
    require(file.status);
    for (const std::string& line : job.answers()) {
        require(channels.write_text_line(file.channel, line));
    }
    require(channels.close_text_channel(file.channel));
}

// Takes the first line whose first word is the keyword and returns what follows it: "TYPE" finds
// "S" in "TYPE S". A keyword further along in a line does not count.
std::string find_answer(TextChannels& channels, int channel, std::string_view keyword) {
    while (true) {
        const TextChannels::Line line = channels.read_text_line(channel);
        const std::vector<std::string> words = records::splitw(line.text, 1);
        if (!words.empty() && words.front() == keyword) {
            const std::size_t end = line.text.find(keyword) + keyword.size();
            return std::string(platform::trim(std::string_view(line.text).substr(end)));
        }
        // The text is looked at before the status, so a last line that comes together with the end
        // of the file still counts. A line that is too long does not stop the search.
        if (line.status != ChannelStatus::ok && line.status != ChannelStatus::line_too_long) {
            return {};
        }
    }
}

}  // namespace

JobSearch intjob(int program_id) {
    if (!records::exific(flag_file)) {
        // Answers that stayed would take the place of the user's.
        if (const records::Status status = records::wfbdel(answer_file);
            status != records::Status::ok && records::exific(answer_file)) {
            records::errfat("intjob",
                            platform::concat("Fichier ", records::resolved_name(answer_file),
                                             ", err= ", records::code(status)));
        }
        return {JobSearch::Outcome::interactive};
    }
    static_cast<void>(records::wfbdel(flag_file));  // one that stays sends the next run to the zone
    for (int after = records::from_start;;) {
        const records::Found<std::string> found = records::zone_get_su(after, record_width);
        if (found.status == records::Status::no_record) {
            return {JobSearch::Outcome::no_job};
        }
        require_zone(found.status, "intjob");
        if (const Job job(found.value); job.is_pending_for(program_id)) {
            // The record keeps its status to_do until intend is called, so a run that stops before
            // that leaves the job pending.
            write_answers(job);
            return {JobSearch::Outcome::job_found, found.record};
        }
        after = found.record;
    }
}

std::optional<std::string> intans(std::string_view keyword) {
    const core::PathResult resolved = core::resolved_file(answer_file, records::file_name_width);
    if (resolved.status != core::Status::ok) {
        return std::nullopt;
    }
    // The file is opened anew for each keyword, so the questions may come in another order than
    // the lines.
    TextChannels channels;
    const TextChannels::Opened file = channels.open_text_channel(resolved.path, ChannelMode::read);
    if (file.status != ChannelStatus::ok) {
        return std::nullopt;
    }
    std::string answer = find_answer(channels, file.channel, keyword);
    if (channels.close_text_channel(file.channel) != ChannelStatus::ok) {
        return std::nullopt;
    }
    return answer;
}

void intend(int record, JobStatus status) {
    // The search gives the first record after the number it gets, so 11 is passed to reach record
    // 12.
    const records::Found<std::string> found = records::zone_get_su(record - 1, record_width);
    require_zone(found.status, "intend");
    const Job job(found.value);
    // A record that was deleted meanwhile leads to the next job, which is not ours to end.
    require_zone(found.record == record && job.is_complete() ? records::Status::ok
                                                             : records::Status::no_record,
                 "intend");

    const std::string text = job.text_with(status);
    const records::Status rewritten = records::zputsu(record, text).status;
    // In these two cases the job moves to a new record, and the number that the caller holds no
    // longer leads to it.
    if (rewritten == records::Status::no_room || rewritten == records::Status::wrong_item) {
        // The new record comes first, so that no failure can lose the job.
        require_zone(records::zputsu(records::append_record, text).status, "intend");
        require_zone(records::zdelsu(record).status, "intend");
    } else {
        require_zone(rewritten, "intend");
    }
}

}  // namespace mvx::setmvx
