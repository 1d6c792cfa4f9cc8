// The readers of the sub-blocks that describe curves, and of poles, knots and weights.

#include <algorithm>

#include "records/numeric/fatal.h"
#include "setmvx/entities/coordinates.h"
#include "setmvx/entities/frames.h"
#include "setmvx/entities/sub_blocks.h"
#include "setmvx/entities/values.h"

namespace mvx::setmvx {
namespace {

constexpr Table polyline_table{"sb3pts", 1000};
constexpr Table pole_table{"sb5pts", 20000};
constexpr Table knot_table{"noeud", 4000};
constexpr Table weight_table{"poid", 10000};
// These two limits are the sizes of the arrays that sb21 indexes, so they must change together
// with them.
constexpr Table coordinate_table{"coef21.2", max_coordinates};
constexpr Table coefficient_table{"coef21.1", max_coefficients};

enum class KnotDirection : int { u = 1, v = 2 };

// The point reader is a copy that lives as long as the list is read, so the frame it has looked up
// serves all the points. Where no point comes back, the zero vector takes its place.
std::vector<Vector> read_points(Values& values, const Table& table, PointReader points) {
    return values.rest(table, [&points] { return points.prchco().value_or(vczero()); });
}

/// The centre of a conic, which stays in the coordinates of its frame.
Vector read_centre(EntitySource& source, Dictionary dictionary) {
    // Standard frame 1 is the identity in trvmat. The dictionary is a copy, so the caller's own
    // still names the real frame, which it reads afterwards.
    constexpr int identity_frame = 1;
    dictionary.dicpti(frame_cell, RecordType::integer, identity_frame);
    return PointReader(source, dictionary).prchco().value_or(vczero());
}

/// Turns every coefficient, and moves the constant one.
void apply_frame(std::vector<Coefficient>& coefficients, const Frame& frame) {
    for (Coefficient& coefficient : coefficients) {
        Vector turned = mxvec(frame.matrix, {coefficient[0], coefficient[1], coefficient[2]});
        // The front coefficient belongs to power 0. A shift of the whole curve changes that one
        // alone: with the identity matrix and translation (5, 0, 0), the curve (1, 0, 0) + t (2,
        // 0, 0) becomes (6, 0, 0) + t (2, 0, 0). The fourth value passes through unchanged.
        if (&coefficient == &coefficients.front()) {
            turned = vcadd(turned, frame.translation);
        }
        coefficient = {turned.x, turned.y, turned.z, coefficient[3]};
    }
}

}  // namespace

std::optional<Line> sb2(EntitySource& source, const Dictionary& dictionary) {
    PointReader points(source, source.own_dictionary(dictionary));
    const std::optional<Vector> start = points.prchco();
    const std::optional<Vector> end = points.prchco();
    // A sub-block that ends before its second point gives no line at all, rather than one with a
    // made-up end.
    if (!start || !end) {
        return std::nullopt;
    }
    return Line{*start, *end};
}

std::optional<Polyline> sb3(EntitySource& source, const Dictionary& dictionary) {
    // The dictionary items stand before the values, so they must be taken before the first number
    // is skipped.
    const PointReader points(source, source.own_dictionary(dictionary));
    Values values(source.store, "sb3");
    values.skip_numbers(1);
    // Braces evaluate from left to right, so the closure is taken before the points that follow
    // it.
    Polyline polyline{Closure{values.integer()}, read_points(values, polyline_table, points)};
    if (polyline.points.empty()) {
        return std::nullopt;
    }
    return polyline;
}

std::vector<Vector> sb5(EntitySource& source, const Dictionary& dictionary) {
    Values values(source.store, "sb5");
    return read_points(values, pole_table, {source, source.own_dictionary(dictionary)});
}

Arc sb10(EntitySource& source, const Dictionary& dictionary) {
    const Dictionary own = source.own_dictionary(dictionary);
    const auto [radius, start, end] = Values(source.store, "sb10").reals<3>();
    // The angles are converted here because the rest of the entity expects radians: a file in
    // degrees that gives 180 yields about 3.14159.
    const Range angles{cnvang(start, source.angle_unit), cnvang(end, source.angle_unit)};
    // The centre must be read first, as it is next in the store. The frame comes from the
    // dictionary and doesn't move the position.
    return {angles, radius, read_centre(source, own), trvmat(source, own)};
}

Ellipse sb11(EntitySource& source, const Dictionary& dictionary) {
    const Dictionary own = source.own_dictionary(dictionary);
    Values values(source.store, "sb11");
    // The order of the fields is the order in the file: two radii, three angles, then the centre.
    // The angles are still in the file's unit until the loop below.
    Ellipse ellipse{values.reals<2>(), values.reals<3>(), read_centre(source, own),
                    trvmat(source, own)};
    for (float& angle : ellipse.angles) {
        angle = cnvang(angle, source.angle_unit);
    }
    return ellipse;
}

CompositeCurve sb20(EntitySource& source) {
    source.store.skpdic();
    Values values(source.store, "sb20");
    values.skip_numbers(3);
    const CompositeCurve curve{values.range()};
    // A real may follow the range. It is passed over when present and has no effect on the curve.
    values.skip_if(RecordType::real);
    return curve;
}

Segment sb21(EntitySource& source, const Dictionary& dictionary) {
    const Dictionary own = source.own_dictionary(dictionary);
    Values values(source.store, "sb21");
    // All rows start as zeros, so a coordinate with fewer coefficients than another is already
    // padded.
    Segment segment{values.range(), std::vector<Coefficient>(max_coefficients)};
    auto& counts = source.segment_counts;
    // Each coordinate gives its count and then its coefficients, lowest power first, so the file
    // runs down one column of the table at a time. The coordinate's index is checked before it is
    // used on the counts.
    for (int coordinate = 0; !source.store.at_separator(); ++coordinate) {
        values.check_size(coordinate_table, coordinate + 1);
        counts[coordinate] = values.count(coefficient_table);
        for (int i = 0; i < counts[coordinate]; ++i) {
            segment.coefficients[i][coordinate] = values.real();
        }
    }
    // Counts of coordinates not given here remain from the last #21. After counts 4, 4, 4, 4, a
    // segment that gives only x, y and z with 3 each leaves 3, 3, 3, 4, and so keeps 4
    // coefficients, the last one all zeros.
    segment.coefficients.resize(*std::max_element(counts.begin(), counts.end()));
    apply_frame(segment.coefficients, trvmat(source, own));
    return segment;
}

PoleCurve sb22(EntitySource& source) {
    source.store.skpdic();
    Values values(source.store, "sb22");
    PoleCurve curve;
    // Each call takes the next value from the store, so these statements must stay in the file's
    // order, with the skipped numbers in their places.
    curve.dimension = values.integer();
    curve.method = Method{values.integer()};
    curve.u.rational_flag = values.integer();
    values.skip_numbers(1);
    curve.u.degree = values.integer();
    curve.u.pole_count = values.integer();
    values.skip_numbers(1);
    curve.u.range = values.range();
    return curve;
}

void sb23(EntitySource& source, Entity& entity) {
    source.store.skpdic();
    Values values(source.store, "sb23");
    // This must be asked before the value is taken, since afterwards the store stands on the next
    // record. An empty value means the u direction.
    const bool is_empty = source.store.at(RecordType::empty);
    const int code = values.integer();
    const KnotDirection direction = is_empty ? KnotDirection::u : KnotDirection{code};
    if (direction != KnotDirection::u && direction != KnotDirection::v) {
        records::errfat("sb23", "Valeur de kuv inconnu", {code});
    }
    // The list is replaced, not extended, so a second #23 for the same direction overrides the
    // first, while one for the other direction leaves it alone.
    auto& knots = direction == KnotDirection::u ? entity.u_knots : entity.v_knots;
    knots = values.rest(knot_table, [&values] { return values.real(); });
}

std::vector<float> sb24(EntitySource& source) {
    source.store.skpdic();
    Values values(source.store, "sb24");
    return values.rest(weight_table, [&values] { return values.real(); });
}

}  // namespace mvx::setmvx
