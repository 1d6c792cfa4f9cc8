/// The dictionaries of SET: the attributes of a block or a sub-block, such as its frame and its
/// coordinate type. A cell, a class or a reference outside its table is fatal.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "setmvx/reading/record.h"
#include "setmvx/reading/record_store.h"

namespace mvx::setmvx {

/// 67 typed cells, numbered from 1.
class Dictionary {
public:
    static constexpr int cell_count = 67;

    void dicpti(int cell, RecordType type, std::int32_t value);
    void dicptr(int cell, float value);

    /// The cell's four bytes, whatever its type, as an integer and as a real.
    [[nodiscard]] std::int32_t dicvli(int cell) const { return at(cell).as<std::int32_t>(); }
    [[nodiscard]] float dicvlr(int cell) const { return at(cell).as<float>(); }
    [[nodiscard]] RecordType dictyp(int cell) const { return at(cell).type; }

    /// Gives cells 1 to 10 the values that SET prescribes, and leaves the others.
    void dicdef();
    /// Prints cells 1 to 10.
    void dicprt() const;

private:
    [[noreturn]] static void refuse(int cell);
    [[nodiscard]] static int index_of(int cell) {
        if (cell < 1 || cell > cell_count) {
            refuse(cell);
        }
        return cell - 1;
    }
    [[nodiscard]] const Record& at(int cell) const { return cells_[index_of(cell)]; }

    std::array<Record, cell_count> cells_{};
};

inline void diccpy(const Dictionary& source, Dictionary& destination) { destination = source; }

/// The cell for a dictionary reference of the file. Some references have none, and give a number
/// outside 1 to 67; one above 700 is fatal.
[[nodiscard]] int cnvdic(int reference);

/// Reads dictionary values at the current position of a store, which must outlive it. It owns the
/// list table, which says for each class of block what cells its positional values go to.
class DictionaryReader {
public:
    static constexpr int max_class = 8;

    explicit DictionaryReader(RecordStore& store) : store_(store) {}

    /// Sets the row of a class, 0 to `max_class`, to at most 67 cells. The rest of it becomes 0.
    void set_list(int block_class, std::span<const int> cells);
    /// Sets every entry of the list table to -1.
    void dicini();

    /// Takes one value into a cell. One that is no number and no reference gives the cell its type
    /// and leaves its bytes, so that an attribute left empty keeps the number that it inherited.
    void diclit(Dictionary& dictionary, int cell);
    /// Takes the ":" items at the current position, if there are any.
    void dicpts(Dictionary& dictionary);
    void diclue(Dictionary& dictionary) { dicpts(dictionary); }
    /// Takes what follows a block's number: the positional values, then the ":" items. The class of
    /// a block is its SET type divided by 100.
    void bltete(int block_class, Dictionary& dictionary);

private:
    [[nodiscard]] int listed_cell(int block_class, int place) const;

    RecordStore& store_;
    std::array<std::array<int, Dictionary::cell_count>, max_class + 1> lists_{};
};

}  // namespace mvx::setmvx
