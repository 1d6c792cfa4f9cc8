/*
 * Checks the writer and the reader of the surface file, first apart and then together on a real
 * translation. The fixture lets both share one unit: a test opens a file with given content,
 * writes or reads records in order, and compares the bytes or the values. Values have no names in
 * the file, so they must be read in the order in which they were written.
 */
#include <gmock/gmock.h>

#include "setmvx/output/surface_reader.h"
#include "setmvx/output/surface_writer.h"
#include "tests/setmvx/translated_set.h"

namespace mvx::setmvx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SurfaceFile : public testing::Test {
protected:
    static constexpr platform::Unit unit = 40;

    void open(std::string_view content) const {
        directory.write("part.mvx", content);
        // Opens an existing file, so the content is written first, even when it is empty.
        platform::require(unit, platform::open_formatted(unit, directory.path("part.mvx"),
                                                         platform::Opening::existing));
    }
    // The unit has to be closed before the bytes are compared. TearDown then closes it a second
    // time, which must not be an error.
    [[nodiscard]] std::string close() const {
        platform::require(unit, platform::close_unit(unit));
        return directory.read("part.mvx");
    }
    void TearDown() override { platform::require(unit, platform::close_unit(unit)); }

    test::ScratchDirectory directory;
    SurfaceWriter writer{unit};
    SurfaceReader reader{unit};
};

TEST_F(SurfaceFile, HasFixedColumns) {
    open("");
    writer.sdwsep({12, 3, RecordKind::b_spline});
    writer.sdwsepc({12, 3, RecordKind::b_spline, 1.5});
    writer.sdwni3(1, -20, 300);
    writer.sdwnr3(-0.5, 1024, -0.0F);
    writer.sdwnx2(0.1, -2);
    // The two header forms use different columns, and only the second carries the 1.5. Negative
    // zero is written without its sign, and sdwnx2 gives 18 decimals, enough to show that 0.1 is
    // not exact in binary.
    EXPECT_EQ(close(),
              "   12     3   9    0.00 * \r\n"
              "  12   3   9      1.50 * \r\n"
              "     1   -20   300 \r\n"
              " -0.50000000000000E+00  0.10240000000000E+04  0.00000000000000E+00 \r\n"
              "  0.100000000000000006E+00 -0.200000000000000000E+01 \r\n");
}

TEST_F(SurfaceFile, EndsOneLineWithTheLastCommentSet) {
    open("");
    const std::string x28(28, 'x');
    // Trailing blanks are cut and a blank comment leaves no brackets. Only 29 characters fit after
    // the opening bracket, so the 30 of the third comment lose the z and the closing bracket.
    for (const std::string& comment : {std::string("last  "), x28, x28 + "yz", std::string(" ")}) {
        writer.sdwcom("first");
        writer.sdwcom(comment);
        writer.sdwni1(1);
    }
    writer.sdwcom("once");
    // A comment serves one line: 2 takes it and 3 has none.
    writer.sdwni1(2);
    writer.sdwni1(3);
    EXPECT_EQ(close(), "     1 (last)\r\n     1 (" + x28 + ")\r\n     1 (" + x28 +
                           "y\r\n     1 \r\n     2 (once)\r\n     3 \r\n");
}

TEST_F(SurfaceFile, IsReadInFreeFormAroundItsCommentLines) {
    // Numbers may be parted by blanks or commas and run over several lines: 1, 2 and 3 come from
    // two lines. Lines that start with # are passed over, even two in a row, and the text after
    // the 3 is ignored.
    open("# top\n4 1 22 0.0\n#\n#\n1,2\n3 (more)\r\n# between\n.5 -.25E+01\n# end\n");
    EXPECT_EQ(reader.sdrsep(), (RecordHeader{4, 1, RecordKind::boundary}));
    EXPECT_THAT(reader.sdrni3(), ElementsAre(1, 2, 3));
    EXPECT_THAT(reader.sdrnr2(), ElementsAre(0.5, -2.5));
    EXPECT_EQ(reader.sdrsep(), std::nullopt);
}

TEST_F(SurfaceFile, GivesBackATranslationToTheBit) {
    // Fourteen decimals are more than the nine digits that bring a single-precision number back
    // unchanged, so the values are compared exactly, from 1E30 down to -3.3E-20.
    open(test::translate(test::set_file("@21,2#22,3,2,1,0,1,2,0,0.,0.7#5,0.1,-3.3E-20,1.E30,"
                                        "16777215.,1.2345678,0.#24,0.3,2.#23,1,0.,0.,0.7,0.7"),
                         test::for_curves())
             .output);
    EXPECT_EQ(reader.sdrsep(), (RecordHeader{2, 0, RecordKind::b_spline}));
    // Each pole comes with its weight from #24 as the fourth number.
    EXPECT_THAT(reader.sdrnr4(), ElementsAre(0.1F, -3.3E-20F, 1E30F, 0.3F));
    EXPECT_THAT(reader.sdrnr4(), ElementsAre(16777215.F, 1.2345678F, 0, 2));
    EXPECT_THAT(reader.sdrni2(), ElementsAre(1, 1));
    EXPECT_THAT(reader.sdrni2(), ElementsAre(1, 0));
    EXPECT_THAT(reader.sdrnr2(), ElementsAre(0, 0.7F));
    EXPECT_THAT(reader.sdrnr2(), ElementsAre(0, 0));
    // The number of knots stands before them; the 0 read after the four knots is the empty second
    // list.
    EXPECT_EQ(reader.sdrni1(), 4);
    for (const float knot : {0.F, 0.F, 0.7F, 0.7F}) {
        EXPECT_EQ(reader.sdrnr1(), knot);
    }
    EXPECT_EQ(reader.sdrni1(), 0);
    EXPECT_EQ(reader.sdrsep(), std::nullopt);
}

TEST_F(SurfaceFile, ThatCannotBeReadIsFatalAndShowsTheLine) {
    const auto failure = [&](std::string_view content, const auto& read) {
        // Opening and reading both happen inside run_steps, so a fatal error comes back as status
        // 1 with its output.
        const test::Outcome outcome = test::run_steps([&] {
            open(content);
            static_cast<void>(read());
        });
        EXPECT_EQ(outcome.status, 1);
        return outcome.out;
    };
    const std::string bad_header = failure("2 x 1 0.  \n", [&] { return reader.sdrsep(); });
    // The line is shown without its trailing blanks.
    EXPECT_THAT(bad_header, HasSubstr("part.mvx\" line=[2 x 1 0.]"));
    EXPECT_THAT(bad_header, HasSubstr("Erreur de lecture"));
    EXPECT_THAT(failure("1 2.5\n", [&] { return reader.sdrni2(); }),
                HasSubstr("erreur de lecture de 2 entiers"));
    // The file ends after two of the three reals, which is as fatal as a value of the wrong type.
    EXPECT_THAT(failure("1. 2.\n", [&] { return reader.sdrnr3(); }),
                HasSubstr("erreur de lecture de 3 reels"));
}

}  // namespace
}  // namespace mvx::setmvx
