/// Takes the numbers of a sub-block, and never those of the one after it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "setmvx/entities/entity.h"
#include "setmvx/reading/record_store.h"

namespace mvx::setmvx {

/// A table of bounded size, under the name that its overflow report gives it.
struct Table {
    std::string_view name;
    int size;
};

/// A fatal report from `routine` unless `table` can have `size` entries. It names the `place`, such
/// as "bloc", by its `number`.
void check_table(std::string_view routine, const Table& table, std::int64_t size,
                 std::string_view place, int number);

/// Reads at the current position of a store. An empty value counts as 0. Anything else that is no
/// number, such as the end of the sub-block, is a fatal report from `routine`.
class Values {
public:
    Values(RecordStore& store, std::string_view routine) : store_(store), routine_(routine) {}

    float real() {
        expect_number();
        return store_.prchr();
    }
    int integer() {
        expect_number();
        return store_.prchi();
    }
    Range range() { return {real(), real()}; }
    Vector vector() { return {real(), real(), real()}; }

    template <std::size_t count>
    std::array<float, count> reals() {
        std::array<float, count> values{};
        for (float& value : values) {
            value = real();
        }
        return values;
    }

    /// An integer from 0 to the size of `table`; any other is fatal.
    int count(const Table& table);

    /// Passes over numbers that the translation has no use for.
    void skip_numbers(int count);
    /// Passes over one value of any type, unless the sub-block has ended.
    void skip_any();
    /// Passes over the current value if it is of this type.
    void skip_if(RecordType type);

    /// The elements that `read` gives while `more` holds. Too many for `table` are fatal.
    template <typename More, typename Read>
    auto list(const Table& table, const More& more, const Read& read) {
        std::vector<decltype(read())> elements;
        std::int64_t total = 0;
        while (more()) {
            const auto element = read();
            if (++total <= table.size) {
                elements.push_back(element);
            }
        }
        check_size(table, total);
        return elements;
    }
    /// The same up to the end of the sub-block.
    template <typename Read>
    auto rest(const Table& table, const Read& read) {
        const auto more = [this] { return !store_.at_separator(); };
        return list(table, more, read);
    }

    void check_size(const Table& table, std::int64_t size) const;

private:
    void expect_number() {
        if (!store_.at(RecordType::real)) {
            store_.typchk("IRC_!N\"", routine_);
        }
    }

    RecordStore& store_;
    std::string_view routine_;
};

}  // namespace mvx::setmvx
