/*
 * Drives pass 3 from the stored records to the output and the closing report. trtini reads the
 * headers before any conversion; then pass3 runs trtgrp for each group that the options ask for,
 * and trtgrp hands the blocks that qualify to convert. The groups share the marks of treated
 * blocks, so their order decides which one gets a block first. One Translator carries the state
 * through all of them.
 */
#include "setmvx/translation.h"

#include "platform/text.h"
#include "records/numeric/fatal.h"
#include "setmvx/converters/curves.h"
#include "setmvx/converters/faces.h"
#include "setmvx/converters/surfaces.h"
#include "setmvx/dialogue/console.h"
#include "setmvx/entities/blocks.h"
#include "setmvx/output/report.h"

namespace mvx::setmvx {
namespace {

/// Reads the two header blocks, which set the units and the dictionaries for all the others.
void trtini(EntitySource& source) {
    if (const SetType type = source.type_of(0); type != SetType::file_header) {
        records::errfat("trtini", "1st bloc type %<>9900", {number(type)});
    }
    rdbloc(source, 0);
    // The two prchi calls take records in turn from where rdbloc left the store: first the type,
    // then the block number. No other read may come between them.
    if (const SetType type{source.store.prchi()}; type != SetType::model_header) {
        records::errfat("trtini", "2nd bloc type %<>9901", {number(type)});
    }
    rdbloc(source, source.store.prchi());
}

bool convert(Translator& translator, Group group, int block) {
    switch (group) {
    case Group::solids:
        return trtsol(translator, block);
    case Group::faces:
        return trtfac(translator, block);
    case Group::surfaces:
        return trtsrf(translator, block, SurfaceUse::alone);
    case Group::curves:
        return trtcrb(translator, block);
    default:
        records::errfat("trtgrp", "Groupe du bloc @% non-reconnu",
                        {number(translator.source.type_of(block))});
    }
}

/// Converts the blocks of a group that the user selected and that are not yet treated.
void trtgrp(Translator& translator, Group group, const Terminal& terminal,
            SelectedBlocks& selected) {
    const Text label = group == Group::curves ? Text::curve_progress : Text::surface_progress;
    const std::string progress = platform::concat("   ", catalogue_text(label), " :");
    const BlockIndex& blocks = translator.source.blocks;
    // Cleared so that no group starts with the surface type left by the one before.
    translator.surface_type = SetType::none;
    // Starts at 1 because block 0 is the file header, which trtini has read.
    for (int block = 1; block <= blocks.last_block(); ++block) {
        const SetType type = translator.source.type_of(block);
        // blctrt is asked only when a block's turn comes, because converting one block may mark a
        // later one as treated.
        if (ingrp(group, type) && translator.options.selection.selent(block, number(type)) &&
            !blocks.blctrt(block)) {
            // Entered before the conversion, so the block is listed as selected whatever convert
            // returns.
            selected[type].push_back(block);
            terminal.redraw(1 + translator.log.console_lines(), progress, block);
            convert(translator, group, block);
        }
    }
}

}  // namespace

void pass3(SetModel& model, const Options& options, const FileNames& names,
           const Terminal& terminal) {
    tittxt(Text::translating_heading);
    affich();
    Translator translator(model, options, names, terminal);
    trtini(translator.source);

    SelectedBlocks selected;
    if (options.kinds.solids) {
        trtgrp(translator, Group::solids, terminal, selected);
    }
    if (options.kinds.surfaces) {
        // Faces first, so that a support is treated by then and not written again on its own.
        trtgrp(translator, Group::faces, terminal, selected);
        trtgrp(translator, Group::surfaces, terminal, selected);
    }
    if (options.kinds.curves) {
        trtgrp(translator, Group::curves, terminal, selected);
    }

    // Both are flushed before bilan, so that the report comes after all that the conversions
    // wrote.
    translator.output.flush();
    translator.log.flush();
    bilan(selected, translator.log, names);
}

}  // namespace mvx::setmvx
