/*
 * Copies facets one by one from an STL reader to the output. Both encodings share one loop, which
 * takes its reader as a callable and ends when that returns false, be it at the end of the data or
 * at damage. The readers note damage in the StlFile, and convert_directly has that same object
 * turn the count into a Conversion.
 */
#include "stl2mvx/direct.h"

#include <algorithm>
#include <string_view>

#include "stl2mvx/messages.h"
#include "stl2mvx/reading/ascii_reader.h"
#include "stl2mvx/reading/binary_reader.h"

namespace mvx::stl2mvx {
namespace {

constexpr std::string_view counting = "\n*** Counting triangles...\r";
constexpr std::int64_t ruler_stars = 30;

/// Writes the facets that `read` delivers, under a progress ruler made for `expected` of them.
template <typename ReadFacet>
std::int64_t write_facets(ReadFacet read, std::int64_t expected, std::string_view encoding,
                          SurfaceFile& output) {
    Facet facet;
    // The first facet is read ahead, so that an input without a usable one gets neither ruler nor
    // facet group. The newline leaves the counting line, which ended in a carriage return.
    if (!read(facet)) {
        print('\n');
        return 0;
    }
    print("*** Number of triangles : ", expected, "\n\n");
    print(" CONVERTING ", encoding, " STL TO MOLVEX FORMAT...\n");
    print(" 10-20-30-40-50-60-70-80-90-100%\n ");
    // Facets per star: 3000 expected give 100, and so thirty stars. Below 30 the quotient is 0,
    // and the lower bound of 1 keeps the remainder in the loop from dividing by zero.
    const std::int64_t step = std::max<std::int64_t>(1, expected / ruler_stars);

    output.write_facet_group();
    std::int64_t count = 0;
    do {
        // Only the normal is tested, and the facet is kept. A vertex that is not finite never gets
        // here, since both readers stop at it.
        if (!is_finite(facet.normal)) {
            facet.normal = {};
        }
        output.write_facet(facet);
        if (++count % step == 0) {
            print('*');
        }
        if (count % group_size == 0) {
            output.write_facet_group();
        }
    } while (read(facet));
    print("\n\n");
    return count;
}

}  // namespace

Conversion convert_directly(const Settings& settings, SurfaceFile& output) {
    print("*** STL to MVX conversion without reduction.\n");
    StlFile input(settings.input_name);
    // The conversion runs to its end before conclude is entered, so damage noted on the way is
    // already known there.
    return input.conclude(settings.format == Format::binary
                              ? stl_convert_binary(input, settings, output)
                              : stl_convert_ascii(input, settings, output));
}

std::int64_t stl_convert_binary(StlFile& input, const Settings& settings, SurfaceFile& output) {
    BinaryReader reader(input, settings);
    if (reader.record_count() == 0) {
        return 0;
    }
    print(counting);
    return write_facets([&](Facet& facet) { return reader.read_binary_triangle(facet); },
                        reader.record_count(), "BINARY", output);
}

std::int64_t stl_convert_ascii(StlFile& input, const Settings& settings, SurfaceFile& output) {
    print(counting);
    // Reads through the whole file and returns to its start, where the reader must begin. The
    // announced number and the ruler rest on this estimate, but not the facets written.
    const std::int64_t expected = estimate_ascii_facets(input);
    AsciiReader reader(input, settings.vertex_scale());
    return write_facets([&](Facet& facet) { return reader.read_ascii_triangle(facet); }, expected,
                        "ASCII", output);
}

}  // namespace mvx::stl2mvx
