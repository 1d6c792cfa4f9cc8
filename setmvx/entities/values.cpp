/*
 * Checks sizes against their tables and passes over unwanted values. A size from 0 to the table's
 * own, both included, is accepted; for any other the place is printed before the fatal report.
 */
#include "setmvx/entities/values.h"

#include "platform/text.h"
#include "records/numeric/fatal.h"
#include "setmvx/dialogue/console.h"

namespace mvx::setmvx {

void check_table(std::string_view routine, const Table& table, std::int64_t size,
                 std::string_view place, int number) {
    if (size >= 0 && size <= table.size) {
        return;
    }
    // The overflow report itself does not say where in the file it happened.
    affich(platform::concat("At ", place, ' ', number));
    records::tabovf(routine, table.name, table.size, size);
    records::errfat(routine, platform::concat("Table ", table.name, " underflow, index=% < 0"),
                    {size});
}

int Values::count(const Table& table) {
    const int value = integer();
    check_size(table, value);
    return value;
}

void Values::skip_numbers(int count) {
    for (int i = 0; i < count; ++i) {
        // An empty value counts as one of the numbers, but a separator is fatal here, unlike in
        // skip_any.
        real();
    }
}

void Values::skip_any() {
    if (!store_.at_separator()) {
        store_.skpval();
    }
}

void Values::skip_if(RecordType type) {
    if (store_.at(type)) {
        store_.skpval();
    }
}

void Values::check_size(const Table& table, std::int64_t size) const {
    // count has already taken the value when it checks it, so the record to name is the one before
    // the current position.
    check_table(routine_, table, size, "record", store_.getrec() - 1);
}

}  // namespace mvx::setmvx
