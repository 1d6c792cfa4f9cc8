#include "stl2mvx/reduction/reduction.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/console.h"
#include "platform/program.h"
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

/// Whether the mesh takes every triangle of `subfile` and comes to hold no more than a subfile of
/// `limit` triangles could bring. Copies of one triangle, which no cut can part, take up little
/// room however many they are.
bool fits_at_once(const Subfile& subfile, TriangleMesh& mesh, std::int64_t limit) {
    SubfileReader reader(subfile);
    if (!reader.is_open()) {
        return true;  // and the reduction tells that it cannot be opened
    }
    mesh.reset(limit);
    bool fits = true;
    reader.for_each([&](Facet& facet) {
        if (fits && check_triangle(facet)) {
            fits = mesh.triangle_count() < limit && mesh.vertex_count() <= 3 * (limit - 1);
            if (fits) {
                mesh.add_triangle(facet);
            }
        }
    });
    return fits;
}

/// Writes the faces of the mesh, shows how far it has come, and returns their number.
int write_faces(FaceWriter& faces, bool& warned_of_forced_closure) {
    constexpr int progress_step = 500;
    const FacesWritten written = faces.output_faces({
        .face_begun =
            [](int face) {
                if (face % progress_step == 0) {
                    print("*** Faces : ", face, '\r');
                }
            },
        .forced_closure =
            [&] {
                if (!std::exchange(warned_of_forced_closure, true)) {
                    print("\a*** WARNING: some contours have been forced to closeness.\n");
                }
            },
    });
    if (written.duplicate) {
        const auto [first, second] = *written.duplicate;
        print("\a*** ERROR : duplicate triangles(", first, ',', second, ")\n");
        platform::exit_program(platform::exit_fatal);
    }
    return written.faces;
}

Conversion reduce_subfiles(const Settings& settings, SurfaceFile& output) {
    SubfileList list;
    Conversion prepared = prepare(settings, list);

    TriangleMesh mesh;
    FaceWriter faces(mesh, settings, output);
    bool warned_of_forced_closure = false;
    std::int64_t reduced = 0;
    while (std::optional<Subfile> subfile = list.pop()) {
        if (subfile->count > settings.subfile_limit &&
            (subfile->separable || !fits_at_once(*subfile, mesh, settings.subfile_limit))) {
            announce("SPLITTING", *subfile);
            split_subfile(std::move(*subfile), list);
        } else if (subfile->count > 0) {
            SubfileReader reader(*subfile);
            if (!reader.is_open()) {
                return {reduced, cannot_open(subfile->name.text())};
            }
            announce("REDUCING", *subfile);
            mesh.reset(std::min(prepared.triangles, settings.subfile_limit));
            load(reader, mesh);
            print("*** Polygonal faces : ", write_faces(faces, warned_of_forced_closure), '\n');
            reduced += subfile->count;
        }
    }
    return prepared;
}

}  // namespace

Conversion reduce(const Settings& settings, SurfaceFile& output) {
    try {
        return reduce_subfiles(settings, output);
    } catch (const OutOfMemory& failure) {
        if (failure.on_standard_error) {
            platform::console_write_error(failure.report);
        } else {
            print(failure.report);
        }
        platform::exit_program(platform::exit_fatal);
    }
}

}  // namespace mvx::stl2mvx
