/// Where entities are read from: the store, and what the file's header settles for all of them.
#pragma once

#include <array>

#include "setmvx/dialogue/console.h"
#include "setmvx/entities/entity.h"
#include "setmvx/reading/dictionary.h"
#include "setmvx/reading/set_model.h"

namespace mvx::setmvx {

/// Any other code stands for radians too.
enum class AngleUnit : int { degrees = 0, grades = 1, radians = 2 };

/// The dictionary cells that the translator looks at.
inline constexpr int frame_cell = 1;    ///< a standard frame, a frame block, or a face's support
inline constexpr int support_cell = 2;  ///< not 0 when the entity lies on a surface
inline constexpr int coordinate_type_cell = 3;

/// A dictionary with the values that SET prescribes, whatever the file's header says.
[[nodiscard]] inline Dictionary standard_dictionary() {
    Dictionary dictionary;
    dictionary.dicdef();
    return dictionary;
}

struct EntitySource {
    /// `model` must outlive it. With `trace`, some readers print what they read.
    explicit EntitySource(SetModel& model, bool trace = false)
        : store(model.store), blocks(model.blocks), dictionaries(model.store), traced(trace) {}

    [[nodiscard]] SetType type_of(int block) const { return SetType{blocks.blctyp(block)}; }

    /// Goes to a block and takes its "@" record. Its number is the next record.
    SetType enter(int block) {
        store.setrec(blocks.blcpos(block));
        return SetType{store.prchi()};
    }

    /// Takes what follows the number of a block of this type into the standard dictionary.
    Dictionary heading_dictionary(SetType type) {
        Dictionary dictionary = standard_dictionary();
        dictionaries.bltete(class_of(type), dictionary);
        return dictionary;
    }

    /// Takes the ":" items at the current position into a copy of the block's dictionary.
    Dictionary own_dictionary(const Dictionary& block_dictionary) {
        Dictionary dictionary = block_dictionary;
        dictionaries.diclue(dictionary);
        return dictionary;
    }

    RecordStore& store;
    BlockIndex& blocks;
    DictionaryReader dictionaries;
    bool traced;

    HeaderTexts header_texts;
    AngleUnit angle_unit = AngleUnit::degrees;
    Dictionary defaults = standard_dictionary();

    // The only two things that one entity hands on to the next.

    /// The point on the X axis of the last surface of revolution, for a #130 that gives none.
    Vector x_axis_point;
    /// The last coefficient counts of x, y, z and w in a #21. One that gives fewer coordinates is
    /// padded with zeros up to the counts of the others, which leaves its shape alone.
    std::array<int, max_coordinates> segment_counts{};
};

}  // namespace mvx::setmvx
