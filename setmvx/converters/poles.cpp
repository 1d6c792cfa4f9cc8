// The converters of curves and surfaces that are given by poles (@21, @41).

#include <algorithm>
#include <span>

#include "platform/text.h"
#include "records/numeric/fatal.h"
#include "setmvx/converters/curves.h"
#include "setmvx/converters/surfaces.h"

namespace mvx::setmvx {
namespace {

using platform::concat;

bool is_known(Method method) { return method == Method::bezier || method == Method::b_spline; }

// A B-spline has as many knots as poles plus degree plus one, so 4 poles of degree 3 need 8. The
// sum is widened before adding, so that a huge pole count read from the input cannot overflow an
// int.
std::int64_t knot_count(const PoleDirection& direction) {
    return std::int64_t{direction.pole_count} + direction.degree + 1;
}

/// True when the entity holds the poles that it announces, and their weights. Logs it otherwise.
bool has_its_poles(Translator& translator, const Entity& entity, std::int64_t announced,
                   bool rational) {
    // The writers index poles and weights without checks of their own and rely on this having
    // passed. The order gives the most telling message first: no poles, then a wrong number of
    // them, then too few weights.
    const std::int64_t count = std::ssize(entity.poles);
    if (count == 0) {
        return translator.refuse_without(entity.block, SubBlockType::poles);
    }
    if (count != announced) {
        return translator.refuse(entity.block,
                                 concat("Nombre de poles ", count, " <> ", announced));
    }
    // Surplus weights are accepted, because the writers never go beyond the number of poles.
    if (rational && std::ssize(entity.weights) < count) {
        return translator.refuse(entity.block,
                                 concat("Nombre de poids ", entity.weights.size(), " < ", count));
    }
    return true;
}

/// True when u and v change places in the poles of a B-spline curve.
bool exchanges_parameters(const Translator& translator) {
    // Outside a face the poles are points in space, and there are no surface parameters to
    // exchange. In a face the surface type left by the last trtsrf decides: two types ask the
    // conversion options, and the rest always exchange.
    if (!translator.in_face) {
        return false;
    }
    switch (translator.surface_type) {
    case SetType::composite_surface:
        return translator.options.conversion.reinverts_composite_surfaces();
    case SetType::pole_surface:
        return translator.options.conversion.reinverts_pole_surfaces();
    default:
        return true;
    }
}

/// What is done to the poles of a curve on their way out.
struct PoleTreatment {
    bool exchanged;
    bool divided_by_weights;

    [[nodiscard]] std::string label() const {
        // Both words are padded to six characters, which keeps the suffix in one column. A curve
        // that is only divided is labelled "no inv /poids".
        return concat(exchanged ? "inv   " : "no inv", divided_by_weights ? " /poids" : "");
    }
};

// The exchange needs a curve in a face and the division one outside, so the two never apply
// together. The division also needs a rational curve and the consent of the conversion options for
// the current surface type.
PoleTreatment treatment_of(const Translator& translator, const PoleCurve& curve) {
    return {curve.method == Method::b_spline && exchanges_parameters(translator),
            !translator.in_face && curve.u.is_rational() &&
                translator.options.conversion.divides_by_weights(number(translator.surface_type))};
}

void write_bezier_curve(Translator& translator, const Entity& entity, const PoleCurve& curve) {
    RecordWriter& output = translator.output;
    // The announced pole count can be used for the header because has_its_poles has already
    // matched it with the poles that follow.
    output.wrtsep(curve.u.pole_count, 0,
                  translator.in_face ? RecordKind::bezier_restriction : RecordKind::free_curve);
    output.wrtcom(treatment_of(translator, curve).label());
    for (const Vector& pole : entity.poles) {
        output.wrtr3(pole);
    }
    // The record has no place for weights. Equal ones cancel out; any others shaped the curve.
    const auto differs = [&](float weight) { return weight != entity.weights.front(); };
    // Weights beyond the last pole are left out of the comparison. Weights of 2, 2, 2 pass in
    // silence, while 1, 0.5, 1 are logged. The curve is written either way, and the message does
    // not change the result.
    if (curve.u.is_rational() &&
        std::ranges::any_of(std::span(entity.weights).first(entity.poles.size()), differs)) {
        translator.log.errent(entity.block, "Poids ignores");
    }
}

void write_b_spline_curve(Translator& translator, const Entity& entity, const PoleCurve& curve) {
    const PoleDirection& u = curve.u;
    // Knots that are given must match poles and degree, or the error is fatal. A curve without
    // knots is let through and gets an empty list, whereas surface_knots makes up knots for a
    // surface.
    if (!entity.u_knots.empty() && std::ssize(entity.u_knots) != knot_count(u)) {
        records::errfat("tbl21", "Nombre de noeuds %<> knp+dg+1", {std::ssize(entity.u_knots)});
    }
    RecordWriter& output = translator.output;
    const PoleTreatment treatment = treatment_of(translator, curve);
    // Curves and surfaces share this record kind. A second count of 0 marks a curve, where
    // write_net puts the number of poles in v.
    output.wrtsep(u.pole_count, 0, RecordKind::b_spline);
    output.wrtcom(treatment.label());
    for (std::size_t i = 0; i < entity.poles.size(); ++i) {
        const Vector& given = entity.poles[i];
        // In a face x and y hold the surface parameters, so (2, 5, 0) becomes (5, 2, 0); z is left
        // alone.
        const Vector pole = treatment.exchanged ? Vector{given.y, given.x, given.z} : given;
        // A curve that is not rational may have no weights at all, so the list is touched only for
        // a rational one.
        const float weight = u.is_rational() ? entity.weights[i] : 1;
        // The weight is written even when the pole has been divided by it: a pole (4, 2, 0) of
        // weight 2 gives (2, 1, 0) and still 2.
        output.wrtr4(treatment.divided_by_weights ? pole / weight : pole, weight);
    }
    // From here on the record has a place for both directions. The v values are fixed fillers:
    // degree 1, not rational, an empty range and no knots.
    output.wrtcom("degre u v").wrti2(u.degree, 1);
    output.wrtcom("Ration. u v").wrti2(u.rational_flag, 0);
    output.wrtcom("udeb ufin").wrtr2(u.range);
    output.wrtcom("vdeb vfin").wrtr2(0, 0);
    output.wrtcom("nombre de noueds u").write_counted(entity.u_knots);
    output.wrtcom("nombre de noueds v").wrti1(0);
}

/// The knots of one direction of a surface: those given, or else clamped uniform ones. Empty when
/// the degree allows none.
std::vector<float> surface_knots(const std::vector<float>& given, const PoleDirection& direction,
                                 char name) {
    if (!given.empty()) {
        if (std::ssize(given) != knot_count(direction)) {
            records::errfat("tbl41", concat("nombre de noeuds ", name, " % <>poles+deg+1"),
                            {std::ssize(given)});
        }
        return given;
    }
    std::vector<float> knots;
    // The degree must be below the number of poles. A degree of 5 on 4 poles leaves the list
    // empty, which the caller turns into a refusal.
    if (direction.degree >= 0 && direction.degree < direction.pole_count) {
        const int spans = direction.pole_count - direction.degree;
        for (int i = 0; i < knot_count(direction); ++i) {
            // The clamp repeats each end value degree + 1 times and counts up by one between them.
            // For 5 poles of degree 3 there are 2 spans and 9 knots: 0 0 0 0 1 2 2 2 2.
            knots.push_back(static_cast<float>(std::clamp(i - direction.degree, 0, spans)));
        }
    }
    return knots;
}

// Writes the poles in the order of the entity, without rearranging them by row or column. A
// surface that is not rational gets a weight of 1 for each pole, so the line has four values in
// either case.
void write_net(RecordWriter& output, const Entity& entity, const PoleSurface& surface,
               RecordKind kind) {
    output.wrtsep(surface.u.pole_count, surface.v.pole_count, kind);
    for (std::size_t i = 0; i < entity.poles.size(); ++i) {
        output.wrtr4(entity.poles[i], surface.is_rational() ? entity.weights[i] : 1);
    }
}

void write_bezier_surface(RecordWriter& output, const Entity& entity, const PoleSurface& surface) {
    write_net(output, entity, surface, RecordKind::bezier_surface);
    const Range& u = surface.u.range;
    const Range& v = surface.v.range;
    // The net itself carries no range. A surface that uses only a part of it gets a rectangle in u
    // and v as its restriction, with the first corner repeated to close it. For u in [0, 0.5] and
    // v in [0, 1] the points are (0,0), (0,1), (0.5,1), (0.5,0), (0,0).
    if (u != unit_range || v != unit_range) {
        constexpr int closed_rectangle_points = 5;
        output.wrtcom("courbe de restriction")
            .wrtsep(closed_rectangle_points, 0, RecordKind::restriction);
        output.wrtr2(u.start, v.start);
        output.wrtr2(u.start, v.end);
        output.wrtr2(u.end, v.end);
        output.wrtr2(u.end, v.start);
        output.wrtr2(u.start, v.start);
    }
}

bool write_b_spline_surface(Translator& translator, const Entity& entity,
                            const PoleSurface& surface) {
    // Both knot lists are settled before the first line goes out, so a refusal leaves no
    // half-written surface behind.
    const std::vector<float> u_knots = surface_knots(entity.u_knots, surface.u, 'u');
    const std::vector<float> v_knots = surface_knots(entity.v_knots, surface.v, 'v');
    if (u_knots.empty() || v_knots.empty()) {
        return translator.refuse(entity.block, "Degre incompatible avec les poles");
    }
    RecordWriter& output = translator.output;
    write_net(output, entity, surface, RecordKind::b_spline);
    output.wrtcom("degre u v").wrti2(surface.u.degree, surface.v.degree);
    output.wrtcom("ratio. u v").wrti2(surface.u.rational_flag, surface.v.rational_flag);
    output.wrtcom("udeb ufin").wrtr2(surface.u.range);
    output.wrtcom("vdeb vfin").wrtr2(surface.v.range);
    output.wrtcom("nombre de noueds u").write_counted(u_knots);
    output.wrtcom("nombre de noueds v").write_counted(v_knots);
    return true;
}

}  // namespace

// All checks come before any output. An unknown method or dimension is fatal, while missing or
// miscounted poles are only logged and give false.
bool tbl21(Translator& translator, const Entity& entity) {
    if (!entity.pole_curve) {
        return translator.refuse_without(entity.block, SubBlockType::pole_curve);
    }
    const PoleCurve& curve = *entity.pole_curve;
    if (!is_known(curve.method)) {
        records::errfat("tbl21", "Methode de definition % pas connu",
                        {static_cast<int>(curve.method)});
    }
    if (curve.dimension != 2 && curve.dimension != 3) {
        records::errfat("tbl21", "Plan % pas connu", {curve.dimension});
    }
    if (!has_its_poles(translator, entity, curve.u.pole_count, curve.u.is_rational())) {
        return false;
    }
    // The B-spline record carries the range of the curve, so any range will do. The check at the
    // end is for the Bézier form alone.
    if (curve.method == Method::b_spline) {
        write_b_spline_curve(translator, entity, curve);
        return true;
    }
    write_bezier_curve(translator, entity, curve);
    // The curve is already written at this point. A range other than the unit one is logged and
    // gives false, but the record stays.
    return curve.u.range == unit_range || translator.refuse(entity.block, not_unit_range);
}

bool tbl41(Translator& translator, const Entity& entity) {
    if (!entity.pole_surface) {
        return translator.refuse_without(entity.block, SubBlockType::pole_surface);
    }
    const PoleSurface& surface = *entity.pole_surface;
    if (!is_known(surface.method)) {
        records::errfat("tbl41", "Methode de definition % pas connue",
                        {static_cast<int>(surface.method)});
    }
    // Two negative counts must not pass for a positive one.
    const std::int64_t announced =
        std::int64_t{std::max(surface.u.pole_count, 0)} * surface.v.pole_count;
    // The net must hold one pole for each pair of u and v: 4 by 3 announces 12. An entity without
    // poles is refused first, so past this check both counts are positive.
    if (!has_its_poles(translator, entity, announced, surface.is_rational())) {
        return false;
    }
    if (surface.method == Method::b_spline) {
        return write_b_spline_surface(translator, entity, surface);
    }
    write_bezier_surface(translator.output, entity, surface);
    return true;
}

}  // namespace mvx::setmvx
