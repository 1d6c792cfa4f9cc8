/*
 * Gives block types their display names and sorts them into groups. Both lookups accept a number
 * that has no enumerator: it gets an empty name and belongs to no group. A wide group tests its
 * own short list, then asks ingrp again for its closable part, so a closable type is listed once
 * and counts in both.
 */
#include "setmvx/entities/types.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace mvx::setmvx {
namespace {

// Searched by type, so the order is free. A name does not identify a type: composite_curve and
// curve_list share one. The longest, "Point geometrique constructif", has 29 characters and fits
// the 30 columns of type_column.
constexpr std::pair<SetType, std::string_view> type_names[] = {
    {SetType::point, "Point"},
    {SetType::line, "Droite"},
    {SetType::polyline, "Ligne brisee"},
    {SetType::vector, "Vecteur"},
    {SetType::point_set, "Ensemble de points"},
    {SetType::arc, "Arc de cercle"},
    {SetType::ellipse, "Arc d'ellipse"},
    {SetType::parabola, "Arc de parabole"},
    {SetType::hyperbola, "Arc d'hyperbole"},
    {SetType::composite_curve, "Courbe composite"},
    {SetType::pole_curve, "Courbe a poles"},
    {SetType::cartesian_plane, "Plan cartesien"},
    {SetType::plane, "Plan parametrique"},
    {SetType::cylinder, "Surface cylindrique"},
    {SetType::cone, "Surface conique"},
    {SetType::sphere, "Surface spherique"},
    {SetType::torus, "Surface torique"},
    {SetType::revolution, "Surface de revolution"},
    {SetType::tabulated_cylinder, "Cylindre tabule"},
    {SetType::ruled_surface, "Surface reglee"},
    {SetType::composite_surface, "Surface composite"},
    {SetType::pole_surface, "Surface a poles"},
    {SetType::primitive_solid, "Solid primitif"},
    {SetType::constructive_solid, "Solid constructif"},
    {SetType::boundary_solid, "Solid a frontieres"},
    {SetType::composite_face, "Face composite"},
    {SetType::simple_face, "Face simple"},
    {SetType::plane_facet, "Facette plane"},
    {SetType::point_model, "Ensemble de pts"},
    {SetType::wire_model, "Modele filaire"},
    {SetType::surface_model, "Modele surfacique"},
    {SetType::constructive_point, "Point geometrique constructif"},
    {SetType::constructive_curve, "Courbe constructive"},
    {SetType::constructive_surface, "Surface constructive"},
    {SetType::constructive_face, "Face constructive"},
    {SetType::curve_list, "Courbe composite"},
};

bool is_among(SetType type, std::initializer_list<SetType> members) {
    return std::find(members.begin(), members.end(), type) != members.end();
}

}  // namespace

std::string_view type_name(SetType type) {
    for (const auto& [named, name] : type_names) {
        if (named == type) {
            return name;
        }
    }
    // Reached by types such as boundary_list and frame, which have no entry above.
    return {};
}

bool ingrp(Group group, SetType type) {
    using enum SetType;
    switch (group) {
    case Group::curves:
        // An arc is not in this list but is found among the closable curves, so it is in both
        // groups. A line is in this one only.
        return is_among(type, {line, parabola, hyperbola}) || ingrp(Group::closable_curves, type);
    case Group::closable_curves:
        return is_among(type, {polyline, arc, ellipse, composite_curve, pole_curve,
                               constructive_curve, curve_list});
    case Group::surfaces:
        // Of the planes only the parametric one is a member; cartesian_plane gives false.
        return is_among(type, {plane, cylinder, cone, tabulated_cylinder, ruled_surface}) ||
               ingrp(Group::closable_surfaces, type);
    case Group::closable_surfaces:
        return is_among(type, {sphere, torus, revolution, composite_surface, pole_surface,
                               constructive_surface});
    case Group::faces:
        return is_simple_face(type) || ingrp(Group::closable_faces, type);
    case Group::closable_faces:
        return is_among(type, {composite_face, constructive_face});
    case Group::solids:
        // primitive_solid and constructive_solid are named as solids in the table but are not
        // members here.
        return type == boundary_solid;
    }
    // Every enumerator returns above, so only a group number outside the enumeration gets here.
    return false;
}

}  // namespace mvx::setmvx
