/*
 * Turns points and vectors of the file into cartesian ones, whether their values stand in place or
 * in a block that is referred to. prchco and prchvc look at the next record to choose between the
 * two, and return nothing at a separator, which tells the caller that its list has ended. For
 * points, the dictionary gives the coordinate type, which settles how many values are read and how
 * they are converted; the frame is applied after that. Vectors are read without a coordinate type
 * or frame.
 */
#include "setmvx/entities/coordinates.h"

#include <array>
#include <cmath>

#include "platform/text.h"
#include "records/numeric/fatal.h"
#include "setmvx/entities/frames.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

constexpr float radians_per_degree = 0.017453292F;
constexpr float radians_per_grade = 0.015707964F;

using Coordinates = std::array<float, 4>;

Vector to_cartesian(CoordinateType type, const Coordinates& c, AngleUnit unit) {
    switch (type) {
    case CoordinateType::homogeneous:
        // The fourth value is the weight: 2, 4, 6 with weight 2 gives the point 1, 2, 3.
        return Vector{c[0], c[1], c[2]} / c[3];
    case CoordinateType::polar:
    case CoordinateType::cylindrical: {
        const float theta = cnvang(c[1], unit);
        // Polar points share this case: only two values are read for them, so the third is still 0
        // and the point lies in the plane z = 0.
        return {c[0] * std::cos(theta), c[0] * std::sin(theta), c[2]};
    }
    case CoordinateType::spherical: {
        const float theta = cnvang(c[1], unit);
        const float phi = cnvang(c[2], unit);
        // phi is measured from the xy plane, not from the z axis: a radius of 2 with both angles 0
        // gives 2, 0, 0.
        return {c[0] * std::cos(theta) * std::cos(phi), c[0] * std::sin(theta) * std::cos(phi),
                c[0] * std::sin(phi)};
    }
    default:
        return {c[0], c[1], c[2]};
    }
}

/// The block that a reference must lead to, and the reports for one that doesn't.
struct Target {
    std::string_view routine;
    SetType type;
    SubBlockType sub_block;
    std::string_view wrong_type;
    std::string_view wrong_number;
    std::string_view wrong_sub_block;
};

constexpr Target point_block{
    "pcoord",      SetType::point,           SubBlockType::point, "Bloc @% type % <> 1",
    "Bloc @% <>%", "Sous-bloc % type %<> #1"};
constexpr Target vector_block{
    "pvectr",           SetType::vector,           SubBlockType::vector, "Bloc @% type % <> 4",
    "Bloc @% num % <>", "Sous-bloc % type % <> #4"};

/// Goes to the first value of a point or vector block, and returns the block's dictionary.
Dictionary enter_target(EntitySource& source, int block, const Target& target) {
    RecordStore& store = source.store;
    // The checks follow the order of the records: block type, own number, heading, sub-block,
    // first real. Each reads on from where the last one stopped, so they can't be reordered.
    if (const SetType type = source.enter(block); type != target.type) {
        records::errfat(target.routine, target.wrong_type, {block, number(type)});
    }
    if (const int own_number = store.prchi(); own_number != block) {
        records::errfat(target.routine, target.wrong_number, {block, own_number});
    }
    const Dictionary dictionary = source.heading_dictionary(target.type);

    // The digit added to the routine's name tells this check from the one before the values.
    store.typchk("#", platform::concat(target.routine, " 2"));
    if (const SubBlockType type{store.prchi()}; type != target.sub_block) {
        records::errfat(target.routine, target.wrong_sub_block, {block, number(type)});
    }
    store.typchk("R", platform::concat(target.routine, " 3"));
    return dictionary;
}

/// `real` for a point or vector given in place, `reference`, or the separator that stands there.
RecordType next_form(RecordStore& store) {
    return store.at(RecordType::real) ? RecordType::real : store.typchk("R!#@", "prchco");
}

}  // namespace

CoordinateType tcoord(const Dictionary& dictionary) {
    // Parametric points are planar whatever type the dictionary's cell holds.
    return is_parametric(dictionary) ? CoordinateType::planar
                                     : CoordinateType{dictionary.dicvli(coordinate_type_cell)};
}

int ncoord(CoordinateType type) {
    switch (type) {
    case CoordinateType::planar:
    case CoordinateType::polar:
        return 2;
    case CoordinateType::cartesian:
    case CoordinateType::cylindrical:
    case CoordinateType::spherical:
    case CoordinateType::unweighted:
        return 3;
    // Homogeneous points end up here, but so would any unknown type, which is why rcoord checks
    // the range first.
    default:
        return 4;
    }
}

float cnvang(float angle, AngleUnit unit) {
    switch (unit) {
    case AngleUnit::degrees:
        return angle * radians_per_degree;
    case AngleUnit::grades:
        return angle * radians_per_grade;
    default:
        return angle;
    }
}

std::optional<Vector> PointReader::prchco() {
    const RecordType form = next_form(source_.store);
    if (is_separator(form)) {
        return std::nullopt;
    }
    return form == RecordType::real ? rcoord() : pcoord(source_);
}

Vector PointReader::rcoord() {
    // The comparison relies on planar and unweighted being the lowest and highest of the valid
    // types.
    if (type_ < CoordinateType::planar || type_ > CoordinateType::unweighted) {
        records::errfat("rcoord", "Bad coord type %", {static_cast<int>(type_)});
    }
    Values values(source_.store, "rcoord");
    Coordinates coordinates{};
    // Coordinates that the type lacks stay 0 from the initialisation, and to_cartesian counts on
    // that.
    for (int i = 0; i < ncoord(type_); ++i) {
        coordinates[i] = values.real();
    }
    const Vector point = to_cartesian(type_, coordinates, source_.angle_unit);
    // The frame is looked up with the first point and kept, so a reader that goes through many
    // points of one dictionary does so once.
    if (!frame_) {
        frame_ = trvmat(source_, dictionary_);
    }
    return apprep(point, *frame_);
}

Vector pcoord(EntitySource& source) {
    const int block = source.store.prchi();
    // The position is saved after the block number has been read. On return the store therefore
    // stands behind the reference, ready for the next one, and not on it again.
    const SavedPosition saved(source.store);
    // The point is read under the dictionary of its own block, not that of the block which refers
    // to it.
    return PointReader(source, enter_target(source, block, point_block)).rcoord();
}

std::optional<Vector> prchvc(EntitySource& source) {
    const RecordType form = next_form(source.store);
    if (is_separator(form)) {
        return std::nullopt;
    }
    return form == RecordType::real ? rdvec(source) : pvectr(source);
}

Vector rdvec(EntitySource& source) { return Values(source.store, "rdvec").vector(); }

Vector pvectr(EntitySource& source) {
    const int block = source.store.prchi();
    const SavedPosition saved(source.store);
    // Called for its checks and for moving the store to the first value; the dictionary has no use
    // here, as rdvec takes none.
    enter_target(source, block, vector_block);
    return rdvec(source);
}

}  // namespace mvx::setmvx
