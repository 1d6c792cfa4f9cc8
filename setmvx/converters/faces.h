/// The converters of faces and solids. A face is written as its support surface, then the curves
/// that restrict it; a composite face and a solid as all that they list.
#pragma once

#include <optional>

#include "setmvx/converters/translator.h"

namespace mvx::setmvx {

/// The most curves of a simple face, and the most faces of a composite one. More are fatal, and so
/// is a list that holds itself.
inline constexpr int max_list_length = 1000;

/// Hands a face to its converter. A composite face is passed over: its members are faces too.
bool trtfac(Translator& translator, int block);
/// Hands a solid to its converter.
bool trtsol(Translator& translator, int block);

/// A simple face or a plane facet. Its last curve gives the result. When its support is logged, no
/// curve is written and the face itself is not logged.
bool tbl103(Translator& translator, int face);
/// A composite face.
bool tbl102(Translator& translator, int face);
/// A boundary solid. Each member that fails is logged once more, as a boundary.
bool tblsol(Translator& translator, int solid);

struct FaceOutline {
    std::optional<int> support;
    Vector normal;  ///< of a face without support
    BlockList curves;
};

/// The support and the curves of a simple face, with nested lists replaced by their curves. A face
/// without any curve sub-block is fatal.
[[nodiscard]] FaceOutline lst103(Translator& translator, int face, int max_curves);

/// The faces that a composite face lists itself.
[[nodiscard]] BlockList lbl102(EntitySource& source, int face, int max_faces);

}  // namespace mvx::setmvx
