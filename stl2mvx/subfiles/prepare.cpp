/*
 * Copies an STL input, facet by facet, into the first subfile while it gathers the bounding box of
 * the vertices. The two entry points differ in their reader and in how they scale to millimetres;
 * both hand that reader as a callable to one copy loop, which runs until the reader returns false.
 */
#include "stl2mvx/subfiles/prepare.h"

#include "stl2mvx/messages.h"
#include "stl2mvx/reading/ascii_reader.h"
#include "stl2mvx/reading/binary_reader.h"

namespace mvx::stl2mvx {
namespace {

constexpr SubfileId first_subfile = 1;
constexpr int progress_step = 1000;

/// The box starts inside out, this far from the origin.
constexpr float far = 99999;

template <typename ReadFacet>
Subfile copy_facets(ReadFacet read) {
    SubfileWriter writer(first_subfile);
    Box box{.min = {far, far, far}, .max = {-far, -far, -far}};
    for (Facet facet; read(facet);) {
        writer.write(facet);
        for (const Point& vertex : facet.vertices) {
            box.include(vertex);
        }
        // The carriage return puts the cursor back at the start of the line, so the next count
        // overwrites this one.
        if (writer.count() % progress_step == 0) {
            print("*** Triangles : ", writer.count(), '\r');
        }
    }
    // The writer gives up its subfile here, so the total is read from the result. Without
    // triangles, the box is still inside out.
    Subfile subfile = writer.finish(box);
    if (subfile.count > 0) {
        print("*** Number of triangles : ", subfile.count, '\n');
    }
    return subfile;
}

}  // namespace

Subfile stl_prepare_ascii(StlFile& input, const Settings& settings) {
    AsciiReader reader(input, settings.ascii_preparation_scale());
    return copy_facets([&](Facet& facet) { return reader.read_ascii_triangle(facet); });
}

Subfile stl_prepare_binary(StlFile& input, const Settings& settings) {
    BinaryReader reader(input, settings);
    return copy_facets([&](Facet& facet) { return reader.read_binary_triangle(facet); });
}

}  // namespace mvx::stl2mvx
