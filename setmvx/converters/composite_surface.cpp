// The converter of composite surfaces (@40): single patches, or a grid of them.

#include <numeric>

#include "platform/text.h"
#include "records/numeric/number_texts.h"
#include "setmvx/converters/surfaces.h"
#include "setmvx/entities/blocks.h"
#include "setmvx/entities/sub_blocks.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

// The rows and the columns of a grid with breaks are each held to this limit, and their product to
// the one below. A grid of 200 x 60 keeps within the first, but its 12000 patches exceed the
// second.
constexpr Table break_table{"brkptu", 800};
constexpr Table address_table{"sbaddr", 10000};

// The widening comes before the multiplication, so that two large counts cannot overflow an int.
std::int64_t patch_count(const CompositeSurface& surface) {
    return std::int64_t{surface.columns} * surface.rows;
}

/// True when the patches do not each take one unit of the surface's parameters.
bool needs_breaks(const CompositeSurface& surface) {
    // A surface of 3 columns and 2 rows needs no breaks when u runs from 0 to 3 and v from 0 to 2.
    // If u ran from 0 to 6, it would. Without global ranges the answer is false.
    return surface.has_global_ranges &&
           (surface.u != Range{0, static_cast<float>(surface.columns)} ||
            surface.v != Range{0, static_cast<float>(surface.rows)});
}

Patch read_patch(EntitySource& source, const SubBlock& sub_block) {
    source.store.setrec(sub_block.content());
    return sb41(source);
}

// The separator takes the second count ahead of the first.
void write_patch(RecordWriter& output, const Patch& patch) {
    output.wrtsep(patch.second_count, patch.first_count, RecordKind::polynomial);
    output.write_coefficients(patch.coefficients);
}

std::string patch_label(int number, std::int64_t count) {
    return platform::concat("#41  ", records::intstr(number), '/', count);
}

enum class Labels : bool { none, numbered };

/// Writes the patches over the unit square, and logs the others.
bool write_unit_patches(Translator& translator, const std::vector<SubBlock>& patches,
                        Labels labels) {
    bool ok = true;
    int number = 0;
    for (const SubBlock& sub_block : patches) {
        // Patches that are refused are counted too, so a label gives the patch's place in the
        // list.
        ++number;
        const Patch patch = read_patch(translator.source, sub_block);
        // A patch over another range makes the result false but does not stop the loop, so one
        // pass logs all such patches.
        if (patch.u != unit_range || patch.v != unit_range) {
            translator.log.errent(sub_block, "[deb,fin] <> [0,1]");
            ok = false;
            continue;
        }
        if (labels == Labels::numbered) {
            translator.output.wrtcom(patch_label(number, std::ssize(patches)));
        }
        write_patch(translator.output, patch);
    }
    return ok;
}

/// 0, 1 and so on up to `count`.
std::vector<float> unit_breaks(int count) {
    // There is one break more than there are patches: a count of 3 gives 0, 1, 2, 3.
    std::vector<float> breaks(count + 1);
    std::iota(breaks.begin(), breaks.end(), 0.0F);
    return breaks;
}

bool refuse_grid(Translator& translator, int block, const CompositeSurface& surface) {
    return translator.refuse(
        block, platform::concat("Carreaux <> grille ", surface.columns, " x ", surface.rows));
}

bool write_grid(Translator& translator, int block, const CompositeSurface& surface,
                const std::vector<SubBlock>& patches) {
    RecordWriter& output = translator.output;
    const auto write = [&] {
        output.wrtsep(surface.columns, surface.rows, RecordKind::patch_grid);
        output.wrtcom("# param. globaux en u").write_counted(unit_breaks(surface.columns));
        output.wrtcom("# param. globaux en v").write_counted(unit_breaks(surface.rows));
        return write_unit_patches(translator, patches, Labels::numbered);
    };
    // The number of patches is compared first, so a grid with too few or too many is refused
    // before `write` can put out anything.
    return (std::ssize(patches) == patch_count(surface) && output.write_whole(write)) ||
           refuse_grid(translator, block, surface);
}

/// The `count` patches that follow the block's first sub-block. Any other value there is fatal.
std::vector<SubBlock> consecutive_patches(EntitySource& source, int block, std::int64_t count) {
    RecordStore& store = source.store;
    store.setrec(lstsbl(source, block, 1).front().content());
    store.skpsep();
    std::vector<SubBlock> patches;
    while (std::ssize(patches) < count) {
        store.typchk("#", "tbl40");
        // Braces evaluate their parts from left to right, so the record is noted before prchi
        // reads the type. Parentheses would leave that order open.
        const SubBlock sub_block{store.getrec(), SubBlockType{store.prchi()}};
        if (sub_block.type == SubBlockType::patch) {
            patches.push_back(sub_block);
            store.skpsep();
        }
    }
    return patches;
}

/// The breaks of `count` patches, `stride` apart in the file, laid end to end along `direction`.
std::vector<float> breaks_along(EntitySource& source, const std::vector<SubBlock>& patches,
                                int count, int stride, Range Patch::*direction) {
    // Only the first patch gives its start; the others add just their lengths. Ranges of 0 to 1, 0
    // to 2 and 5 to 6 give the breaks 0, 1, 3, 4. The caller sees to it that `patches` reaches as
    // far as the last index, (count - 1) * stride.
    std::vector<float> breaks;
    for (int i = 0; i < count; ++i) {
        const Range range = read_patch(source, patches[i * stride]).*direction;
        if (breaks.empty()) {
            breaks.push_back(range.start);
        }
        breaks.push_back(breaks.back() + (range.end - range.start));
    }
    return breaks;
}

// The limits and the empty grid are dealt with before any patch is looked up or any record
// written. The list of patches holds only where each one lies; the coefficients are read one patch
// at a time as they are written.
bool write_grid_with_breaks(Translator& translator, int block, const CompositeSurface& surface) {
    EntitySource& source = translator.source;
    const int columns = surface.columns;
    const int rows = surface.rows;
    check_table("tbl40", break_table, rows, "bloc", block);
    check_table("tbl40", break_table, columns, "bloc", block);
    check_table("tbl40", address_table, patch_count(surface), "bloc", block);
    if (patch_count(surface) == 0) {
        return refuse_grid(translator, block, surface);
    }
    const std::vector<SubBlock> patches = consecutive_patches(source, block, patch_count(surface));

    RecordWriter& output = translator.output;
    output.wrtsep(columns, rows, RecordKind::patch_grid_with_breaks);
    output.write_counted(breaks_along(source, patches, columns, 1, &Patch::u));
    // The columns' breaks come from the first row, and the rows' breaks from the first patch of
    // each row, which is why the stride is `columns` here.
    output.write_counted(breaks_along(source, patches, rows, columns, &Patch::v));
    // The file gives the patches row by row, and the record takes them column by column.
    for (int column = 0; column < columns; ++column) {
        // The label follows the order of writing, and the index the order of the file. With 3
        // columns and 2 rows, the patches 0, 3, 1, 4, 2, 5 of the list are written as numbers 1 to
        // 6.
        for (int row = 0; row < rows; ++row) {
            output.wrtcom(patch_label(column * rows + row + 1, patch_count(surface)));
            write_patch(output, read_patch(source, patches[row * columns + column]));
        }
    }
    return true;
}

}  // namespace

// Breaks decide first: a surface that needs them is written only when `set40` is on, whatever its
// use. For the rest, the use chooses between one grid record and separate patches.
bool tbl40(Translator& translator, const Entity& entity, SurfaceUse use) {
    const int block = entity.block;
    if (!entity.composite_surface) {
        return translator.refuse_without(block, SubBlockType::composite_surface);
    }
    const CompositeSurface& surface = *entity.composite_surface;
    if (needs_breaks(surface)) {
        return translator.options.set40 ? write_grid_with_breaks(translator, block, surface)
                                        : translator.refuse(block, "[deb,fin] <> [0,n]");
    }
    const std::vector<SubBlock> patches =
        pieces(translator.source, block, SubBlockType::patch, "tbl40 - patches");
    if (patches.empty()) {
        return translator.refuse_without(block, SubBlockType::patch);
    }
    // A surface of one column and one row needs no grid, even as a support, and goes out as a
    // plain patch without a label.
    if (use == SurfaceUse::support && (surface.columns > 1 || surface.rows > 1)) {
        return write_grid(translator, block, surface, patches);
    }
    return write_unit_patches(translator, patches, Labels::none);
}

}  // namespace mvx::setmvx
