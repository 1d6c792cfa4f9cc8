/// What the sub-blocks of one SET block hold, once read.
///
/// Points are in world coordinates and angles in radians, unless a field says otherwise. Vectors
/// are as the file gives them: no frame turns them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "setmvx/entities/geometry.h"
#include "setmvx/entities/types.h"

namespace mvx::setmvx {

struct Range {
    float start = 0;
    float end = 0;

    bool operator==(const Range&) const = default;
};

inline constexpr Range unit_range{0, 1};

/// #2
struct Line {
    Vector start;
    Vector end;
};

enum class Closure { open = 1, closed = 2 };

/// #3, which has at least one point.
struct Polyline {
    Closure closure = Closure::open;
    std::vector<Vector> points;
};

/// #10. The centre is in the coordinates of `frame`.
struct Arc {
    Range angles;
    float radius = 0;
    Vector centre;
    Frame frame;
};

/// #11. The centre is in the coordinates of `frame`.
struct Ellipse {
    std::array<float, 2> radii{};
    std::array<float, 3> angles{};
    Vector centre;
    Frame frame;
};

/// #20. Segment k of the curve, counted from 1, covers the parameters from k - 1 to k.
struct CompositeCurve {
    Range range;
};

/// A polynomial has the coordinates x, y, z and w, each with so many coefficients in a parameter.
inline constexpr int max_coordinates = 4;
inline constexpr int max_coefficients = 20;

/// The x, y, z and w of one power of the parameters.
using Coefficient = std::array<float, max_coordinates>;

/// #21: a polynomial in the power basis, from degree 0 upwards.
struct Segment {
    Range range;
    std::vector<Coefficient> coefficients;
};

/// #41: a polynomial of two parameters, whose first index varies fastest.
struct Patch {
    Range u;
    Range v;
    int first_count = 0;
    int second_count = 0;
    std::vector<Coefficient> coefficients;
};

/// How the poles define a curve or a surface.
enum class Method { bezier = 1, b_spline = 2 };

/// One parameter direction of a pole curve or surface, as announced.
struct PoleDirection {
    int rational_flag = 0;
    int degree = 0;
    int pole_count = 0;
    Range range;

    [[nodiscard]] bool is_rational() const { return rational_flag == 1; }
};

/// #22
struct PoleCurve {
    int dimension = 0;
    Method method = Method::bezier;
    PoleDirection u;
};

/// #42
struct PoleSurface {
    Method method = Method::bezier;
    PoleDirection u;
    PoleDirection v;

    [[nodiscard]] bool is_rational() const { return u.is_rational() || v.is_rational(); }
};

/// #30: the four coefficients of the plane's equation.
using CartesianPlane = std::array<float, 4>;

/// #31
struct ParametricPlane {
    Vector origin;
    Vector first;
    Vector second;
};

/// #32, around the Z axis of `frame`.
struct Cylinder {
    float radius = 0;
    float height = 0;
    Range angles;
    Frame frame;
};

/// #33, around the Z axis of `frame`.
struct Cone {
    float base_radius = 0;
    float top_radius = 0;
    float height = 0;
    Range angles;
    Frame frame;
};

/// #40
struct CompositeSurface {
    bool has_global_ranges = false;
    int columns = 0;  ///< patches along u
    int rows = 0;     ///< patches along v
    Range u;
    Range v;
};

/// #130. The angles are in the unit of the file.
struct Revolution {
    Range angles;
    int generatrix = 0;
    Vector origin;
    Vector axis;
    std::optional<Vector> x_axis_point;  ///< nothing when a single value stood in its place
};

/// #131
struct TabulatedCylinder {
    Range u;
    Range v;
    int directrix = 0;
    Vector vector;
};

/// #132
struct RuledSurface {
    std::array<Range, 2> curve_ranges;
    Range v;
    std::array<int, 2> curves{};
    int form = 1;
    int direction = 1;
};

/// The block numbers of a #120, #121 or #123.
using BlockList = std::vector<int>;

/// #502: blocks that all have one type.
struct TypedBlockList {
    SetType type{};
    BlockList blocks;
};

/// A block, with the last sub-block of each type that it gave. Nothing of another block gets here.
struct Entity {
    int block = 0;
    SetType type{};

    std::optional<Line> line;
    std::optional<Polyline> polyline;
    std::optional<Arc> arc;
    std::optional<Ellipse> ellipse;
    std::optional<CompositeCurve> composite_curve;
    std::optional<PoleCurve> pole_curve;

    std::optional<CartesianPlane> cartesian_plane;
    std::optional<ParametricPlane> plane;
    std::optional<Cylinder> cylinder;
    std::optional<Cone> cone;
    std::optional<Revolution> revolution;
    std::optional<TabulatedCylinder> tabulated_cylinder;
    std::optional<RuledSurface> ruled_surface;
    std::optional<CompositeSurface> composite_surface;
    std::optional<PoleSurface> pole_surface;

    std::vector<Vector> poles;
    std::vector<float> weights;
    std::vector<float> u_knots;
    std::vector<float> v_knots;

    std::optional<BlockList> curve_list;
    std::optional<BlockList> boundary_list;
};

}  // namespace mvx::setmvx
