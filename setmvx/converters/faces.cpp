/*
 * Turns faces and solids into a surface record followed by the curves that bound it. A simple face
 * is first resolved into an outline, which holds a support or a normal and a flat list of curves,
 * and is then written from that outline. Composite faces are expanded through a list that grows
 * while it is walked, and a solid hands each boundary to the converter that fits its type. Reading
 * depends on the position of the shared store, so a face must be entered before its dictionary and
 * sub-blocks are read. The translator carries the in-face flag, the surface type and the running
 * numbers over to the curve converters.
 */
#include "setmvx/converters/faces.h"

#include "records/numeric/fatal.h"
#include "setmvx/converters/curves.h"
#include "setmvx/converters/surfaces.h"
#include "setmvx/entities/blocks.h"
#include "setmvx/entities/frames.h"
#include "setmvx/entities/sub_blocks.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t face_search_length = 1000;

bool is_list(SetType type) { return type == SetType::curve_list || type == SetType::boundary_list; }

// The two lists must be different objects, since inserting a vector into itself invalidates the
// iterators being read.
void append(BlockList& list, const BlockList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// Goes to what follows the number of a simple face.
void enter_face(EntitySource& source, int face) {
    // The type is checked first, then the number that the face repeats about itself. Reading that
    // number also moves the store on to where lst103 expects the heading.
    if (const SetType type = source.enter(face); !is_simple_face(type)) {
        records::errfat("tbl103", "type % <>103/4", {number(type)});
    }
    if (const int own_number = source.store.prchi(); own_number != face) {
        records::errfat("tbl103", "blnum %", {own_number});
    }
}

/// What the face itself names as its curves.
BlockList listed_curves(EntitySource& source, int face, const Dictionary& dictionary) {
    // Only the first sub-block that crbsbl finds decides where the curves come from.
    const std::optional<SubBlock> first = crbsbl(source, face);
    if (!first) {
        records::errfat("lst103", "Courbes de restriction non-trouvees @103,%", {face});
    }
    source.store.setrec(first->content());
    switch (first->type) {
    case SubBlockType::curve_list:
        return sb120(source, dictionary);
    case SubBlockType::boundary_list:
        return sb123(source, dictionary);
    default:
        // With no list the face stands for its own single curve. Its number passes through lst103
        // as a plain entry, and trtcrb then finds the curve inside the face.
        return {face};
    }
}

/// The members of a list block: from the sub-block of its own number, or else from the other one.
BlockList nested_curves(Translator& translator, int block) {
    const Entity list = rdbloc(translator.source, block);
    const bool is_curve_list = list.type == SetType::curve_list;
    const auto& own = is_curve_list ? list.curve_list : list.boundary_list;
    const auto& other = is_curve_list ? list.boundary_list : list.curve_list;
    // The refusal only logs. An empty list is returned, and the face goes on with whatever other
    // curves it has.
    if (!own && !other) {
        translator.refuse_without(block, SubBlockType{number(list.type)});
    }
    return own.value_or(other.value_or(BlockList{}));
}

// With the option for double base surfaces the support is written a second time, but only after
// the first attempt succeeded. Each success also advances the surface number.
bool write_support(Translator& translator, int support) {
    return trtsrf(translator, support, SurfaceUse::support) &&
           (!translator.options.double_base_surfaces ||
            trtsrf(translator, support, SurfaceUse::support));
}

void write_normal(Translator& translator, int face, const Vector& normal) {
    // Does the bookkeeping that trtsrf does for a real surface. Without the reset, the pole curves
    // of this face would be treated by the type of the surface written before it.
    translator.surface_type = SetType::none;
    ++translator.surface_number;
    translator.tagsrf(face);
    translator.output.wrtsep(2, 2, RecordKind::face_normal);
    translator.output.wrtr3(normal);
}

bool write_boundary(Translator& translator, int block) {
    const SetType type = translator.source.type_of(block);
    if (type == SetType::composite_face) {
        return tbl102(translator, block);
    }
    if (is_simple_face(type)) {
        return tbl103(translator, block);
    }
    // Only members of the surface group reach trtsrf. Other types give false without a message
    // here, and tblsol logs them.
    return ingrp(Group::surfaces, type) && trtsrf(translator, block, SurfaceUse::alone);
}

}  // namespace

bool trtfac(Translator& translator, int block) {
    const SetType type = translator.source.type_of(block);
    if (is_simple_face(type)) {
        return tbl103(translator, block);
    }
    // A composite face succeeds without output, and the short circuit keeps it from being refused.
    return type == SetType::composite_face || translator.refuse(block, "Type de face pas traite");
}

bool trtsol(Translator& translator, int block) {
    if (translator.source.type_of(block) != SetType::boundary_solid) {
        return translator.refuse(block, "Type de solide non-traite");
    }
    return tblsol(translator, block);
}

FaceOutline lst103(Translator& translator, int face, int max_curves) {
    EntitySource& source = translator.source;
    enter_face(source, face);
    const Dictionary dictionary = source.heading_dictionary(SetType::simple_face);
    source.store.typchk("#", "bl103");

    FaceOutline outline;
    // A support cell other than zero means that the frame cell holds the block number of the
    // support. Otherwise the face has a frame, and its z axis serves as the normal.
    if (dictionary.dicvli(support_cell) != 0) {
        outline.support = dictionary.dicvli(frame_cell);
    } else {
        outline.normal = trvmat(source, dictionary).z_axis();
    }

    BlockList entries = listed_curves(source, face, dictionary);
    // An index is used because append may reallocate the list. Nested members go to the end: with
    // entries 9 and 5, where 9 is a list of 11 and 12, the curves come out as 5, 11, 12.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The check counts list blocks as well as curves and is repeated on each pass. This is
        // what stops a list that holds itself, which would otherwise grow without end.
        check_table("lst103", {"rsttab", max_curves}, std::ssize(entries), "bloc", face);
        if (is_list(source.type_of(entries[i]))) {
            append(entries, nested_curves(translator, entries[i]));
        } else {
            outline.curves.push_back(entries[i]);
        }
    }
    return outline;
}

bool tbl103(Translator& translator, int face) {
    // Curves are numbered afresh within each simple face.
    translator.curve_number = 0;
    const FaceOutline outline = lst103(translator, face, max_list_length);
    if (!outline.support) {
        write_normal(translator, face, outline.normal);
    } else if (!write_support(translator, *outline.support)) {
        return true;
    }

    // Set only after the support is written. A swept support writes curves of its own through
    // trtcrb, and these must come out as free curves and not as restrictions.
    translator.in_face = outline.support.has_value();
    bool ok = true;
    for (const int curve : outline.curves) {
        ok = trtcrb(translator, curve);
    }
    // Cleared again so that curves of surfaces written later are not taken for restrictions.
    translator.in_face = false;
    return ok;
}

BlockList lbl102(EntitySource& source, int face, int max_faces) {
    BlockList faces;
    for (const SubBlock& sub_block : lstsbl(source, face, face_search_length)) {
        source.store.setrec(sub_block.content());
        if (sub_block.type == SubBlockType::face_list) {
            append(faces, sb121(source, source.defaults));
        } else if (sub_block.type == SubBlockType::typed_list) {
            // A typed list may hold blocks of other kinds. It is used only when its declared type
            // is a face; sub-blocks of other types are passed over.
            const TypedBlockList list = sb502(source, source.defaults);
            if (list.type == SetType::composite_face || is_simple_face(list.type)) {
                append(faces, list.blocks);
            }
        }
        check_table("lbl102", {"bltab", max_faces}, std::ssize(faces), "bloc", face);
    }
    return faces;
}

// Nested composite faces are replaced by their members, which join the end of the list being
// walked. The results of the simple faces are not collected, so the function returns true unless a
// fatal error stops it.
bool tbl102(Translator& translator, int face) {
    EntitySource& source = translator.source;
    BlockList faces = lbl102(source, face, max_list_length);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const SetType type = source.type_of(faces[i]);
        if (type == SetType::composite_face) {
            // The limit covers the expanded list as a whole: with 990 faces already listed, a
            // nested one may add 10. The shrinking room also ends the expansion of a face that
            // contains itself.
            const int room = max_list_length - static_cast<int>(faces.size());
            append(faces, lbl102(source, faces[i], room));
        } else if (is_simple_face(type)) {
            tbl103(translator, faces[i]);
        } else {
            records::errfat("tbl102", "Unknown block type %", {number(type)});
        }
    }
    return true;
}

bool tblsol(Translator& translator, int solid) {
    const Entity entity = rdbloc(translator.source, solid);
    if (!entity.boundary_list) {
        return translator.refuse_without(solid, SubBlockType::boundary_list);
    }
    bool ok = true;
    for (const int boundary : *entity.boundary_list) {
        if (!write_boundary(translator, boundary)) {
            // One bad boundary does not stop the others, and unlike in tbl103 a later success does
            // not hide it.
            ok = translator.refuse(boundary, "@101 - Frontiere non-traite");
        }
    }
    return ok;
}

}  // namespace mvx::setmvx
