/// The reader of binary STL files, in either byte order.
///
/// The size of the file says how many records it holds. Its count field is believed only as a sign:
/// of the byte order, of records that were cut off, and of a file that is not binary at all.
#pragma once

#include <cstdint>

#include "stl2mvx/facet.h"
#include "stl2mvx/reading/stl_file.h"
#include "stl2mvx/settings.h"

namespace mvx::stl2mvx {

/// Whether the first normal of a file, read as it stands, is so far from a unit vector that the
/// file seems to be in the other byte order.
[[nodiscard]] bool is_foreign_order(const Point& first_normal);

class BinaryReader {
public:
    /// Reads the header of `input`, which must be at its start, and decides on the byte order:
    /// the one in which the first normal is a unit vector, else the one in which the first
    /// record's coordinates are plausible numbers, else the native one when the count fits.
    /// `settings.invert` reverses the first of these tests and skips the others.
    /// Ends the run when the file turns out to be ASCII.
    BinaryReader(StlFile& input, const Settings& settings);

    [[nodiscard]] std::int64_t record_count() const { return record_count_; }

    /// Reads the next facet, with its vertices in millimetres. False at the end of the data, which
    /// damage brings about as well: that is noted in the input.
    [[nodiscard]] bool read_binary_triangle(Facet& facet);

private:
    bool stop(Damage damage);

    StlFile* input_;
    VertexScale scale_;
    std::int64_t record_count_ = 0;
    std::int64_t records_read_ = 0;
    bool reversed_ = false;
};

}  // namespace mvx::stl2mvx
