/*
 * Partitions the triangles of a loaded mesh into nearly flat faces, and writes each as a plane
 * followed by its contours. Each unassigned triangle seeds a face, which spreads over the
 * neighbour links; the edges that the face does not share with itself are chained into loops,
 * split, simplified and written. The face number stored in each triangle marks it as taken, so a
 * second pass needs a mesh that was loaded afresh.
 */
#include "stl2mvx/reduction/faces.h"

#include <cmath>

#include "stl2mvx/reduction/contour.h"

namespace mvx::stl2mvx {

FaceWriter::FaceWriter(TriangleMesh& mesh, const Settings& settings, SurfaceFile& output)
    : mesh_(&mesh),
      output_(&output),
      plane_tolerance_(settings.tolerance),
      simplification_tolerance_squared_(settings.simplification_tolerance_squared()) {}

FacesWritten FaceWriter::output_faces(const FaceProgress& progress) {
    face_counter_ = 0;
    loops_.reset(mesh_->vertex_count());
    output_->write_face_group();
    for (int seed = 0; seed < mesh_->triangle_count(); ++seed) {
        if (!mesh_->triangle(seed).assigned()) {
            // The count returned here includes the face that was begun but not written.
            if (const auto duplicate = grow_face(seed)) {
                return {face_counter_, duplicate};
            }
            if (!write_face(progress) && progress.forced_closure) {
                progress.forced_closure();
            }
        }
    }
    return {face_counter_};
}

std::optional<std::array<int, 2>> FaceWriter::grow_face(int seed) {
    origin_ = mesh_->position(mesh_->triangle(seed).v[0]);
    normal_ = mesh_->triangle(seed).normal;
    ++face_counter_;
    triangles_.clear();
    join_face(seed);
    // The list is also the queue: `join_face` appends to it while this loop runs, so the face is
    // complete once `next` catches up with the count.
    for (int next = 0; next < triangles_.count(); ++next) {
        const Triangle& member = mesh_->triangle(triangles_[next]);
        for (const int neighbour : member.neighbour) {
            if (neighbour == none || mesh_->triangle(neighbour).assigned()) {
                continue;
            }
            const int vertex = mesh_->triangle(neighbour).other_vertex(member);
            if (vertex == none) {
                return std::array{triangles_[next], neighbour};
            }
            // Measured from the plane of the seed, not of `member`, so deviations cannot add up
            // across a gently curved surface. A neighbour turned down stays unassigned, and may
            // still join a later face or seed one.
            if (is_coplanar(mesh_->position(vertex))) {
                join_face(neighbour);
            }
        }
    }
    return std::nullopt;
}

void FaceWriter::join_face(int triangle) {
    mesh_->triangle(triangle).face = face_counter_;
    triangles_.add(triangle);
}

bool FaceWriter::is_coplanar(const Point& point) const {
    return std::fabs(dot(point - origin_, normal_)) <= plane_tolerance_;
}

void FaceWriter::collect_boundary() {
    boundary_.clear();
    for (const int index : triangles_.all()) {
        const Triangle& member = mesh_->triangle(index);
        for (int k = 0; k < 3; ++k) {
            const int neighbour = member.neighbour[k];
            // An edge between two members is met from both sides and skipped both times, which
            // leaves outlines and holes.
            if (neighbour == none || mesh_->triangle(neighbour).face != face_counter_) {
                boundary_.add(member.edge(k));
            }
        }
    }
}

bool FaceWriter::write_face(const FaceProgress& progress) {
    // `output_faces` has opened the first group already, so this opens one only at multiples of
    // `group_size`.
    if (face_counter_ % group_size == 0) {
        output_->write_face_group();
    }
    if (progress.face_begun) {
        progress.face_begun(face_counter_);
    }
    output_->write_plane(normal_);
    if (triangles_.count() == 1) {
        write_triangle_face(mesh_->triangle(triangles_[0]));
        return true;
    }
    collect_boundary();
    return loops_.chain_loops(boundary_, [this](std::span<const int> chain) {
        loops_.split_loops(chain, [this](std::span<const int> loop) { write_contour(loop); });
    });
}

void FaceWriter::write_triangle_face(const Triangle& triangle) {
    const auto [a, b, c] = triangle.v;
    output_->write_boundary(std::array{mesh_->position(a), mesh_->position(b), mesh_->position(c)});
}

void FaceWriter::write_contour(std::span<const int> loop) {
    contour_.clear();
    for (const int vertex : loop) {
        contour_.push_back(mesh_->position(vertex));
    }
    // Only shrinks the contour. Its first and last points stay, so the edge that closes it is not
    // simplified.
    contour_.resize(simplify_contour(contour_, simplification_tolerance_squared_));
    output_->write_boundary(contour_);
}

}  // namespace mvx::stl2mvx
