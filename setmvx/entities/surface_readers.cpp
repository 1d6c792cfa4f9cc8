// The readers of the sub-blocks that describe surfaces.

#include <algorithm>

#include "platform/units/dialogue.h"
#include "platform/units/free_form.h"
#include "setmvx/entities/coordinates.h"
#include "setmvx/entities/frames.h"
#include "setmvx/entities/sub_blocks.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

// The end angle when none is given. It does not pass through cnvang, so it has to be in radians
// like the angles that cnvang gives.
constexpr float whole_turn = 6.283185F;
constexpr int global_ranges_code = 2;

constexpr Table coordinate_table{"coef41.3", max_coordinates};
constexpr Table second_index_table{"coef41.2", max_coefficients};
constexpr Table first_index_table{"coef41.1", max_coefficients};

/// A real that may be empty, or left out at the end of the sub-block.
std::optional<float> optional_real(RecordStore& store, Values& values) {
    // Values::real would read an empty value as 0 and stop with a fatal report at a separator, so
    // both are caught before it. skip_any then takes the empty value but leaves the separator in
    // place.
    if (store.at_separator() || store.at(RecordType::empty)) {
        values.skip_any();
        return std::nullopt;
    }
    return values.real();
}

// Each angle has its own default. An empty first value followed by 90 gives a start of 0 and an
// end of cnvang(90), and a sub-block that ends here gives 0 to whole_turn.
Range optional_angles(EntitySource& source, Values& values) {
    const auto angle_or = [&](float absent) {
        const std::optional<float> angle = optional_real(source.store, values);
        return angle ? cnvang(*angle, source.angle_unit) : absent;
    };
    return {angle_or(0), angle_or(whole_turn)};
}

/// Widens a patch to at least these counts. Its coefficients keep their indices.
void widen(Patch& patch, int first_count, int second_count) {
    const int width = std::max(patch.first_count, first_count);
    const int height = std::max(patch.second_count, second_count);
    if (width == patch.first_count && height == patch.second_count) {
        return;
    }
    // The places that the old patch did not have start value-initialised, and stay so if no
    // coordinate fills them.
    std::vector<Coefficient> wider(static_cast<std::size_t>(width) * height);
    // The first index runs fastest, so a greater width moves every row but the first. From 2 by 2
    // to 3 by 2, row 1 goes from offset 2 to offset 3, and offsets 2 and 5 are new.
    for (int j = 0; j < patch.second_count; ++j) {
        std::copy_n(patch.coefficients.begin() + j * patch.first_count, patch.first_count,
                    wider.begin() + j * width);
    }
    patch = {patch.u, patch.v, width, height, std::move(wider)};
}

// The point is kept in `source`, so a sub-block that ends before it gets the one already held
// there. An x with nothing after it gives no point.
std::optional<Vector> read_x_axis_point(EntitySource& source, Values& values) {
    if (!source.store.at_separator()) {
        source.x_axis_point.x = values.real();
        if (source.store.at_separator()) {
            return std::nullopt;
        }
        source.x_axis_point.y = values.real();
        source.x_axis_point.z = values.real();
    }
    return source.x_axis_point;
}

void trace(const EntitySource& source, std::string_view label, const Range& first,
           const Range& second, int curve) {
    if (source.traced) {
        platform::print_line(
            platform::free_form(label, first.start, first.end, second.start, second.end, curve));
    }
}

}  // namespace

CartesianPlane sb30(EntitySource& source, const Dictionary& dictionary) {
    // Called for its passage over the ":" items ahead of the numbers. Four plain reals have no use
    // for the dictionary itself.
    source.own_dictionary(dictionary);
    return Values(source.store, "sb30").reals<4>();
}

std::optional<ParametricPlane> sb31(EntitySource& source, const Dictionary& dictionary) {
    const std::optional<Vector> origin =
        PointReader(source, source.own_dictionary(dictionary)).prchco();
    const std::optional<Vector> first = prchvc(source);
    const std::optional<Vector> second = prchvc(source);
    // Tested only after all three were read, so the reading order is origin, first vector, second
    // vector whatever is absent.
    if (!origin || !first || !second) {
        return std::nullopt;
    }
    return ParametricPlane{*origin, *first, *second};
}

Cylinder sb32(EntitySource& source, const Dictionary& dictionary) {
    const Dictionary own = source.own_dictionary(dictionary);
    Values values(source.store, "sb32");
    // Braces evaluate their items from left to right, which is the order of the values in the
    // sub-block. Parentheses would leave that order open.
    return {values.real(), values.real(), optional_angles(source, values), trvmat(source, own)};
}

Cone sb33(EntitySource& source, const Dictionary& dictionary) {
    const Dictionary own = source.own_dictionary(dictionary);
    Values values(source.store, "sb33");
    // The cone is built before the return because one more value may follow its frame and has to
    // be passed over.
    const Cone cone{values.real(), values.real(), values.real(), optional_angles(source, values),
                    trvmat(source, own)};
    values.skip_any();
    return cone;
}

CompositeSurface sb40(EntitySource& source) {
    RecordStore& store = source.store;
    store.skpdic();
    Values values(store, "sb40");
    values.skip_numbers(2);
    const bool has_global_ranges = values.integer() == global_ranges_code;
    // With no integer here the sub-block gives nothing but the flag, and the other members keep
    // their defaults.
    if (!store.at(RecordType::integer)) {
        return {has_global_ranges};
    }
    const CompositeSurface surface{has_global_ranges, values.integer(), values.integer(),
                                   values.range(), values.range()};
    store.typchk("RN#", "sb40");
    values.skip_any();
    return surface;
}

Patch sb41(EntitySource& source) {
    source.store.skpdic();
    Values values(source.store, "sb41");
    Patch patch{values.range(), values.range()};
    // The coefficients come one coordinate at a time, each with its own two counts. If x is 2 by 2
    // and y is 3 by 1, the patch ends as 3 by 2.
    for (int coordinate = 0; !source.store.at_separator(); ++coordinate) {
        // Checked as a size, one more than the index, before `coordinate` is used to index a
        // coefficient.
        values.check_size(coordinate_table, coordinate + 1);
        const int first_count = values.integer();
        const int second_count = values.count(second_index_table);
        // Both counts have to be within bounds before widen allocates their product.
        values.check_size(first_index_table, first_count);
        widen(patch, first_count, second_count);
        for (int j = 0; j < second_count; ++j) {
            for (int i = 0; i < first_count; ++i) {
                // The row length is that of the patch, not of this coordinate. For a coordinate 2
                // wide in a patch 3 wide, i = 0 and j = 1 go to index 3, not 2.
                patch.coefficients[j * patch.first_count + i][coordinate] = values.real();
            }
        }
    }
    return patch;
}

PoleSurface sb42(EntitySource& source) {
    source.store.skpdic();
    Values values(source.store, "sb42");
    PoleSurface surface;
    // The fields are known by position alone, with u before v in each pair. A skip left out would
    // shift all the fields after it.
    values.skip_numbers(1);
    surface.method = Method{values.integer()};
    surface.u.rational_flag = values.integer();
    surface.v.rational_flag = values.integer();
    values.skip_numbers(2);
    surface.u.degree = values.integer();
    surface.v.degree = values.integer();
    surface.u.pole_count = values.integer();
    surface.v.pole_count = values.integer();
    values.skip_numbers(1);
    surface.u.range = values.range();
    surface.v.range = values.range();
    return surface;
}

std::optional<Revolution> sb130(EntitySource& source, const Dictionary& dictionary) {
    // Made before the numbers are read, since the ":" items come first, but used only after them,
    // when the origin is reached.
    PointReader points(source, source.own_dictionary(dictionary));
    Values values(source.store, "sb130");
    const Range along_curve = values.range();
    const Range angles = values.range();
    const int generatrix = values.integer();
    // Traced ahead of the origin and axis, so the line appears even when one of them is absent.
    // The range along the curve goes no further than this.
    trace(source, "sb130", along_curve, angles, generatrix);

    const std::optional<Vector> origin = points.prchco();
    const std::optional<Vector> axis = prchvc(source);
    if (!origin || !axis) {
        return std::nullopt;
    }
    return Revolution{angles, generatrix, *origin, *axis, read_x_axis_point(source, values)};
}

std::optional<TabulatedCylinder> sb131(EntitySource& source, const Dictionary& dictionary) {
    source.own_dictionary(dictionary);
    Values values(source.store, "sb131");
    TabulatedCylinder cylinder{values.range(), values.range(), values.integer()};
    trace(source, "#131 : ", cylinder.u, cylinder.v, cylinder.directrix);

    const std::optional<Vector> vector = prchvc(source);
    if (!vector) {
        return std::nullopt;
    }
    cylinder.vector = *vector;
    return cylinder;
}

RuledSurface sb132(EntitySource& source, const Dictionary& dictionary) {
    source.own_dictionary(dictionary);
    Values values(source.store, "sb132");
    // Six reals and two integers, taken from left to right: a range for each curve, a third range,
    // then the two curve numbers.
    RuledSurface surface{
        {values.range(), values.range()}, values.range(), {values.integer(), values.integer()}};
    // A value that is not an integer is not taken, so the second pass meets the same one and both
    // codes keep their defaults.
    for (int* code : {&surface.form, &surface.direction}) {
        if (source.store.at(RecordType::integer)) {
            *code = values.integer();
        }
    }
    return surface;
}

}  // namespace mvx::setmvx
