// The readers of the sub-blocks in the file's and the model's headers.

#include "platform/text.h"
#include "setmvx/entities/sub_blocks.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t header_text_length = 80;
constexpr Table pair_table{"sb9905", 2};
constexpr Table cell_table{"diclst", Dictionary::cell_count};

constexpr int all_classes = -1;
constexpr int alias_of_last_class = 80;

}  // namespace

void sb9900(EntitySource& source) {
    for (std::string& text : source.header_texts) {
        // The text is cut to its length first and trimmed afterwards, so blanks that end up last
        // after the cut go too.
        text = platform::trim_right(source.store.prchs().substr(0, header_text_length));
    }
}

void sb9905(EntitySource& source) {
    source.store.skpdic();
    Values values(source.store, "sb9905");
    // The count comes first, but its pairs stand at the end, after the angle unit. A count of 2
    // makes the last call skip 4 numbers.
    const int pairs = values.count(pair_table);
    values.skip_numbers(3);
    source.angle_unit = AngleUnit{values.integer()};
    values.skip_numbers(2 * pairs);
}

void sb9920(EntitySource& source) { source.dictionaries.dicpts(source.defaults); }

void sb9930(EntitySource& source) {
    RecordStore& store = source.store;
    // The dictionary items come before the integers and update the same defaults as a #9920.
    source.dictionaries.dicpts(source.defaults);
    store.typchk("I", "sb9930");
    Values values(store, "sb9930");
    // The first integer names a class, and the integers after it are that class's list of cells.
    const int named = values.integer();
    const auto more = [&store] { return store.at(RecordType::integer); };
    const std::vector<int> cells =
        values.list(cell_table, more, [&values] { return values.integer(); });

    constexpr int last_class = DictionaryReader::max_class;
    // -1 gives the same list to every class from 0 to the last.
    if (named == all_classes) {
        for (int block_class = 0; block_class <= last_class; ++block_class) {
            source.dictionaries.set_list(block_class, cells);
        }
    } else {
        // 80 stands for the last class, and other numbers are used as they are.
        source.dictionaries.set_list(named == alias_of_last_class ? last_class : named, cells);
    }
}

}  // namespace mvx::setmvx
