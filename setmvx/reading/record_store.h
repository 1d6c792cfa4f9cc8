/// The record store: the whole SET file as a flat sequence of typed records, written by pass 1 and
/// read by pass 3 through one current position.
///
/// The first records stay in memory, where every value is a 4-byte real, so that an integer beyond
/// 16777216 loses its last digits. The others go to the store file, with their integers exact.
/// Taking or passing over the end record, or any record beyond it, is fatal: no loop that advances
/// can be endless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "setmvx/dialogue/terminal.h"
#include "setmvx/reading/record.h"
#include "setmvx/reading/store_file.h"

namespace mvx::setmvx {

/// Where the records of a run come from.
enum class Source : int { saved_store = 0, set_file = 1 };

/// The fatal report from `routine` that the record at `position` is of none of the `accepted`
/// types.
[[noreturn]] void refuse_type(RecordType type, std::string_view accepted, std::string_view routine,
                              Position position);

class RecordStore {
public:
    static constexpr Position default_capacity = 800000;

    /// `capacity` records stay in memory. A store file is reloaded with the capacity that wrote it.
    explicit RecordStore(Position capacity = default_capacity) : capacity_(capacity) {}

    /// Opens the store file: to be written for a SET file, else to be reloaded.
    void ouvsto(std::string_view name, Source source);
    /// Closes the store file, and deletes it unless it was saved or reloaded.
    void close() { file_.close(); }

    // Filling.

    void putrei(RecordType type, std::int32_t value);
    void putrer(RecordType type, float value);
    /// Appends a record with the length of `text`, then its characters two by two.
    void putstr(RecordType type, std::string_view text);
    /// Appends the end record. The store can then be read.
    void finish();
    [[nodiscard]] Position count() const { return count_; }

    /// Completes the store file with the records in memory, and keeps it for a later run.
    void savsto(const Terminal& terminal);
    /// Takes the records of the store file, up to its end record. A damaged file is fatal.
    void load(const Terminal& terminal);

    // Reading.

    [[nodiscard]] Position getrec() const { return position_; }
    void setrec(Position position) { position_ = position; }

    /// The type of the current record, which is not taken; `end` outside the store.
    [[nodiscard]] RecordType prchtp() {
        return at_hand() || fetch() ? current().type : RecordType::end;
    }
    [[nodiscard]] bool at(RecordType type) { return prchtp() == type; }
    /// True on a "#", an "@" or the end record.
    [[nodiscard]] bool at_separator() { return is_separator(prchtp()); }

    /// Takes the current record as an integer. A real is cut towards zero, and to the range.
    std::int32_t prchi();
    /// Takes the current record as a real.
    float prchr() {
        const Record& record = take("prchr");
        return is_real_image(record) ? record.as<float>()
                                     : static_cast<float>(record.as<std::int32_t>());
    }
    /// Takes a string, of any length. Any other value gives "", as does a separator, which stays.
    std::string prchs();

    /// Passes over one record.
    void rdval() { take("rdval"); }
    /// Passes over one value: both records of a pair, a string with its pieces.
    void skpval();
    /// Passes over the values up to the next "#", "@" or the end record.
    void skpsep();
    /// Passes over the ":" items at the current position, each with its value.
    void skpdic();
    /// Goes on to the next "#" record, in whatever block, or to the end record.
    void skpsb();

    /// The type of the current record. One whose character is not in `accepted` is a fatal report
    /// from `routine`.
    RecordType typchk(std::string_view accepted, std::string_view routine);

private:
    /// Leaves room above it, so that no position overflows.
    static constexpr Position max_records = 2'000'000'000;

    [[nodiscard]] bool at_hand() const {
        return static_cast<std::size_t>(std::int64_t{position_} - window_first_) < window_.size();
    }
    [[nodiscard]] const Record& current() const { return window_[position_ - window_first_]; }
    /// Moves the window onto the current record. False on the end record and outside the store.
    bool fetch();

    const Record& take(std::string_view routine) {
        if (!at_hand() && !fetch()) {
            erreio(routine, end_of_store_status, position_);
        }
        return window_[position_++ - window_first_];
    }
    /// True when the value of `taken`, the record before the current one, is laid out as a real.
    [[nodiscard]] bool is_real_image(const Record& taken) const {
        return holds_real(taken.type) || position_ - 1 <= capacity_;
    }

    void append(const Record& record);
    void flush_spill();

    Position capacity_;
    Position count_ = 0;
    Position position_ = 1;
    std::vector<Record> memory_;
    std::vector<Record> spill_;  ///< appended, and not yet in the file
    StoreFile file_;
    std::span<const Record> window_;  ///< the records at hand; never the end record
    Position window_first_ = 1;
};

/// Puts the store back at its position when the scope is left.
class SavedPosition {
public:
    explicit SavedPosition(RecordStore& store) : store_(store), position_(store.getrec()) {}
    SavedPosition(const SavedPosition&) = delete;
    SavedPosition& operator=(const SavedPosition&) = delete;
    ~SavedPosition() { store_.setrec(position_); }

private:
    RecordStore& store_;
    Position position_;
};

}  // namespace mvx::setmvx
