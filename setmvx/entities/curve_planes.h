/// The plane in which a curve lies.
#pragma once

#include <optional>

#include "setmvx/entities/entity.h"
#include "setmvx/entities/entity_source.h"
#include "setmvx/entities/planes.h"

namespace mvx::setmvx {

/// The plane of a polyline, an arc or a pole curve, or of the one that a simple face holds.
[[nodiscard]] std::optional<Plane> plnfac(EntitySource& source, int block, float arc_offset = 0);

/// The plane of the entity's sub-block of this type: through the first 100 points of a polyline or
/// poles of a pole curve. An arc gives only the normal, and its plane has `arc_offset`.
[[nodiscard]] std::optional<Plane> plncrb(const Entity& entity, SubBlockType curve,
                                          float arc_offset = 0);

}  // namespace mvx::setmvx
