/*
 * Writes and reads the sequence of typed records that stands for a SET file. The first `capacity_`
 * records stay in memory; later ones collect in `spill_` and go to the store file in batches, the
 * last of them through `finish`. For reading, `fetch` lays a window over the memory or over a page
 * of the file, and the `prch` and `skp` methods advance through the records.
 */
#include "setmvx/reading/record_store.h"

#include <algorithm>
#include <limits>

#include "platform/text.h"
#include "records/numeric/fatal.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t records_per_write = 16384;

std::int32_t cut_to_integer(float value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // This is 2^31, which a float holds exactly; the largest integer, 2^31 - 1, would be rounded.
    // Converting a value outside the range would be undefined, so 3e9 gives the maximum.
    constexpr float bound = -static_cast<float>(Limits::min());
    if (value >= -bound && value < bound) {
        return static_cast<std::int32_t>(value);
    }
    // NaN fails both comparisons above and ends up as the minimum.
    return value > 0 ? Limits::max() : Limits::min();
}

}  // namespace

void RecordStore::ouvsto(std::string_view name, Source source) {
    if (source == Source::set_file) {
        file_.create(name);
    } else {
        file_.open(name);
    }
    position_ = 1;
}

void RecordStore::putrei(RecordType type, std::int32_t value) {
    // In the memory part an integer is kept as a float, exact up to 16777216 in size; past it the
    // integer's own bits are kept. `prchi` accepts both forms.
    append(count_ < capacity_ ? Record::of(type, static_cast<float>(value))
                              : Record::of(type, value));
}

void RecordStore::putrer(RecordType type, float value) { append(Record::of(type, value)); }

void RecordStore::putstr(RecordType type, std::string_view text) {
    putrei(type, static_cast<std::int32_t>(text.size()));
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const char second = i + 1 < text.size() ? text[i + 1] : ' ';
        // With the characters in the high bytes, the low 16 bits are zero and the number survives
        // the float form unchanged. "abc" becomes the length 3, then "ab" and "c" with a blank.
        const Record piece{RecordType::string_piece, {0, 0, text[i], second}};
        putrei(piece.type, piece.as<std::int32_t>());
    }
}

void RecordStore::finish() {
    putrei(RecordType::end, 0);
    flush_spill();
}

void RecordStore::append(const Record& record) {
    if (count_ < capacity_) {
        memory_.push_back(record);
        ++count_;
        return;
    }
    spill_.push_back(record);
    ++count_;
    if (spill_.size() == records_per_write) {
        flush_spill();
    }
}

void RecordStore::flush_spill() {
    if (!spill_.empty()) {
        records::tabovf("putrec", "store", max_records, count_);
        // `count_` already includes the batch: with 50 records, 8 of them in the spill, it begins
        // at 50 - 8 + 1 = 43.
        file_.write(count_ - static_cast<Position>(spill_.size()) + 1, spill_);
        spill_.clear();
    }
}

bool RecordStore::fetch() {
    // The last record, the end mark, is not fetched: reaching it counts as having no record.
    if (position_ < 1 || position_ >= count_) {
        return false;
    }
    std::span<const Record> records = memory_;
    window_first_ = 1;
    if (position_ > capacity_) {
        const StoreFile::Page& page = file_.page_of(position_);
        // The page's share of the first records is in the file only once the store is saved.
        const std::size_t in_memory = std::max(capacity_ + 1 - page.first, 0);
        records = std::span(page.records).subspan(std::min(in_memory, page.records.size()));
        // With a capacity of 100 and a page that begins at 91, the page's first 10 records are
        // dropped and the window begins at 101.
        window_first_ = std::max(page.first, capacity_ + 1);
    }
    // The count leaves out the end mark: of 10 records, a window from 1 holds at most 9.
    window_ = records.first(std::min<std::size_t>(records.size(), count_ - window_first_));
    if (!at_hand()) {
        erreio("prchtp", end_of_store_status, position_);
    }
    return true;
}

std::int32_t RecordStore::prchi() {
    const Record& record = take("prchi");
    return is_real_image(record) ? cut_to_integer(record.as<float>()) : record.as<std::int32_t>();
}

std::string RecordStore::prchs() {
    std::string text;
    if (!at(RecordType::string)) {
        // A separator stays in place, so that a missing text does not carry the caller into the
        // next block or sub-block.
        if (!at_separator()) {
            skpval();
        }
        return text;
    }
    const auto length = static_cast<std::size_t>(prchi());
    while (at(RecordType::string_piece)) {
        // `prchi` undoes the float form, and `of` then restores the bytes as `putstr` laid them
        // out.
        const Record piece = Record::of(RecordType::string_piece, prchi());
        text += {piece.value[2], piece.value[3]};
    }
    // The length removes the blank that pads an odd text, and the minimum keeps a length beyond
    // the pieces from adding characters.
    text.resize(std::min(length, text.size()));
    return text;
}

void RecordStore::skpval() {
    const RecordType type = take("skpval").type;
    if (type == RecordType::pair) {
        rdval();
    } else if (type == RecordType::string) {
        while (at(RecordType::string_piece)) {
            rdval();
        }
    }
}

void RecordStore::skpsep() {
    while (!at_separator()) {
        rdval();
    }
}

void RecordStore::skpdic() {
    while (at(RecordType::dictionary_item)) {
        rdval();
        // The item's value is a value like others and may span several records, so a single
        // `rdval` would not do.
        skpval();
    }
}

void RecordStore::skpsb() {
    // Unlike `skpsep`, this passes over "@" and can run on into a later block.
    while (!at(RecordType::sub_block) && !at(RecordType::end)) {
        rdval();
    }
}

RecordType RecordStore::typchk(std::string_view accepted, std::string_view routine) {
    // The type is looked at without moving on, so the caller can still read the value; `accepted`
    // lists type characters, as "IR" for an integer or a real.
    const RecordType type = prchtp();
    if (accepted.find(to_char(type)) == std::string_view::npos) {
        refuse_type(type, accepted, routine, position_);
    }
    return type;
}

void refuse_type(RecordType type, std::string_view accepted, std::string_view routine,
                 Position position) {
    records::errfat(routine,
                    platform::concat("Bad Type - Expected \"", accepted, "\" got \"", to_char(type),
                                     "\" at record %"),
                    {position});
}

}  // namespace mvx::setmvx
