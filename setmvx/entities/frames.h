/// The frame that a dictionary gives its entity.
#pragma once

#include <string_view>

#include "setmvx/entities/entity_source.h"
#include "setmvx/entities/geometry.h"

namespace mvx::setmvx {

/// The standard frame or the frame block that the dictionary names. For an entity that lies on a
/// surface, a reference names that surface and gives no frame. Anything else in the frame's cell is
/// fatal. The store keeps its position.
[[nodiscard]] Frame trvmat(EntitySource& source, const Dictionary& dictionary);

/// Reads a frame block, from its number on. Its last #301 or #317 counts, and its own frame
/// doesn't.
[[nodiscard]] Frame rdrep(EntitySource& source);

/// A #301: a matrix, column by column, and perhaps a translation.
[[nodiscard]] Frame rd301(EntitySource& source, const Dictionary& block_dictionary);

/// A #317: a translation alone.
[[nodiscard]] Frame rd317(EntitySource& source, const Dictionary& block_dictionary);

/// True when the dictionary says that points have two coordinates, those of a surface's parameters.
[[nodiscard]] bool is_parametric(const Dictionary& dictionary);

/// Prints a title, then the rows of a matrix.
void mxprt(const Matrix& matrix, std::string_view title);

}  // namespace mvx::setmvx
