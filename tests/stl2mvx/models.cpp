/*
 * Builds facets in memory, writes them as ASCII or binary STL, and carries them through a
 * conversion in a scratch installation. A test makes a `Model` with `sheet` or `facet_of`, encodes
 * it, and hands the text to `convert` or `converted`, which store it as in.stl and run the
 * converter in a child process. Other tests count lines and bytes of these encodings, so a change
 * to their layout shifts the positions expected in the reports.
 */
#include "tests/stl2mvx/models.h"

#include <algorithm>
#include <sstream>

#include <gmock/gmock.h>

#include "stl2mvx/driver.h"

namespace mvx::stl2mvx {
namespace {

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << p.x << ' ' << p.y << ' ' << p.z;
}

// `Fields` must consist of 4-byte members without padding, since each group of four bytes is
// reversed for big-endian output. Without the reversal the bytes are in the order of the machine,
// which the tests take to be little-endian.
template <typename Fields>
std::string bytes_of(const Fields& fields, bool big_endian) {
    std::string bytes(reinterpret_cast<const char*>(&fields), sizeof fields);
    for (auto field = bytes.begin(); big_endian && field != bytes.end(); field += 4) {
        std::reverse(field, field + 4);
    }
    return bytes;
}

}  // namespace

Facet facet_of(const Point& a, const Point& b, const Point& c) { return {{0, 0, 1}, {a, b, c}}; }

Model sheet(const std::vector<std::string>& rows, float pitch) {
    // Cells that touch compute a common corner from the same indices, so it is the same down to
    // the last bit.
    const auto at = [&](std::size_t x, std::size_t y) {
        return Point{static_cast<float>(x), static_cast<float>(y), 0} * pitch;
    };
    Model model;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '#') {
                model.push_back(facet_of(at(x, y), at(x + 1, y), at(x + 1, y + 1)));
                model.push_back(facet_of(at(x, y), at(x + 1, y + 1), at(x, y + 1)));
            }
        }
    }
    return model;
}

// A facet takes seven lines, and there is no "solid" line around them.
std::string ascii_facets(const Model& model) {
    std::ostringstream text;
    for (const Facet& facet : model) {
        text << "facet normal " << facet.normal << "\n outer loop\n";
        for (const Point& vertex : facet.vertices) {
            text << "  vertex " << vertex << '\n';
        }
        text << " endloop\nendfacet\n";
    }
    return text.str();
}

std::string ascii_stl(const Model& model) {
    return "solid part\n" + ascii_facets(model) + "endsolid part\n";
}

std::string binary_stl(const Model& model, const BinaryLayout& layout) {
    // A binary file may begin with "solid" too, so this header keeps that word from being used to
    // tell the formats apart. Zeros fill it up to 80 bytes.
    std::string bytes = "solid, as many a binary header begins\n";
    bytes.resize(80);
    bytes += bytes_of(layout.count.value_or(model.size()), layout.big_endian);
    for (const Facet& facet : model) {
        // Twelve floats and the two bytes of "at" make the 50 bytes of a record. The two bytes are
        // not reversed.
        bytes += bytes_of(facet, layout.big_endian) + "at";
    }
    return bytes;
}

Settings Converter::settings_for(Format format, float tolerance) {
    return {
        .input_name = "in.stl", .format = format, .output_name = "out.mvx", .tolerance = tolerance};
}

int Converter::convert_with(const Settings& settings) {
    // The output file object is made before the conversion starts and lives until it has returned.
    SurfaceFile file(settings.output_name);
    return stl2mvx::convert(settings, file);
}

test::Outcome Converter::convert(std::string_view stl, const Settings& settings) {
    home_.write("work/in.stl", stl);
    return test::run_in_child([&] { return convert_with(settings); });
}

// Removing the output keeps a later run from being judged by this one's result.
std::string Converter::converted(std::string_view stl, const Settings& settings) {
    const test::Outcome outcome = convert(stl, settings);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    std::string text = output();
    home_.remove("work/out.mvx");
    return text;
}

// `reason` may be just the beginning of the message. The listing is compared as a whole, so a
// leftover temporary file fails the test as well.
void Converter::expect_failure(const test::Outcome& outcome, const std::string& reason,
                               const std::vector<std::string>& files) const {
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, testing::HasSubstr("*** " + reason));
    EXPECT_THAT(outcome.out, testing::Not(testing::HasSubstr("*** OK")));
    EXPECT_EQ(home_.list("work"), files) << outcome.out;
    EXPECT_THAT(home_.list("job"), testing::IsEmpty());
}

}  // namespace mvx::stl2mvx
