/// Planar faces: grown over the triangles of a mesh, and written as a plane and its boundaries.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "stl2mvx/facet.h"
#include "stl2mvx/reduction/arrays.h"
#include "stl2mvx/reduction/loops.h"
#include "stl2mvx/reduction/mesh.h"
#include "stl2mvx/settings.h"
#include "stl2mvx/surface_file.h"

namespace mvx::stl2mvx {

/// What `output_faces` tells its caller on the way, to be shown. Either may be empty.
struct FaceProgress {
    std::function<void(int face)> face_begun;  ///< before each face is written, from 1
    std::function<void()> forced_closure;      ///< a loop of that face had to be closed by force
};

struct FacesWritten {
    int faces = 0;
    /// Two triangles on the same three vertices, which the mesh never takes: the writing stopped.
    std::optional<std::array<int, 2>> duplicate;
};

/// Serves a whole run. The mesh and the output must outlive it. It prints nothing.
class FaceWriter {
public:
    FaceWriter(TriangleMesh& mesh, const Settings& settings, SurfaceFile& output);

    /// Gives each triangle now in the mesh to a face, and writes the faces.
    ///
    /// A face starts from the first triangle that has none, and takes in every neighbour whose
    /// third vertex lies within the tolerance of that first triangle's plane.
    FacesWritten output_faces(const FaceProgress& progress = {});

private:
    [[nodiscard]] std::optional<std::array<int, 2>> grow_face(int seed);
    void join_face(int triangle);
    [[nodiscard]] bool is_coplanar(const Point& point) const;
    void collect_boundary();

    /// False when a loop had to be closed by force.
    bool write_face(const FaceProgress& progress);
    void write_triangle_face(const Triangle& triangle);
    void write_contour(std::span<const int> loop);

    TriangleMesh* mesh_;
    SurfaceFile* output_;
    float plane_tolerance_;
    float simplification_tolerance_squared_;

    // The face at hand.
    int face_counter_ = 0;
    Point origin_;
    Point normal_;
    IntArray triangles_;
    EdgeArray boundary_;
    LoopFinder loops_;
    std::vector<Point> contour_;
};

}  // namespace mvx::stl2mvx
