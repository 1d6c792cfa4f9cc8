/// Planar faces: grown over the triangles of a mesh, and written as a plane and its boundaries.
#pragma once

#include <span>
#include <vector>

#include "stl2mvx/facet.h"
#include "stl2mvx/reduction/arrays.h"
#include "stl2mvx/reduction/loops.h"
#include "stl2mvx/reduction/mesh.h"
#include "stl2mvx/settings.h"
#include "stl2mvx/surface_file.h"

namespace mvx::stl2mvx {

/// Serves a whole run. The mesh and the output must outlive it.
class FaceWriter {
public:
    FaceWriter(TriangleMesh& mesh, const Settings& settings, SurfaceFile& output);

    /// Gives each triangle now in the mesh to a face, writes the faces, and returns their number.
    ///
    /// A face starts from the first triangle that has none, and takes in every neighbour whose
    /// third vertex lies within the tolerance of that first triangle's plane.
    int output_faces();

private:
    void grow_face(int seed);
    void join_face(int triangle);
    [[nodiscard]] bool is_coplanar(const Point& point) const;
    void collect_boundary();

    void write_face();
    void write_triangle_face(const Triangle& triangle);
    void write_contour(std::span<const int> loop);

    TriangleMesh* mesh_;
    SurfaceFile* output_;
    float plane_tolerance_;
    float simplification_tolerance_squared_;
    bool warned_of_forced_closure_ = false;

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
