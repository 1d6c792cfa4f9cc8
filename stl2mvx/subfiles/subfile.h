/// Subfiles: the temporary files in which triangles wait for their reduction, as bare `Facet`s in
/// millimetres. A failure to create, write or read one ends the run.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/stream.h"
#include "platform/temporary_name.h"
#include "stl2mvx/facet.h"
#include "stl2mvx/subfiles/box.h"

namespace mvx::stl2mvx {

/// The first subfile is 1, and the halves of subfile n are 2n and 2n + 1. It is only a label, so
/// nothing is lost should it wrap.
using SubfileId = std::uint64_t;

/// $TMP/tmp_<id>_<run>.bin, expanded. `run` keeps apart the runs that share a work zone.
[[nodiscard]] std::string temp_subfile_name(SubfileId id, int run);

struct Subfile {
    SubfileId id = 0;
    Box box;
    std::int64_t count = 0;
    /// That of the triangles' centroids, which tells a cut without reading the file.
    Box centroids = no_box;
    /// False when no halving of the box would ever part the triangles.
    bool separable = true;
    platform::TemporaryName name;
};

class SubfileWriter {
public:
    /// Creates the subfile, under a name that nobody else holds.
    explicit SubfileWriter(SubfileId id);

    void write(const Facet& facet) {
        char* const room = writer_.reserve(sizeof facet);
        std::memcpy(room, &facet, sizeof facet);
        writer_.commit(room + sizeof facet);
        ++subfile_.count;
        subfile_.centroids.include(centroid(facet));
    }

    [[nodiscard]] std::int64_t count() const { return subfile_.count; }

    /// Closes the file and hands it over, with the box that it stands for.
    [[nodiscard]] Subfile finish(const Box& box);

private:
    Subfile subfile_;
    platform::File file_;
    platform::Writer writer_{file_};
};

class SubfileReader {
public:
    /// `subfile` must outlive the reader.
    explicit SubfileReader(const Subfile& subfile);

    [[nodiscard]] bool is_open() const { return file_.is_open(); }

    /// Hands every triangle to `visit`, in their order.
    template <typename Visit>
    void for_each(Visit visit) {
        for (std::int64_t i = 0; i < subfile_->count; ++i) {
            const std::string_view record = reader_.read(sizeof(Facet));
            if (record.size() < sizeof(Facet)) {
                fail_to_read();
            }
            Facet facet;
            std::memcpy(&facet, record.data(), sizeof facet);
            visit(facet);
        }
    }

private:
    [[noreturn]] void fail_to_read() const;

    const Subfile* subfile_;
    platform::File file_;
    platform::Reader reader_{file_};
};

}  // namespace mvx::stl2mvx
