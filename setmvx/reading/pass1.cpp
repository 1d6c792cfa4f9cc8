/*
 * Fills the model by one of two routes: `lexset` reads the SET file, or `rldsto` loads a saved
 * store and rebuilds the block index from its records. Either way the heading comes first, and the
 * terminal shows the progress.
 */
#include "setmvx/reading/pass1.h"

#include "platform/text.h"
#include "setmvx/dialogue/console.h"
#include "setmvx/reading/tokenizer.h"

namespace mvx::setmvx {
namespace {

constexpr int blocks_per_progress_line = 10;

void read_set_file(ReadMode mode, SetModel& model, const Terminal& terminal) {
    const std::string label = platform::concat("   ", catalogue_text(Text::block_read), ' ');
    SetInput input(mode);
    lexset(input, model, [&](int block) {
        if (block % blocks_per_progress_line == 0) {
            terminal.redraw(1, label, block);
        }
    });
}

}  // namespace

void pass1(Source source, ReadMode mode, SetModel& model, const Terminal& terminal) {
    affich();
    tittxt(Text::reading_heading);
    affich();
    if (source == Source::set_file) {
        read_set_file(mode, model, terminal);
    } else {
        rldsto(model, terminal);
    }
}

void rldsto(SetModel& model, const Terminal& terminal) {
    RecordStore& store = model.store;
    store.load(terminal);
    // The walk has to start at the first record, or blocks would be missing and the numbers of the
    // others would shift.
    store.setrec(1);
    while (!store.at(RecordType::end)) {
        if (store.at(RecordType::block)) {
            // `prchi` moves past the "@" record, whose position is what the index needs, so it is
            // taken first.
            const Position position = store.getrec();
            model.blocks.add(position, store.prchi(), "rldsto");
        } else {
            store.rdval();
        }
    }
}

}  // namespace mvx::setmvx
