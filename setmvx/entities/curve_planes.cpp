/*
 * Reads a curve's block once, then takes the plane from the part of the entity that matches the
 * curve's type. An arc takes its normal from its frame, while polylines and pole curves go through
 * the point fit. A part that was not read, or points that all lie on one line, give nothing.
 */
#include "setmvx/entities/curve_planes.h"

#include "setmvx/entities/blocks.h"

namespace mvx::setmvx {
namespace {

constexpr int max_plane_points = 100;

}  // namespace

std::optional<Plane> plnfac(EntitySource& source, int block, float arc_offset) {
    const Entity entity = rdbloc(source, block);
    switch (curve_type(source, entity)) {
    case SetType::polyline:
        return plncrb(entity, SubBlockType::polyline);
    case SetType::arc:
        return plncrb(entity, SubBlockType::arc, arc_offset);
    case SetType::pole_curve:
        return plncrb(entity, SubBlockType::pole_curve);
    default:
        return std::nullopt;
    }
}

std::optional<Plane> plncrb(const Entity& entity, SubBlockType curve, float arc_offset) {
    if (curve == SubBlockType::arc && entity.arc) {
        return Plane{entity.arc->frame.z_axis(), arc_offset};
    }
    if (curve == SubBlockType::polyline && entity.polyline) {
        return plnpts(cpypts(entity.polyline->points, max_plane_points));
    }
    // Poles are a plain list, so their absence shows only as an empty list, for which the fit
    // gives nothing.
    if (curve == SubBlockType::pole_curve) {
        return plnpts(cpypts(entity.poles, max_plane_points));
    }
    return std::nullopt;
}

}  // namespace mvx::setmvx
