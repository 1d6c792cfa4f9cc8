/*
 * Moves attribute values from the record store into the typed cells of a `Dictionary`. `bltete`
 * sends the positional values to the cells that the row of the block's class lists, then `dicpts`
 * takes the ":" items, whose references `cnvdic` turns into cells. Both store through `diclit`, so
 * a later ":" item replaces a positional value in the same cell. The row of a class must be set
 * with `set_list` before a block of that class brings positional values.
 */
#include "setmvx/reading/dictionary.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "platform/units/free_form.h"
#include "records/numeric/fatal.h"
#include "setmvx/dialogue/console.h"

namespace mvx::setmvx {
namespace {

constexpr int default_cells = 10;

/// The references up to `last` lie `shift` above their cells.
struct ReferenceRange {
    int last;
    int shift;
};

// The first range that reaches the reference wins, so the rows must stay in ascending order.
// Reference 31 gives cell 31 - 1 = 30, and 32 gives 32 - 20 = 12. References 116 to 139 and 206 to
// 633 come out at 0 or below, which is no cell.
constexpr ReferenceRange reference_ranges[] = {{28, 0},   {31, 1},   {65, 20},   {99, 52},
                                               {109, 53}, {115, 54}, {205, 139}, {700, 633}};

bool is_cell(int cell) { return cell >= 1 && cell <= Dictionary::cell_count; }

bool is_class(int block_class) {
    return block_class >= 0 && block_class <= DictionaryReader::max_class;
}

}  // namespace

void Dictionary::refuse(int cell) {
    records::errfat("dictionnaire", "Bad dictionnaire cell %", {cell});
}

void Dictionary::dicpti(int cell, RecordType type, std::int32_t value) {
    cells_[index_of(cell)] = Record::of(type, value);
}

void Dictionary::dicptr(int cell, float value) {
    cells_[index_of(cell)] = Record::of(RecordType::real, value);
}

void Dictionary::dicdef() {
    constexpr std::int32_t defaults[default_cells] = {1, 0, 3, 0, 0, 0, 0, 0, 0, 1};
    constexpr int real_cell = 4;
    for (int cell = 1; cell <= default_cells; ++cell) {
        dicpti(cell, RecordType::integer, defaults[cell - 1]);
    }
    // The loop has made this cell an integer; writing it again gives it the real type, which
    // `dicprt` and other readers of the type go by.
    dicptr(real_cell, 0);
}

void Dictionary::dicprt() const {
    titre("DICTIONAIRE:");
    for (int cell = 1; cell <= default_cells; ++cell) {
        const RecordType type = dictyp(cell);
        const std::string label = platform::concat(":  ", to_char(type));
        if (type == RecordType::real) {
            platform::print_line(platform::free_form(cell, label, dicvlr(cell)));
        } else if (type == RecordType::empty_string || type == RecordType::string ||
                   type == RecordType::empty) {
            // The bytes may hold a number that `diclit` kept, but the cell counts as empty or
            // text, so the type alone is shown.
            platform::print_line(platform::free_form(cell, label));
        } else {
            platform::print_line(platform::free_form(cell, label, dicvli(cell)));
        }
    }
}

int cnvdic(int reference) {
    for (const ReferenceRange& range : reference_ranges) {
        if (reference <= range.last) {
            return reference - range.shift;
        }
    }
    records::errfat("cnvdic", "Bad dictionnaire ref %", {reference});
}

void DictionaryReader::set_list(int block_class, std::span<const int> cells) {
    if (!is_class(block_class)) {
        records::errfat("diclst", "Bad classe % at record %", {block_class, store_.getrec()});
    }
    if (cells.size() > Dictionary::cell_count) {
        records::errfat("diclst", "Table diclst overflow, index=% > max=% at record %",
                        {static_cast<int>(cells.size()), Dictionary::cell_count, store_.getrec()});
    }
    // Clearing first keeps cells of an earlier, longer list from surviving behind a shorter one.
    lists_[block_class].fill(0);
    std::copy(cells.begin(), cells.end(), lists_[block_class].begin());
}

void DictionaryReader::dicini() {
    for (auto& list : lists_) {
        // Both -1 and the 0 that pads a list are refused by `listed_cell`, but its report shows
        // the number, which tells a row never set from a list that was too short.
        list.fill(-1);
    }
}

void DictionaryReader::diclit(Dictionary& dictionary, int cell) {
    const RecordType type = store_.prchtp();
    if (type == RecordType::real) {
        dictionary.dicptr(cell, store_.prchr());
    } else if (type == RecordType::integer || type == RecordType::reference) {
        dictionary.dicpti(cell, type, store_.prchi());
    } else {
        // Skipping takes the whole value, with the pieces of a string. The cell's own bytes are
        // then written back under the new type: an integer 5 followed by an empty value becomes
        // type "N", still holding 5.
        store_.skpval();
        dictionary.dicpti(cell, type, dictionary.dicvli(cell));
    }
}

void DictionaryReader::dicpts(Dictionary& dictionary) {
    while (store_.at(RecordType::dictionary_item)) {
        // Noted before `prchi` moves on, so that the report names the ":" record itself.
        const Position position = store_.getrec();
        const int reference = store_.prchi();
        const int cell = cnvdic(reference);
        // `cnvdic` lets through references without a cell, such as 120, which gives -19; they are
        // stopped here.
        if (!is_cell(cell)) {
            records::errfat("cnvdic", "Bad dictionnaire ref % at record %", {reference, position});
        }
        diclit(dictionary, cell);
    }
}

void DictionaryReader::bltete(int block_class, Dictionary& dictionary) {
    // A separator is left unread for the caller. A value that is empty still uses up its place, so
    // the ones after it keep their cells.
    for (int place = 1; !store_.at_separator() && !store_.at(RecordType::dictionary_item);
         ++place) {
        diclit(dictionary, listed_cell(block_class, place));
    }
    dicpts(dictionary);
}

int DictionaryReader::listed_cell(int block_class, int place) const {
    if (!is_class(block_class) || place > Dictionary::cell_count) {
        records::errfat("bltete", "diclst(%,%) hors de la table at record %",
                        {block_class, place, store_.getrec()});
    }
    // Classes index the rows directly, places count from 1: the third value of a type 151 block
    // uses `lists_[1][2]`.
    const int cell = lists_[block_class][place - 1];
    if (cell < 1) {
        records::errfat("bltete", "diclst(%,%)=% (<0)", {block_class, place, cell});
    }
    if (cell > Dictionary::cell_count) {
        records::errfat("bltete", "diclst(%,%)=% (>%) at record %",
                        {block_class, place, cell, Dictionary::cell_count, store_.getrec()});
    }
    return cell;
}

}  // namespace mvx::setmvx
