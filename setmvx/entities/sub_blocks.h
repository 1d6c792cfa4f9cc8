/// The readers of the sub-blocks, one for each type, named after its number.
///
/// A reader starts on the record after the "#" and stops on the first that it did not take. One
/// that reads points is given the dictionary of the block, which its own ":" items may change. One
/// that returns nothing met the end of the sub-block where a point or a vector had to stand. A
/// missing number and a list too long for its table are fatal.
#pragma once

#include <optional>
#include <vector>

#include "setmvx/entities/entity.h"
#include "setmvx/entities/entity_source.h"

namespace mvx::setmvx {

// Curves, and the poles, knots and weights that they share with surfaces.

[[nodiscard]] std::optional<Line> sb2(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] std::optional<Polyline> sb3(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] std::vector<Vector> sb5(EntitySource& source, const Dictionary& dictionary);
/// Without a centre, this and the next lie around the origin of their frame.
[[nodiscard]] Arc sb10(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] Ellipse sb11(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] CompositeCurve sb20(EntitySource& source);
Segment sb21(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] PoleCurve sb22(EntitySource& source);
/// Gives `entity` its knots in u or in v.
void sb23(EntitySource& source, Entity& entity);
[[nodiscard]] std::vector<float> sb24(EntitySource& source);

// Surfaces.

[[nodiscard]] CartesianPlane sb30(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] std::optional<ParametricPlane> sb31(EntitySource& source,
                                                  const Dictionary& dictionary);
/// Without their angles, this and the next make a whole turn.
[[nodiscard]] Cylinder sb32(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] Cone sb33(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] CompositeSurface sb40(EntitySource& source);
Patch sb41(EntitySource& source);
[[nodiscard]] PoleSurface sb42(EntitySource& source);
[[nodiscard]] std::optional<Revolution> sb130(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] std::optional<TabulatedCylinder> sb131(EntitySource& source,
                                                     const Dictionary& dictionary);
[[nodiscard]] RuledSurface sb132(EntitySource& source, const Dictionary& dictionary);

// Lists of blocks.

[[nodiscard]] BlockList sb120(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] BlockList sb121(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] BlockList sb123(EntitySource& source, const Dictionary& dictionary);
[[nodiscard]] TypedBlockList sb502(EntitySource& source, const Dictionary& dictionary);

// The header of the file, which they keep in `source`.

/// The texts that say where the file comes from.
void sb9900(EntitySource& source);
/// The units.
void sb9905(EntitySource& source);
/// Values of the default dictionary.
void sb9920(EntitySource& source);
/// The cells that the positional values of a class of blocks go to.
void sb9930(EntitySource& source);

}  // namespace mvx::setmvx
