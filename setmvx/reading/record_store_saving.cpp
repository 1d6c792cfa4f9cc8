// Saving the record store for a later run, and taking it back.

#include <algorithm>
#include <cmath>

#include "platform/units/dialogue.h"
#include "platform/units/free_form.h"
#include "records/numeric/fatal.h"
#include "setmvx/reading/record_store.h"

namespace mvx::setmvx {
namespace {

constexpr Position records_per_save_line = 5000;
constexpr Position records_per_load_line = 10000;

/// Follows the records of a store file, and stops the run at one that pass 1 cannot have written.
class DamageCheck {
public:
    explicit DamageCheck(Position capacity) : capacity_(capacity) {}

    void check(const Record& record, Position position) {
        const float value = holds_real(record.type) || position <= capacity_
                                ? record.as<float>()
                                : static_cast<float>(record.as<std::int32_t>());
        check_type(record.type, position);
        if (holds_real(record.type) ? std::isnan(value) : !is_whole(value)) {
            records::errfat("rldsto", "Bad value at record %", {position});
        }
        if (record.type != RecordType::string_piece) {
            if (in_string()) {
                check_string_length(position);
            }
            value_position_ = position;
            value_ = value;
        }
        previous_ = record.type;
    }

private:
    [[nodiscard]] static bool is_whole(float value) {
        return std::isfinite(value) && value == std::trunc(value);
    }

    [[nodiscard]] bool in_string() const {
        return previous_ == RecordType::string || previous_ == RecordType::string_piece;
    }

    void check_type(RecordType type, Position position) const {
        const bool in_pair = previous_ == RecordType::pair;
        const std::string_view accepted = in_pair       ? "_"
                                          : in_string() ? "RIC'!:N\"@#+"
                                                        : "RIC'!:N\"@#";
        const bool may_end = type == RecordType::end && !in_pair;
        if (!may_end && accepted.find(to_char(type)) == std::string_view::npos) {
            refuse_type(type, accepted, "rldsto", position);
        }
    }

    /// Compares as reals, because that is how a length is held in memory.
    void check_string_length(Position next) const {
        const std::int64_t room = 2 * std::int64_t{next - value_position_ - 1};
        if (value_ < 0 ||
            (value_ != static_cast<float>(room) && value_ != static_cast<float>(room - 1))) {
            records::errfat("rldsto", "Bad string length at record %", {value_position_});
        }
    }

    Position capacity_;
    RecordType previous_ = RecordType::end;
    Position value_position_ = 0;  ///< of the last record that is no string piece
    float value_ = 0;
};

/// A line that each text overwrites, and that is gone when the scope is left.
class PassingLine {
public:
    explicit PassingLine(const Terminal& terminal) : terminal_(terminal) {}
    PassingLine(const PassingLine&) = delete;
    PassingLine& operator=(const PassingLine&) = delete;
    ~PassingLine() {
        if (shown_) {
            terminal_.erase_line();
        }
    }

    void show(std::string_view text) {
        platform::print_line(text);
        terminal_.move_lines(-1);
        shown_ = true;
    }

private:
    const Terminal& terminal_;
    bool shown_ = false;
};

}  // namespace

void RecordStore::savsto(const Terminal& terminal) {
    const auto total = static_cast<Position>(memory_.size());
    PassingLine progress(terminal);
    for (Position saved = 0; saved < total;) {
        const Position count = std::min(records_per_save_line, total - saved);
        file_.write(saved + 1, std::span(memory_).subspan(saved, count));
        saved += count;
        if (count == records_per_save_line) {
            progress.show(platform::free_form(saved, "/", total));
        }
    }
    file_.keep();
}

void RecordStore::load(const Terminal& terminal) {
    DamageCheck damage(capacity_);
    PassingLine progress(terminal);
    std::vector<Record> chunk(records_per_load_line);
    while (true) {
        const std::size_t count = file_.read(count_ + 1, chunk);
        for (const Record& record : std::span(chunk).first(count)) {
            damage.check(record, ++count_);
            if (count_ <= capacity_) {
                memory_.push_back(record);
            }
            if (record.type == RecordType::end) {
                return;
            }
        }
        // A store always ends with its end record: without it, some of the model is missing.
        if (count < chunk.size()) {
            erreio("rldsto", end_of_store_status, count_ + 1);
        }
        records::tabovf("rldsto", "store", max_records, count_);
        if (count_ <= capacity_) {
            progress.show(platform::free_form(count_));
        }
    }
}

}  // namespace mvx::setmvx
