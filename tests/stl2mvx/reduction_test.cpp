/*
 * Feeds small models through the converter as STL and checks the surfaces that come out.
 * `faces_of` parses the written surface file back into `Face` records, so most tests compare the
 * number of faces, their loops, areas and groups rather than raw text. Area is the main check,
 * since it stays the same however the triangles were merged or shared out among subfiles. Other
 * tests read the console lines to follow the order of splitting and reducing, and some work on
 * subfiles or the mesh directly in a child process.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <optional>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/program.h"
#include "stl2mvx/messages.h"
#include "stl2mvx/reduction/faces.h"
#include "stl2mvx/subfiles/split.h"
#include "stl2mvx/subfiles/subfile.h"
#include "tests/stl2mvx/models.h"

namespace mvx::stl2mvx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Face {
    // The group in force when the face was read, or 0 when no group record came before it.
    int group = 0;
    Point normal;
    std::vector<double> loops;  ///< the area inside each, whichever way it runs

    /// That of the largest loop, less the holes.
    [[nodiscard]] double area() const {
        // Twice the largest less the sum of all is the largest less the others: loops of 28, 1, 1
        // and 3 give 56 - 33 = 23. There must be at least one loop, as the maximum is
        // dereferenced.
        return 2 * *std::max_element(loops.begin(), loops.end()) -
               std::accumulate(loops.begin(), loops.end(), 0.0);
    }
};

Point read_point(std::istream& text) {
    Point point;
    text >> point.x >> point.y >> point.z;
    return point;
}

// Sums the signed triangles that `first` forms with each pair of successive points, so a concave
// outline comes out right too. A unit square has five points, the last repeating the first: the
// steps add 0, 1/2, 1/2 and 0. The normal must have unit length for this to be the area.
void read_boundary(std::istream& text, int point_count, Face& face) {
    const Point first = read_point(text);
    Point previous = first;
    double area = 0;
    for (int i = 1; i < point_count; ++i) {
        const Point next = read_point(text);
        area += static_cast<double>(dot(cross(previous - first, next - first), face.normal)) / 2;
        previous = next;
    }
    // `point_count` includes the closing point, so the loop must end where it began.
    EXPECT_EQ(previous, first);
    face.loops.push_back(std::fabs(area));
}

std::vector<Face> faces_of(const std::string& surface_file) {
    std::istringstream text(surface_file);
    std::vector<Face> faces;
    int group = 0;
    std::string ignored;
    // Each record starts with four fields, of which the count and the kind matter here. The loop
    // ends when these can no longer be read, at the end of the text.
    for (int count = 0, kind = 0; text >> count >> ignored >> kind >> ignored;) {
        if (kind == 40) {
            text >> ignored >> group;
        } else if (kind == 10) {
            faces.push_back({group, read_point(text)});
        } else {
            // Other kinds are taken as loops of the latest face, so a kind 10 record has to come
            // before them.
            read_boundary(text, count, faces.back());
        }
    }
    return faces;
}

double area_of(const std::vector<Face>& faces) {
    double area = 0;
    for (const Face& face : faces) {
        area += face.area();
    }
    return area;
}

class Reduction : public Converter {
protected:
    std::vector<Face> reduced(const Model& model, float tolerance = reducing) {
        return faces_of(converted(binary_stl(model), settings_for(Format::binary, tolerance)));
    }

    // Returns the status and console text; the tests then read the surface itself through
    // `output()`.
    test::Outcome convert_in_subfiles_of(int limit, const Model& model) {
        Settings settings = settings_for(Format::binary, reducing);
        settings.subfile_limit = limit;
        return convert(binary_stl(model), settings);
    }
};

TEST_F(Reduction, GivesABoxItsSixFaces) {
    Model box;
    // Four cells of side 5 make a square of 10 by 10. The three turns of each facet lay it in
    // three planes, and each turn adds a pair of opposite sides, so the box has six faces of area
    // 100.
    for (Facet facet : sheet({"##", "##"}, 5)) {
        for (int turn = 0; turn < 3; ++turn) {
            const auto [a, b, c] = facet.vertices;
            // The legs are 5 long, so the cross product has length 25 and `across` has length 10,
            // against the facet's normal. Subtracting it below moves the copy 10 along the normal.
            const Point across = cross(b - a, c - a) * (-10.0F / 25);
            // The facet that stays in place is reversed, so that the two opposite sides both face
            // outwards.
            box.push_back(facet_of(c, b, a));
            box.push_back(facet_of(a - across, b - across, c - across));
            for (Point& vertex : facet.vertices) {
                // Moves the axes round by one; after three turns the facet would be back where it
                // started.
                vertex = {vertex.y, vertex.z, vertex.x};
            }
        }
    }
    const std::vector<Face> faces = reduced(box);
    ASSERT_EQ(faces.size(), 6);
    for (const Face& face : faces) {
        EXPECT_EQ(face.loops.size(), 1);
        EXPECT_EQ(face.area(), 100);
    }
}

TEST_F(Reduction, GivesAPlateOneFaceWithALoopForEachHoleEvenWhereHolesTouch) {
    const std::vector<Face> faces = reduced(sheet({"#######",  //
                                                   "# ##  #",  //
                                                   "## ## #",  //
                                                   "#######"}));
    ASSERT_EQ(faces.size(), 1);
    // The outline and three holes. The two single cells on the left touch only at a corner and
    // remain separate loops, while the three empty cells on the right share edges and make one.
    // The area is 28 - 5 = 23.
    EXPECT_EQ(faces[0].loops.size(), 4);
    EXPECT_EQ(faces[0].area(), 23);
}

TEST_F(Reduction, KeepsTheAreaOfTheSamplePart) {
    const std::vector<Face> faces =
        faces_of(converted(test::read_file(test::source_file("samples/link.stl")),
                           settings_for(Format::ascii, reducing)));
    // The area of a regular octagon with its corners 6 from the centre, about 101.8.
    const double hole = 2 * std::numbers::sqrt2 * 6 * 6;
    // The perimeter of that octagon: eight sides of 2 * 6 * sin(pi / 8), about 36.7 in all.
    const double hole_rim = 16 * 6 * std::sin(std::numbers::pi / 8);
    // Two flat faces of 60 by 30, four outer sides and eight sides in each of the two holes: 2 + 4
    // + 16 = 22. With a thickness of 8 the total area is about 5220.5.
    EXPECT_EQ(faces.size(), 22);
    EXPECT_NEAR(area_of(faces), 2 * (60 * 30 - 2 * hole) + 8 * (180 + 2 * hole_rim), 0.5);
}

TEST_F(Reduction, MergesAcrossAFoldOnlyWithinTheTolerance) {
    Model folded = sheet({"#"});
    // Lifts one corner by 0.03, between the two tolerances tried below.
    folded[1].vertices[2].z = 0.03F;
    EXPECT_EQ(reduced(folded, 0.02F).size(), 2);
    EXPECT_EQ(reduced(folded, 0.04F).size(), 1);
}

TEST_F(Reduction, TakesAContourOfAnyLength) {
    // A strip of 6000 cells, whose outline passes over 12002 unit edges.
    const std::vector<Face> faces = reduced(sheet({std::string(6000, '#')}));
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces[0].area(), 6000);
}

TEST_F(Reduction, StartsAGroupBeforeTheThousandthFace) {
    std::string islands;
    for (int i = 0; i < 1000; ++i) {
        // The blank keeps neighbouring cells from sharing an edge or a corner, so each stays a
        // face of its own. They make 2000 triangles, exactly the limit, and are reduced together.
        islands += "# ";
    }
    EXPECT_THAT(convert_in_subfiles_of(2000, sheet({islands})).out,
                HasSubstr("*** Faces : 500\r*** Faces : 1000\r*** Polygonal faces : 1000\n"));
    const std::vector<Face> faces = faces_of(output());
    // Indices count from 0: the 999th face is still in group 1, and the 1000th opens group 2.
    EXPECT_EQ(faces.at(998).group, 1);
    EXPECT_EQ(faces.at(999).group, 2);
}

TEST_F(Reduction, HalvesTheLongestSideAndTakesTheSmallestSubfileFirst) {
    // The sheet is 8 long, so the first cut at 4 leaves 8 triangles in subfile_2 and 2 in
    // subfile_3. The smaller goes first; then subfile_2 is cut at 2 into two subfiles of 4, which
    // meet the limit. Of these equals, the one with the higher number is taken first.
    const test::Outcome outcome = convert_in_subfiles_of(4, sheet({"####   #"}));
    EXPECT_THAT(outcome.out, HasSubstr("*** SPLITTING subfile_1 (10 triangles)...\n"
                                       "*** REDUCING subfile_3 (2 triangles)...\n"
                                       "*** Polygonal faces : 1\n"
                                       "*** SPLITTING subfile_2 (8 triangles)...\n"
                                       "*** REDUCING subfile_5 (4 triangles)...\n"
                                       "*** Polygonal faces : 1\n"
                                       "*** REDUCING subfile_4 (4 triangles)...\n"));
    const std::vector<Face> faces = faces_of(output());
    EXPECT_EQ(area_of(faces), 5);
    // Three subfiles were reduced, and each began a group.
    EXPECT_EQ(faces.back().group, 3);
    // `Installation` makes `job` the directory for temporary files, so an empty one shows that no
    // subfile outlived the run.
    EXPECT_THAT(home_.list("job"), IsEmpty());
}

TEST_F(Reduction, SplitsPastEmptyHalves) {
    Model far_apart = sheet({"##"});
    // 1e30 is about 2 to the power of 100, so plain halving needs about a hundred cuts to get down
    // to the two cells, nearly all with nothing on one side. The area is two cells and half a
    // cell, 2.5.
    far_apart.push_back(facet_of({1e30F, 0, 0}, {1e30F, 1, 0}, {1e30F, 0, 1}));
    EXPECT_EQ(convert_in_subfiles_of(2, far_apart).status, 0);
    EXPECT_EQ(area_of(faces_of(output())), 2.5);
}

TEST_F(Reduction, HandsTheWholeSubfileOnWhenACutLeavesAHalfEmpty) {
    const test::Outcome outcome = test::run_in_child([] {
        SubfileWriter writer(1);
        for (float x = 0; x < 3; ++x) {
            // The centroids lie at x = 1/3, 4/3 and 7/3, all below the cut at 5 that halves the
            // box given to `finish`.
            writer.write(facet_of({x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}));
        }
        Subfile parent = writer.finish({.min = {0, 0, 0}, .max = {10, 1, 1}});
        // Copied before the move below, since `parent` gives up its file to the half that holds
        // everything.
        const std::string parent_name(parent.name.text());
        SubfileList list;
        split_subfile(std::move(parent), list);
        while (const std::optional<Subfile> half = list.pop()) {
            const std::string_view name = half->name.text();
            print(half->id, ' ', half->count, ' ', static_cast<int>(half->box.min.x), ' ',
                  static_cast<int>(half->box.max.x), ' ',
                  name.empty()          ? "none"
                  : name == parent_name ? "parent's"
                                        : "new",
                  '\n');
        }
        return 0;
    });
    // The empty half comes first as the smallest and has no file. The other keeps the parent's
    // file under its own number, 2, with the box narrowed to 0 to 5.
    EXPECT_EQ(outcome.out, "3 0 5 10 none\n2 3 0 5 parent's\n");
    EXPECT_THAT(home_.list("job"), IsEmpty());
}

/// The triangle counts of the REDUCING lines.
std::vector<int> reduced_counts(const std::string& console) {
    // The iterators refer to this expression and to `console`, so both must outlive the loop.
    const std::regex line(R"(\*\*\* REDUCING subfile_\d+ \((\d+) triangles\))");
    std::vector<int> counts;
    for (auto match = std::sregex_iterator(console.begin(), console.end(), line);
         match != std::sregex_iterator(); ++match) {
        counts.push_back(std::stoi((*match)[1]));
    }
    return counts;
}

TEST_F(Reduction, SplitsWhatNoCutCanSeparateInTheOrderOfItsTrianglesWhenTheMeshCannotHoldIt) {
    // Nine triangles, none near another, whose centroids all lie at the origin.
    Model pinwheel;
    for (float k = 1; k <= 9; ++k) {
        const Point p{k, 1, 0};
        const Point q{-1, k, 1};
        // The third vertex is the negative sum of the other two, which puts the centroid at the
        // origin.
        pinwheel.push_back(facet_of(p, q, Point{} - p - q));
    }
    const test::Outcome outcome = convert_in_subfiles_of(2, pinwheel);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, HasSubstr("*** SPLITTING subfile_1 (9 triangles)...\n"
                                       "*** SPLITTING subfile_3 (9 triangles)...\n"
                                       "*** SPLITTING subfile_6 (4 triangles)...\n"
                                       "*** REDUCING subfile_13 (2 triangles)...\n"));
    // The first cut leaves all nine in subfile_3. Splitting by order then gives 4 and 5; the 4
    // become 2 and 2, the 5 become 2 and 3, and the 3 become 1 and 2. With the smallest taken
    // first, the counts come out as listed.
    EXPECT_THAT(reduced_counts(outcome.out), ElementsAre(2, 2, 2, 1, 2));
    EXPECT_EQ(faces_of(output()).size(), 9);

    // Copies of one triangle make one triangle in the mesh, however many they are.
    const Model heap(5, facet_of({-1, -1, 0}, {1, -1, 0}, {0, 2, 0}));
    // Five is above the limit of 2, yet the subfile is reduced as it is, because the mesh has room
    // for its one distinct triangle.
    EXPECT_THAT(convert_in_subfiles_of(2, heap).out,
                HasSubstr("*** REDUCING subfile_2 (5 triangles)...\n*** Polygonal faces : 1\n"));
    EXPECT_EQ(faces_of(output()).size(), 1);

    // Eight triangles on one edge far out, whose third vertices are too near the origin to move
    // the centroid. Two of them take the edge, and each of the others brings one more vertex all
    // the same, where no subfile of three triangles would bring more than nine.
    Model fan;
    for (const float x : {0.0F, 0.02F}) {
        for (const float y : {0.0F, 0.02F}) {
            for (const float z : {0.0F, 0.02F}) {
                // Floats near 2e6 lie 0.125 apart, so adding 0.02 to the sum of the two far
                // coordinates changes nothing.
                fan.push_back(facet_of({1e6F, 1e6F, 1e6F}, {1e6F, 1e6F + 1, 1e6F}, {x, y, z}));
            }
        }
    }
    EXPECT_THAT(convert_in_subfiles_of(3, fan).out,
                HasSubstr("*** SPLITTING subfile_3 (8 triangles)...\n"
                          "*** REDUCING subfile_7 (4 triangles)...\n"));
    EXPECT_THAT(home_.list("job"), IsEmpty());
}

TEST_F(Reduction, FacesTellWhatBecameOfThemAndPrintNothing) {
    const test::Outcome outcome = test::run_in_child([] {
        // Two neighbours in one plane, whose links are then spoilt as the mesh itself never would.
        const auto spoilt = [](const std::function<void(TriangleMesh&)>& spoil) {
            // Static, so that the pointer returned stays valid. Each call resets this same mesh,
            // so the first writer must be done before the second is built.
            static TriangleMesh mesh;
            mesh.reset();
            static_cast<void>(mesh.add_triangle(facet_of({0, 0, 0}, {1, 0, 0}, {0, 1, 0})));
            static_cast<void>(mesh.add_triangle(facet_of({1, 0, 0}, {1, 1, 0}, {0, 1, 0})));
            spoil(mesh);
            return &mesh;
        };
        SurfaceFile output("faces.mvx");
        std::vector<int> begun;
        int forced = 0;
        const FaceProgress progress{.face_begun = [&](int face) { begun.push_back(face); },
                                    .forced_closure = [&] { ++forced; }};

        // The second has the first one's vertices.
        FaceWriter faces(*spoilt([](TriangleMesh& mesh) {
            mesh.triangle(1).v = {0, 1, 2};
        }),
                         settings_for(Format::binary, reducing), output);
        const FacesWritten repeated = faces.output_faces(progress);
        // Evaluated before the second writer runs, as both share `begun` and `forced`. The check
        // after it relies on the first having left them untouched.
        const bool told_of_repeat = repeated.duplicate == std::array{0, 1} && repeated.faces == 1 &&
                                    begun.empty() && forced == 0;

        // The first has the second also across the edge from (0, 0) to (1, 0), which then is no
        // boundary, and the loop cannot close.
        FaceWriter open(*spoilt([](TriangleMesh& mesh) { mesh.triangle(0).neighbour[2] = 1; }),
                        settings_for(Format::binary, reducing), output);
        const FacesWritten forced_open = open.output_faces(progress);
        const bool told_of_closure = !forced_open.duplicate && forced_open.faces == 1 &&
                                     begun == std::vector{1} && forced == 1;
        return told_of_repeat && told_of_closure ? 0 : 1;
    });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(Reduction, TakesTwoHundredThousandTrianglesAtOnceThoughTheyShareNoVertex) {
    const Settings settings = settings_for(Format::binary, reducing);
    Model loose;
    // Each triangle spans x to x + 1 and the next starts at x + 2, so 200000 triangles bring
    // 600000 vertices. These whole numbers are exact as floats.
    for (float x = 0; x < 400'000; x += 2) {
        loose.push_back(facet_of({x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}));
    }
    EXPECT_THAT(convert(binary_stl(loose), settings).out, HasSubstr("Polygonal faces : 200000\n"));
    // One triangle above the default limit brings a split, even though it is a copy of the first.
    loose.push_back(loose.front());
    EXPECT_THAT(convert(binary_stl(loose), settings).out, HasSubstr("SPLITTING subfile_1 "));
}

TEST_F(Reduction, LeavesTheSubfilesOfAnotherRunAlone) {
    home_.write("work/in.stl", binary_stl(sheet({"#"})));
    const test::Outcome outcome = test::run_in_child([&] {
        // This subfile stays open to the conversion below, which runs in the same process and
        // writes to the same directory. Its corner at (7, 7, 7) does not occur in the converted
        // sheet, so reading it back shows the file was not overwritten or removed.
        SubfileWriter other_run(1);
        other_run.write(facet_of({7, 7, 7}, {}, {}));
        const Subfile other = other_run.finish({});

        const int status = convert_with(settings_for(Format::binary, reducing));
        Point found;
        SubfileReader(other).for_each([&](const Facet& facet) { found = facet.vertices[0]; });
        return found == Point{7, 7, 7} ? status : platform::exit_failure;
    });
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_EQ(area_of(faces_of(output())), 1);
}

}  // namespace
}  // namespace mvx::stl2mvx
