/*
 * Reads blocks as a heading followed by sub-blocks, over a store whose current position is shared
 * by all readers. rdbloc enters a block, settles its dictionary in read_heading, then lets sbdisp
 * pass each sub-block to the reader for its type, which fills one part of the entity. The other
 * functions look around in a block without disturbing such a reading: they hold a SavedPosition
 * while they move the store. walk has no such guard, and its callers rely on where it stops.
 */
#include "setmvx/entities/blocks.h"

#include <limits>

#include "platform/text.h"
#include "records/numeric/fatal.h"
#include "setmvx/entities/sub_blocks.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t curve_search_length = 100;

/// Reads a block up to its first sub-block.
Dictionary read_heading(EntitySource& source, int block) {
    RecordStore& store = source.store;
    const SetType type = source.enter(block);
    // A heading may stop early; at a separator there is no value left to skip.
    const auto skip_value = [&store] {
        if (!store.at_separator()) {
            store.skpval();
        }
    };
    // A file header has no block number, so skipping here would lose its first value.
    if (type != SetType::file_header) {
        skip_value();  // the block's number
    }
    if (type == SetType::model_header) {
        skip_value();  // the model's name
    }
    // The defaults are copied, so the values that bltete reads from the heading change this
    // block's dictionary and not that of the file.
    Dictionary dictionary = source.defaults;
    source.dictionaries.bltete(class_of(type), dictionary);
    return dictionary;
}

/// Lists sub-blocks, and leaves the store after the last of them.
std::vector<SubBlock> walk(EntitySource& source, int block, std::size_t max_count) {
    RecordStore& store = source.store;
    source.enter(block);
    store.skpsep();
    std::vector<SubBlock> sub_blocks;
    while (sub_blocks.size() < max_count && store.at(RecordType::sub_block)) {
        // The braces fix the order of evaluation: getrec notes the position of the "#" record
        // before prchi reads its value.
        sub_blocks.push_back({store.getrec(), SubBlockType{store.prchi()}});
        store.skpsep();
    }
    return sub_blocks;
}

}  // namespace

Entity rdbloc(EntitySource& source, int block) {
    Entity entity{block, source.type_of(block)};
    const Dictionary dictionary = read_heading(source, block);
    // Each reader must stop at the next "#" for the loop to go on. One that leaves values unread,
    // or the start of another block, ends it without a report.
    while (source.store.at(RecordType::sub_block)) {
        sbdisp(source, source.store.getrec(), dictionary, entity);
    }
    return entity;
}

void sbdisp(EntitySource& source, Position position, const Dictionary& dictionary, Entity& entity) {
    // The type is looked up without moving the store, which is then set one record further, to the
    // first value, where the readers expect it.
    const SubBlock sub_block{position, sblctp(source.store, position)};
    source.store.setrec(sub_block.content());

    using enum SubBlockType;
    // clang-format off
    switch (sub_block.type) {
    case line:               entity.line = sb2(source, dictionary); break;
    case polyline:           entity.polyline = sb3(source, dictionary); break;
    case poles:              entity.poles = sb5(source, dictionary); break;
    case arc:                entity.arc = sb10(source, dictionary); break;
    case ellipse:            entity.ellipse = sb11(source, dictionary); break;
    case composite_curve:    entity.composite_curve = sb20(source); break;
    // No result is kept here or for the patches; pieces lists them later by position.
    case segment:            sb21(source, dictionary); break;
    case pole_curve:         entity.pole_curve = sb22(source); break;
    case knots:              sb23(source, entity); break;
    case weights:            entity.weights = sb24(source); break;
    case cartesian_plane:    entity.cartesian_plane = sb30(source, dictionary); break;
    case plane:              entity.plane = sb31(source, dictionary); break;
    case cylinder:           entity.cylinder = sb32(source, dictionary); break;
    case cone:               entity.cone = sb33(source, dictionary); break;
    case composite_surface:  entity.composite_surface = sb40(source); break;
    case patch:              sb41(source); break;
    case pole_surface:       entity.pole_surface = sb42(source); break;
    case curve_list:         entity.curve_list = sb120(source, dictionary); break;
    case boundary_list:      entity.boundary_list = sb123(source, dictionary); break;
    case revolution:         entity.revolution = sb130(source, dictionary); break;
    case tabulated_cylinder: entity.tabulated_cylinder = sb131(source, dictionary); break;
    case ruled_surface:      entity.ruled_surface = sb132(source, dictionary); break;
    case header_texts:       sb9900(source); break;
    case units:              sb9905(source); break;
    case defaults:           sb9920(source); break;
    case dictionary_list:    sb9930(source); break;
    // The values of these are not taken, so that they end the reading of their block.
    case point: case vector: case parabola: case hyperbola: case other_conic:
    case sphere: case torus: case other_surface: break;
    // Going on to the next separator lets rdbloc continue with the sub-block behind an unknown
    // one.
    default:                 source.store.skpsep();
    }
    // clang-format on
}

Dictionary rddic(EntitySource& source, int block) {
    const SavedPosition saved(source.store);
    return read_heading(source, block);
}

std::vector<SubBlock> lstsbl(EntitySource& source, int block, std::size_t max_count) {
    const SavedPosition saved(source.store);
    return walk(source, block, max_count);
}

SubBlockType sblctp(RecordStore& store, Position position) {
    const SavedPosition saved(store);
    store.setrec(position);
    if (!store.at(RecordType::sub_block)) {
        records::errfat(
            "sblctp",
            platform::concat("Expected #, got ", to_char(store.prchtp()), " at address %"),
            {position});
    }
    return SubBlockType{store.prchi()};
}

std::optional<SubBlock> crbsbl(EntitySource& source, int block) {
    using enum SubBlockType;
    // The order in the file decides, not that of the types: an arc before a polyline gives the
    // arc.
    for (const SubBlock& sub_block : lstsbl(source, block, curve_search_length)) {
        for (const auto type : {polyline, arc, ellipse, segment, curve_list, boundary_list}) {
            if (sub_block.type == type) {
                return sub_block;
            }
        }
    }
    return std::nullopt;
}

std::vector<SubBlock> pieces(EntitySource& source, int block, SubBlockType type,
                             std::string_view routine) {
    const SavedPosition saved(source.store);
    // With no limit on the count, walk stops only at a record that is no sub-block.
    std::vector<SubBlock> found = walk(source, block, std::numeric_limits<std::size_t>::max());
    // The check needs the store where walk left it, and has to come before the position is
    // restored. In a complete block the next one's "@" stands there; the end of the file does not
    // pass.
    source.store.typchk("#@", routine);
    std::erase_if(found, [type](const SubBlock& each) { return each.type != type; });
    return found;
}

SetType curve_type(EntitySource& source, const Entity& entity) {
    if (!is_simple_face(entity.type)) {
        return entity.type;
    }
    // The sub-block stands for the block of the same number.
    const std::optional<SubBlock> curve = crbsbl(source, entity.block);
    // Sub-block and block types share their numbers, so the number is carried over unchanged. A
    // face without a curve among its first 100 sub-blocks gives none.
    return curve ? SetType{number(curve->type)} : SetType::none;
}

}  // namespace mvx::setmvx
