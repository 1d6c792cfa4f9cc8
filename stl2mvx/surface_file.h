/// The output: a surface data file of groups, planes and boundaries (docs/stl2mvx.md).
///
/// It is written beside its name, which it takes only at `commit`. A failure ends the run.
/// Every point and normal must be finite.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/replacement.h"
#include "platform/stream.h"
#include "stl2mvx/facet.h"

namespace mvx::stl2mvx {

class SurfaceFile {
public:
    explicit SurfaceFile(std::string name);
    SurfaceFile(const SurfaceFile&) = delete;
    SurfaceFile& operator=(const SurfaceFile&) = delete;

    // The records of the direct mode, whose headers end in "0.00".

    void write_facet_group();
    /// A plane with the facet's normal, and a boundary with its vertices.
    void write_facet(const Facet& facet);

    // The records of the reduction, whose headers end in "0.0".

    void write_face_group();
    void write_plane(const Point& normal);
    /// Closes the loop by writing its first point again.
    void write_boundary(std::span<const Point> loop);

    void commit();

private:
    void write_group(std::string_view header);

    std::string name_;
    platform::Replacement replacement_;
    platform::Writer writer_{replacement_.file()};
    std::int64_t group_counter_ = 0;
};

/// How many facets, or faces, make a group.
inline constexpr int group_size = 1000;

}  // namespace mvx::stl2mvx
