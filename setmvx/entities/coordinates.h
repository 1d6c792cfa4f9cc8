/// Reads points and vectors, given in place or by a reference to their own block.
#pragma once

#include <optional>

#include "setmvx/entities/entity_source.h"
#include "setmvx/entities/geometry.h"

namespace mvx::setmvx {

enum class CoordinateType : int {
    planar = 2,       ///< x, y
    cartesian = 3,    ///< x, y, z
    homogeneous = 4,  ///< x, y, z, w
    polar = 5,        ///< r, theta
    cylindrical = 6,  ///< r, theta, z
    spherical = 7,    ///< r, theta, phi
    unweighted = 8,   ///< x, y, z: homogeneous, without its weight
};

/// How the points of an entity are given.
[[nodiscard]] CoordinateType tcoord(const Dictionary& dictionary);

/// How many values such a point has.
[[nodiscard]] int ncoord(CoordinateType type);

/// An angle in radians.
[[nodiscard]] float cnvang(float angle, AngleUnit unit);

/// Reads the points of one sub-block at the current position, and gives them in world coordinates.
/// The frame is looked up once, for the first point that needs it.
class PointReader {
public:
    PointReader(EntitySource& source, const Dictionary& dictionary)
        : source_(source), dictionary_(dictionary), type_(tcoord(dictionary)) {}

    /// A point in either form; nothing when the sub-block has ended.
    std::optional<Vector> prchco();
    /// A point given in place.
    Vector rcoord();

private:
    EntitySource& source_;
    Dictionary dictionary_;
    CoordinateType type_;
    std::optional<Frame> frame_;
};

/// A point given by reference, with the coordinate type and the frame of its own block.
[[nodiscard]] Vector pcoord(EntitySource& source);

/// A vector in either form; nothing when the sub-block has ended. No frame turns a vector.
[[nodiscard]] std::optional<Vector> prchvc(EntitySource& source);
/// A vector given in place.
[[nodiscard]] Vector rdvec(EntitySource& source);
/// A vector given by reference.
[[nodiscard]] Vector pvectr(EntitySource& source);

}  // namespace mvx::setmvx
