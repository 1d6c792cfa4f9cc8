/*
 * Converts surface blocks into surface records, together with the curves that some of them are
 * built on. One entry point reads the block, updates the translator's surface type and number,
 * tags the output and dispatches by type. Planes, cylinders and cones are written from their own
 * data, while swept and ruled surfaces call the curve converters for the curves they refer to.
 * Those converters read the surface type, so it has to be set before a surface is converted.
 * Cylinders and cones have no record kind of their own here and are expressed as a swept arc and
 * as a ruled surface between two arcs.
 */
#include "setmvx/converters/surfaces.h"

#include <algorithm>

#include "platform/text.h"
#include "setmvx/converters/curves.h"
#include "setmvx/entities/blocks.h"

namespace mvx::setmvx {
namespace {

// The limit that tbl31 passes to lstsbl when it looks for the plane's own definition.
constexpr std::size_t plane_search_length = 20;

// The codes of a #132.
constexpr int arc_length_form = 2;
constexpr int same_direction = 1;

/// The code that a surface of revolution has in its header for the unit of its angles.
int unit_code(AngleUnit unit) {
    constexpr int radians = 2;
    constexpr int degrees = 3;
    constexpr int grades = 4;
    // Radians are the fallback: a unit that is neither degrees nor grades gives 2.
    return unit == AngleUnit::degrees ? degrees : unit == AngleUnit::grades ? grades : radians;
}

/// Stands in for the point on the X axis that a #130 does not give in full.
Vector point_beside_axis(const Vector& origin, const Vector& axis) {
    const float x = 2 * origin.x + 1;
    const float y = 2 * origin.y + 1;
    return {x, y, dot(origin, axis) - axis.x * x - axis.y * y};
}

/// Writes a surface's own lines through `write_surface`, then the curve that it sweeps; or neither,
/// when the curve gives no record.
template <typename Write>
bool write_swept(Translator& translator, int block, int curve, const Write& write_surface) {
    RecordWriter& output = translator.output;
    bool curve_ok = false;
    // The lambda's result tells write_whole whether to keep what was written. The count is taken
    // after the surface's own lines, so that only records of the curve can satisfy it.
    const bool whole = output.write_whole([&] {
        write_surface();
        const std::int64_t records_before = output.record_count();
        curve_ok = trtcrb(translator, curve);
        return output.record_count() > records_before;
    });
    // A curve may give records and still fail, for example when a segment's range is not the unit
    // one. The surface is then kept and the curve's failure becomes the result.
    return whole ? curve_ok
                 : translator.refuse(block, platform::concat("Courbe ", curve, " pas traitee"));
}

// The two boundary records bracket the curve, so its extent stays clear even when a composite
// curve gives several records. The closing one is written whether or not the curve succeeded.
bool write_rail(Translator& translator, int curve, std::string_view name,
                std::string_view trace_label) {
    RecordWriter& output = translator.output;
    output.wrtcom(platform::concat(name, " start")).wrtsep(2, 2, RecordKind::boundary);
    translator.trace_curve(trace_label, curve);
    const bool ok = trtcrb(translator, curve);
    output.wrtcom(platform::concat(name, " end")).wrtsep(2, 2, RecordKind::boundary);
    return ok;
}

bool convert(Translator& translator, const Entity& entity, SurfaceUse use) {
    switch (entity.type) {
    case SetType::cartesian_plane:
    case SetType::plane:
        return tbl31(translator, entity);
    case SetType::cylinder:
        // A cylinder is converted only when the option asks for it. Otherwise it leaves the switch
        // and is refused like an unknown type.
        if (translator.options.set32) {
            return tbl32(translator, entity);
        }
        break;
    case SetType::cone:
        return tbl33(translator, entity, use);
    case SetType::revolution:
        return tbl36(translator, entity);
    case SetType::tabulated_cylinder:
        return tbl37(translator, entity);
    case SetType::ruled_surface:
        return tbl38(translator, entity);
    case SetType::composite_surface:
        return tbl40(translator, entity, use);
    case SetType::pole_surface:
        return tbl41(translator, entity);
    default:
        break;
    }
    return translator.refuse(entity.block, "Type de surface pas traitee");
}

}  // namespace

bool trtsrf(Translator& translator, int block, SurfaceUse use) {
    translator.source.blocks.markbl(block);
    const Entity entity = rdbloc(translator.source, block);
    // Type, number and tag must be in place before the conversion starts. The treatment of pole
    // curves depends on the surface type, and a swept surface converts its curve from within.
    translator.surface_type = entity.type;
    ++translator.surface_number;
    translator.tagsrf(block);
    const bool ok = convert(translator, entity, use);
    if (!ok) {
        // Takes the number back, so that a surface that failed leaves no gap in the numbering. The
        // surface type is not restored.
        --translator.surface_number;
    }
    return ok;
}

bool tbl31(Translator& translator, const Entity& entity) {
    const std::vector<SubBlock> first =
        lstsbl(translator.source, entity.block, plane_search_length);
    const auto is_plane = [](const SubBlock& each) { return each.type == SubBlockType::plane; };
    // It is not enough that the entity holds a plane. A plane sub-block must also be among those
    // found within the search length.
    if (!entity.plane || std::none_of(first.begin(), first.end(), is_plane)) {
        return translator.refuse(entity.block, "Definition parametrique du plan pas donne");
    }
    tblpln(translator.output, *entity.plane);
    return true;
}

bool tbl32(Translator& translator, const Entity& entity) {
    if (!entity.cylinder) {
        return translator.refuse_without(entity.block, SubBlockType::cylinder);
    }
    const auto& [radius, height, angles, frame] = *entity.cylinder;
    // The difference of two transformed points drops the translation and keeps the rotation. With
    // a height of 10 and a frame that only shifts by (5, 0, 0), the result is (5, 0, 10) - (5, 0,
    // 0) = (0, 0, 10).
    const Vector axis = apprep({0, 0, height}, frame) - apprep(vczero(), frame);
    RecordWriter& output = translator.output;
    output.wrtsep(2, 3, RecordKind::tabulated_cylinder);
    output.wrtcom("crv1 : umin umax").wrtr2(angles);
    output.wrtcom("vmin vmax").wrtr2(0, height);
    output.wrtcom("Vecteur, longeur H").wrtr3(axis);
    // The arc is the curve to be swept along the axis. Its centre is zero because the frame alone
    // places it.
    tblarc(output.wrtcom("Arc"), {angles, radius, vczero(), frame});
    return true;
}

bool tbl33(Translator& translator, const Entity& entity, SurfaceUse use) {
    // As a support a cone is turned down before its data is looked at; only a cone that stands
    // alone is written.
    if (use == SurfaceUse::support) {
        return translator.refuse(entity.block, "Restreinte");
    }
    if (!entity.cone) {
        return translator.refuse_without(entity.block, SubBlockType::cone);
    }
    const auto& [base_radius, top_radius, height, angles, frame] = *entity.cone;
    RecordWriter& output = translator.output;
    output.wrtsep(2, 2, RecordKind::ruled_surface);
    output.wrtcom("form 0=arc, 1=length").wrti1(0);
    output.wrtcom("direction").wrti1(0);
    output.wrtcom("udeb, ufin curve 1").wrtr2(angles);
    output.wrtcom("udeb, ufin curve 2").wrtr2(angles);
    output.wrtcom("vdeb, vfin").wrtr2(unit_range);
    // Both arcs share the angles and the frame and differ in radius and centre. Radii of 4 and 2
    // with a height of 10 give a circle of radius 4 around (0, 0, 0) and one of radius 2 around
    // (0, 0, 10), both before the frame applies.
    tblarc(output.wrtcom("premiere courbe"), {angles, base_radius, vczero(), frame});
    tblarc(output.wrtcom("deuxieme courbe"), {angles, top_radius, {0, 0, height}, frame});
    return true;
}

bool tbl36(Translator& translator, const Entity& entity) {
    if (!entity.revolution) {
        return translator.refuse_without(entity.block, SubBlockType::revolution);
    }
    const Revolution& surface = *entity.revolution;
    EntitySource& source = translator.source;
    // The point is kept in the source and not in a local, and the lambda below reads it from
    // there. It has to be set before write_swept runs that lambda.
    source.x_axis_point =
        surface.x_axis_point.value_or(point_beside_axis(surface.origin, surface.axis));
    return write_swept(translator, entity.block, surface.generatrix, [&] {
        RecordWriter& output = translator.output;
        output.wrtsep(2, unit_code(source.angle_unit), RecordKind::revolution);
        output.wrtcom("angle min max").wrtr2(surface.angles);
        output.wrtcom("axis origin").wrtr3(surface.origin);
        output.wrtcom("axis vector").wrtr3(surface.axis);
        output.wrtcom("point on X axis").wrtr3(source.x_axis_point);
        translator.trace_curve("crb130=", surface.generatrix);
    });
}

bool tbl37(Translator& translator, const Entity& entity) {
    if (!entity.tabulated_cylinder) {
        return translator.refuse_without(entity.block, SubBlockType::tabulated_cylinder);
    }
    const TabulatedCylinder& surface = *entity.tabulated_cylinder;
    // The header, ranges and vector go out first and the directrix follows as the swept curve. If
    // the directrix gives no record, write_swept drops these lines as well.
    return write_swept(translator, entity.block, surface.directrix, [&] {
        RecordWriter& output = translator.output;
        output.wrtsep(2, 3, RecordKind::tabulated_cylinder);
        output.wrtcom("umin umax").wrtr2(surface.u);
        output.wrtcom("vmin vmax").wrtr2(surface.v);
        output.wrtcom("vecteur").wrtr3(surface.vector);
    });
}

bool tbl38(Translator& translator, const Entity& entity) {
    if (!entity.ruled_surface) {
        return translator.refuse_without(entity.block, SubBlockType::ruled_surface);
    }
    const RuledSurface& surface = *entity.ruled_surface;
    // Each curve that is none is logged, the second also after the first.
    bool accepted = true;
    // The types of both curves are checked before any output, so a refusal here leaves nothing
    // written. The message counts the curves from 1.
    for (std::size_t i = 0; i < surface.curves.size(); ++i) {
        const SetType type = translator.source.type_of(surface.curves[i]);
        if (type != SetType::point && !ingrp(Group::curves, type)) {
            accepted = translator.refuse(
                entity.block, platform::concat("Curve ", i + 1, " not a curve, =@", number(type)));
        }
    }
    if (!accepted) {
        return false;
    }
    RecordWriter& output = translator.output;
    output.wrtsep(2, 2, RecordKind::ruled_surface);
    // The codes of the entity are not those of the record. Form 2 becomes 0 and any other form 1;
    // below, direction 1 becomes 0 and any other 1.
    output.wrtcom("Form 0=arc, 1=u, 2=arc lng").wrti1(surface.form == arc_length_form ? 0 : 1);
    output.wrtcom("Direction 0=u0->u0, 1=u0->u1")
        .wrti1(surface.direction == same_direction ? 0 : 1);
    output.wrtcom("umin umax curve1").wrtr2(surface.curve_ranges[0]);
    output.wrtcom("umin umax curve2").wrtr2(surface.curve_ranges[1]);
    output.wrtcom("vmin vmax").wrtr2(surface.v);
    // The rails must follow in the same order as their ranges above.
    write_rail(translator, surface.curves[0], "first curve", "c1=");
    return write_rail(translator, surface.curves[1], "second curve", "c2=");
}

// The fourth vector is the cross product of the two directions, so their order sets the side it
// points to: (1, 0, 0) and (0, 1, 0) give (0, 0, 1). None of the vectors is normalised here.
void tblpln(RecordWriter& output, const ParametricPlane& plane) {
    output.wrtsep(2, 2, RecordKind::plane);
    output.wrtcom("origin").wrtr3(plane.origin);
    output.wrtcom("vecteurs").wrtr3(plane.first);
    output.wrtr3(plane.second);
    output.wrtr3(vcross(plane.first, plane.second));
}

}  // namespace mvx::setmvx
