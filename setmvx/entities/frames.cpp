/*
 * Turns the frame cell of a dictionary into a matrix and a translation. The type of the cell
 * decides: an integer picks a constant matrix, and a reference leads to a frame block, whose
 * sub-blocks are read one after another. The position is saved around that jump, so a caller can
 * be in the middle of an entity when it asks for the frame.
 */
#include "setmvx/entities/frames.h"

#include "platform/text.h"
#include "platform/units/fields.h"
#include "records/numeric/fatal.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

constexpr int lowest_standard_frame = -1;
// The frames below this one, -1, 0 and 1, are all the identity.
constexpr int first_turned_frame = 2;
constexpr int last_standard_frame = 7;

// Each inner triple is a column, the image of one axis. The first entry, frame 2, sends Y to Z and
// Z to -Y, so the point (1, 2, 3) becomes (1, -3, 2).
constexpr Matrix turned_frames[] = {
    {{{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}}},
    {{{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}},
    {{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}},
    {{{{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}}}},
    {{{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}}},
    // 1/sqrt(2), 1/sqrt(6), 2/sqrt(6) and 1/sqrt(3) as the seven decimals that are the frame's own.
    {{{{0.7071068F, 0.7071068F, 0},
       {-0.4082483F, 0.4082483F, 0.8164966F},
       {0.5773503F, -0.5773503F, 0.5773503F}}}},
};

Frame standard_frame(int frame) {
    if (frame < lowest_standard_frame || frame > last_standard_frame) {
        records::errfat("trvmat", "Bad repere standard %", {frame});
    }
    // The range check above keeps the index between 0 and 5: frame 7 takes the last matrix. A
    // standard frame has no translation.
    return {frame < first_turned_frame ? mxiden() : turned_frames[frame - first_turned_frame]};
}

Frame referenced_frame(EntitySource& source, int block) {
    const SavedPosition saved(source.store);
    // Entering takes only the "@" record, which leaves the block's number for rdrep to take.
    const SetType type = source.enter(block);
    if (type != SetType::frame) {
        records::errfat("trvmat", "Entitie @% - type % <> 301", {block, number(type)});
    }
    return rdrep(source);
}

}  // namespace

bool is_parametric(const Dictionary& dictionary) {
    const int support = dictionary.dicvli(support_cell);
    // The cell's type is tested too, because a reference holds a block number there, and block 1
    // or 2 would pass for a code.
    return dictionary.dictyp(support_cell) != RecordType::reference &&
           (support == 1 || support == 2);
}

Frame trvmat(EntitySource& source, const Dictionary& dictionary) {
    const RecordType type = dictionary.dictyp(frame_cell);
    switch (type) {
    case RecordType::integer:
        return standard_frame(dictionary.dicvli(frame_cell));
    case RecordType::empty_string:
        return {};
    case RecordType::reference:
        if (dictionary.dictyp(support_cell) == RecordType::reference || is_parametric(dictionary)) {
            return {};
        }
        return referenced_frame(source, dictionary.dicvli(frame_cell));
    default:
        records::errfat("trvmat", platform::concat(":1 Bad type \"", to_char(type), '"'));
    }
}

Frame rdrep(EntitySource& source) {
    RecordStore& store = source.store;
    // Takes the block's number, so that the heading's dictionary items come next.
    store.rdval();
    const Dictionary dictionary = source.heading_dictionary(SetType::frame);

    Frame frame;
    while (store.at(RecordType::sub_block)) {
        const SubBlockType type{store.prchi()};
        if (type == SubBlockType::matrix) {
            frame = rd301(source, dictionary);
        } else if (type == SubBlockType::translation) {
            // The whole frame is replaced: a #317 after a #301 leaves the identity matrix with the
            // new translation.
            frame = rd317(source, dictionary);
        }
        // Moves on whether the sub-block was read or not, so other types are passed over.
        store.skpsep();
    }
    return frame;
}

Frame rd301(EntitySource& source, const Dictionary& block_dictionary) {
    // The result isn't needed. The call takes the ":" items out of the way, so that the matrix is
    // next.
    source.own_dictionary(block_dictionary);
    Values values(source.store, "rd301");
    Frame frame{{{values.vector(), values.vector(), values.vector()}}};
    // Nine values make the matrix, and a further real can only begin the translation. Without one
    // it stays zero.
    if (source.store.at(RecordType::real)) {
        frame.translation = values.vector();
    }
    return frame;
}

Frame rd317(EntitySource& source, const Dictionary& block_dictionary) {
    source.own_dictionary(block_dictionary);
    return {mxiden(), Values(source.store, "rd317").vector()};
}

void mxprt(const Matrix& matrix, std::string_view title) {
    const auto field = [](float value) {
        constexpr std::size_t width = 10;
        constexpr int decimals = 6;
        return platform::f_field(static_cast<double>(value), width, decimals);
    };
    affich(title);
    for (std::size_t i = 0; i < matrix.columns.size(); ++i) {
        // The matrix is stored by columns, so each printed row is gathered across them.
        const Vector row = matrix.row(i);
        affich(platform::concat(i + 1, " :", field(row.x), field(row.y), field(row.z)));
    }
}

}  // namespace mvx::setmvx
