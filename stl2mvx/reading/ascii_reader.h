/// The reader of ASCII STL files.
///
/// A facet is seven lines, of which only a few letters are looked at, so that any spelling of the
/// keywords will do. Lines may be of any length, blank ones count for nothing, and a file may hold
/// any number of solids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "stl2mvx/facet.h"
#include "stl2mvx/reading/stl_file.h"
#include "stl2mvx/settings.h"

namespace mvx::stl2mvx {

class AsciiReader {
public:
    /// Reads `input`, which must be at its start. `scale` turns its unit into millimetres.
    AsciiReader(StlFile& input, const VertexScale& scale) : input_(&input), scale_(scale) {}

    /// Reads the next facet as the file has it. False at the end of the data, which damage brings
    /// about as well: that is noted in the input.
    [[nodiscard]] bool read_ascii_facet(Facet& facet);

    /// The same, with the vertices in millimetres.
    [[nodiscard]] bool read_ascii_triangle(Facet& facet);

private:
    bool next_line();
    std::string_view squeeze_long_line(std::string_view start);
    bool find_facet_line();
    bool next_line_of_facet();
    bool skip_line_of_facet();
    bool read_point_after(char letter, Point& point);
    bool read_vertex(Point& vertex);
    bool stop(Damage damage);

    StlFile* input_;
    VertexScale scale_;
    std::string_view line_;  ///< the current line, from its first word on
    std::int64_t line_number_ = 0;
    bool has_lost_sector_ = false;  ///< up to the current line; no facet is sound after that
    std::string long_line_;
};

/// The number of facets that the file's lines suggest, at least 1. Leaves `input` at its start.
[[nodiscard]] std::int64_t estimate_ascii_facets(StlFile& input);

}  // namespace mvx::stl2mvx
