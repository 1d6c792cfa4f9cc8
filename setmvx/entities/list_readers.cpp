// The readers of the sub-blocks that list other blocks.

#include "setmvx/entities/sub_blocks.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

/// How a sub-block lists its blocks.
struct ListLayout {
    std::string_view routine;
    Table table;
    // How many values to pass over after each block number. It must fit the sub-block: with one
    // too few, the next record need not be a reference, and the list would end early.
    int values_after_reference;
};

constexpr ListLayout curve_layout{"sb120", {"crb120", 1000}, 1};
constexpr ListLayout face_layout{"sb121", {"ptr121", 1000}, 1};
constexpr ListLayout boundary_layout{"sb123", {"ptr123", 10000}, 2};
constexpr ListLayout typed_layout{"sb502", {"ptr502", 1000}, 0};

BlockList read_references(RecordStore& store, const ListLayout& layout) {
    Values values(store, layout.routine);
    // No count is relied on: the list ends at the first record that isn't a reference, and may be
    // empty.
    const auto more = [&store] { return store.at(RecordType::reference); };
    return values.list(layout.table, more, [&] {
        const int block = values.integer();
        for (int i = 0; i < layout.values_after_reference; ++i) {
            values.skip_any();
        }
        return block;
    });
}

/// A list that an integer opens.
TypedBlockList read_list(EntitySource& source, const Dictionary& dictionary,
                         const ListLayout& layout) {
    // Called only to move past the ":" items. The opening integer is checked after them.
    source.own_dictionary(dictionary);
    source.store.typchk("I", layout.routine);
    // The integer is taken before the references, as braces evaluate in order. Only #502 keeps it
    // as a type; #120 and #121 drop it.
    return {SetType{source.store.prchi()}, read_references(source.store, layout)};
}

}  // namespace

BlockList sb120(EntitySource& source, const Dictionary& dictionary) {
    BlockList curves = read_list(source, dictionary, curve_layout).blocks;
    // A real may close the list, and this fresh reader continues at the store's current position.
    Values(source.store, curve_layout.routine).skip_if(RecordType::real);
    return curves;
}

BlockList sb121(EntitySource& source, const Dictionary& dictionary) {
    return read_list(source, dictionary, face_layout).blocks;
}

BlockList sb123(EntitySource& source, const Dictionary& dictionary) {
    source.own_dictionary(dictionary);
    // No integer opens this list, so it bypasses read_list, and each reference has two values
    // after it.
    return read_references(source.store, boundary_layout);
}

TypedBlockList sb502(EntitySource& source, const Dictionary& dictionary) {
    return read_list(source, dictionary, typed_layout);
}

}  // namespace mvx::setmvx
