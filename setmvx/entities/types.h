/// The numbers that SET gives its blocks and sub-blocks, and the groups that the blocks fall into.
/// A file may hold any other number too.
#pragma once

#include <string_view>

namespace mvx::setmvx {

/// The number after an "@".
enum class SetType : int {
    none = 0,
    point = 1,
    line = 2,
    polyline = 3,
    vector = 4,
    point_set = 5,
    arc = 10,
    ellipse = 11,
    parabola = 12,
    hyperbola = 13,
    composite_curve = 20,
    pole_curve = 21,
    cartesian_plane = 30,
    plane = 31,
    cylinder = 32,
    cone = 33,
    sphere = 34,
    torus = 35,
    revolution = 36,
    tabulated_cylinder = 37,
    ruled_surface = 38,
    composite_surface = 40,
    pole_surface = 41,
    primitive_solid = 50,
    constructive_solid = 100,
    boundary_solid = 101,
    composite_face = 102,
    simple_face = 103,
    plane_facet = 104,
    point_model = 105,
    wire_model = 106,
    surface_model = 107,
    constructive_point = 110,
    constructive_curve = 111,
    constructive_surface = 112,
    constructive_face = 113,
    curve_list = 120,
    boundary_list = 123,
    frame = 301,
    file_header = 9900,
    model_header = 9901,
};

/// The number after a "#".
enum class SubBlockType : int {
    none = 0,
    point = 1,
    line = 2,
    polyline = 3,
    vector = 4,
    poles = 5,
    arc = 10,
    ellipse = 11,
    parabola = 12,
    hyperbola = 13,
    other_conic = 14,
    composite_curve = 20,
    segment = 21,
    pole_curve = 22,
    knots = 23,
    weights = 24,
    cartesian_plane = 30,
    plane = 31,
    cylinder = 32,
    cone = 33,
    sphere = 34,
    torus = 35,
    other_surface = 36,
    composite_surface = 40,
    patch = 41,
    pole_surface = 42,
    curve_list = 120,
    face_list = 121,
    boundary_list = 123,
    revolution = 130,
    tabulated_cylinder = 131,
    ruled_surface = 132,
    matrix = 301,
    translation = 317,
    typed_list = 502,
    header_texts = 9900,
    units = 9905,
    defaults = 9920,
    dictionary_list = 9930,
};

[[nodiscard]] constexpr int number(SetType type) { return static_cast<int>(type); }
[[nodiscard]] constexpr int number(SubBlockType type) { return static_cast<int>(type); }

/// The class of a block, which decides what its positional dictionary values mean.
[[nodiscard]] constexpr int class_of(SetType type) { return number(type) / 100; }

[[nodiscard]] constexpr bool is_simple_face(SetType type) {
    return type == SetType::simple_face || type == SetType::plane_facet;
}

/// The name of a type in the log and the report; "" for one that has none.
[[nodiscard]] std::string_view type_name(SetType type);

/// A "closable" entity is of a type that can close on itself.
enum class Group : int {
    curves = 1,
    closable_curves = 2,
    surfaces = 3,
    closable_surfaces = 4,
    faces = 5,
    closable_faces = 6,
    solids = 7,
};

/// True when `type` is a member of `group`.
[[nodiscard]] bool ingrp(Group group, SetType type);

}  // namespace mvx::setmvx
