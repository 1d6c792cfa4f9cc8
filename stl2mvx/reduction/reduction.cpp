#include "stl2mvx/reduction/reduction.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "stl2mvx/messages.h"
#include "stl2mvx/reading/stl_file.h"
#include "stl2mvx/reduction/faces.h"
#include "stl2mvx/reduction/mesh.h"
#include "stl2mvx/subfiles/prepare.h"
#include "stl2mvx/subfiles/split.h"
#include "stl2mvx/subfiles/subfile_list.h"

namespace mvx::stl2mvx {
namespace {

/// Copies the input into the first subfile of `list`, and tells how much of it that is.
Conversion prepare(const Settings& settings, SubfileList& list) {
    print("*** PREPARING file ", settings.input_name, "...\n");
    StlFile input(settings.input_name);
    Subfile whole = settings.format == Format::binary ? stl_prepare_binary(input, settings)
                                                      : stl_prepare_ascii(input, settings);
    Conversion prepared = input.conclude(whole.count);
    list.insert(std::move(whole));
    return prepared;
}

void announce(std::string_view work, const Subfile& subfile) {
    print("*** ", work, " subfile_", subfile.id, " (", subfile.count, " triangles)...\n");
}

void load(SubfileReader& reader, TriangleMesh& mesh) {
    reader.for_each([&](Facet& facet) {
        if (check_triangle(facet)) {
            mesh.add_triangle(facet);
        }
    });
}

}  // namespace

Conversion reduce(const Settings& settings, SurfaceFile& output) {
    SubfileList list;
    Conversion prepared = prepare(settings, list);

    TriangleMesh mesh;
    FaceWriter faces(mesh, settings, output);
    std::int64_t reduced = 0;
    while (const std::optional<Subfile> subfile = list.pop()) {
        if (subfile->count > settings.subfile_limit && subfile->separable) {
            announce("SPLITTING", *subfile);
            split_subfile(*subfile, list);
        } else if (subfile->count > 0) {
            SubfileReader reader(*subfile);
            if (!reader.is_open()) {
                return {reduced, cannot_open(subfile->name.text())};
            }
            announce("REDUCING", *subfile);
            mesh.reset(std::min(prepared.triangles, settings.subfile_limit));
            load(reader, mesh);
            print("*** Polygonal faces : ", faces.output_faces(), '\n');
            reduced += subfile->count;
        }
    }
    return prepared;
}

}  // namespace mvx::stl2mvx
