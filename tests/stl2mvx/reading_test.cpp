/*
 * Feeds the converter sound, odd and damaged STL input and checks what it reads, reports and
 * leaves on the disk. Sound variants are compared by their whole output with that of a plain
 * encoding of the same model. Damaged ones must name the line or record at fault, leave the facets
 * read before it as a partial output, and replace no earlier file. Most cases run with tolerance
 * `direct` as well as `reducing`, as the two ways of converting must agree on what they accept.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/stl2mvx/models.h"

namespace mvx::stl2mvx {
namespace {

using Reading = Converter;

// The pitch of 1.5 puts the text "1.5" into the coordinates, which the cases below search for and
// rewrite.
const Model square = sheet({"#"}, 1.5F);
const Model first_half{square[0]};
// The NUL characters need the constructor with a count, as a literal would end at the first of
// them.
const std::string zeros(4096, '\0');
const std::string huge_gap(1'500'000, ' ');

// The search goes on behind the inserted text. Otherwise "\n" replaced by "\r\n" would be found
// again in its own replacement, without end. `old` must not be empty.
std::string replaced(std::string text, std::string_view old, std::string_view fresh) {
    for (auto at = text.find(old); at != std::string::npos;
         at = text.find(old, at + fresh.size())) {
        text.replace(at, old.size(), fresh);
    }
    return text;
}

std::string capitals(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), platform::to_upper);
    return text;
}

Model with_first_normal(const Point& normal) {
    Model model = square;
    model[0].normal = normal;
    return model;
}

TEST_F(Reading, EveryLayoutOfAnAsciiFileGivesAllItsFacets) {
    const std::string plain = ascii_stl(square);
    for (const float tolerance : {direct, reducing}) {
        const Settings ascii = settings_for(Format::ascii, tolerance);
        const Settings binary = settings_for(Format::binary, tolerance);
        // The binary encoding has no layout to vary, so it serves as the reference for the ASCII
        // texts.
        const std::string expected = converted(binary_stl(square), binary);
        // Beyond case, line ends and spacing, the list covers a number of more than 80 digits that
        // is still 1.5, text and a Ctrl-Z after the last solid, padding with NULs, three solids in
        // one file of which one is empty, and facets with no "solid" line. The gap of 1.5 million
        // blanks is there for readers that hold a line or a token in a buffer.
        for (const std::string& text : {
                 plain,
                 capitals(plain),
                 replaced(plain, "\n", "\r\n"),
                 "\n" + replaced(plain, "\n", "\n \t\n"),
                 replaced(plain, " ", std::string(70, ' ')),
                 replaced(plain, " ", " \t\v\f\r"),
                 replaced(plain, "normal 0", "normal 0" + huge_gap),
                 replaced(plain, "1.5", "+.15" + std::string(80, '0') + "E+01"),
                 replaced(plain, "endsolid", "end solid") + "from our exporter\n\x1a",
                 plain + zeros,
                 plain + std::string(huge_gap.size(), '\0'),
                 ascii_stl(first_half) + ascii_stl({}) + ascii_stl({square[1]}),
                 ascii_facets(square),
             }) {
            EXPECT_EQ(converted(text, ascii), expected) << text.substr(0, 400);
        }
        EXPECT_EQ(converted(ascii_facets(first_half), ascii),
                  converted(binary_stl(first_half), binary));
    }
}

TEST_F(Reading, TheByteOrderFollowsTheFirstNormalThenTheCount) {
    const Point unit{0.6F, 0, 0.8F};
    const Point zero;
    // A first normal of unit length settles the order, and `invert` then turns it round. Zero or a
    // length of 5 settles nothing and leaves it to the count, where `invert` has no effect. The
    // third case has a count of 0, which is the same in both orders, so the wrongly read file
    // still converts without a report, as `converted` demands.
    const struct {
        Point normal;
        BinaryLayout layout;
        bool invert;
        bool read_rightly;
    } cases[] = {
        {unit, {.count = 1}, false, true},
        {unit, {.big_endian = true}, false, true},
        {unit, {.count = 0}, true, false},
        {zero, {}, false, true},
        {{0, 0, 5}, {}, false, true},
        {zero, {}, true, true},
        {zero, {.big_endian = true}, false, true},
        {zero, {.big_endian = true, .count = 1}, false, true},
        {zero, {.count = 0}, false, true},
        {zero, {.count = 1}, false, true},
        {zero, {.count = 1}, true, true},
    };
    for (const auto& c : cases) {
        const Model model = with_first_normal(c.normal);
        Settings settings = settings_for(Format::binary, direct);
        settings.invert = c.invert;
        // Compared with the ASCII text of the same model. Read in the wrong order, 1.5 becomes a
        // tiny number that prints as 0.00, so the outputs differ.
        EXPECT_EQ(converted(binary_stl(model, c.layout), settings) ==
                      converted(ascii_stl(model), settings_for(Format::ascii, direct)),
                  c.read_rightly)
            << "case " << &c - cases;
    }

    // A first record of zeros reads the same in both orders: the count decides.
    Model at_origin = square;
    // There are now three facets, and the count of 3 is plausible in one order alone.
    at_origin.insert(at_origin.begin(), Facet{});
    for (const bool big_endian : {false, true}) {
        EXPECT_EQ(converted(binary_stl(at_origin, {.big_endian = big_endian}),
                            settings_for(Format::binary, direct)),
                  converted(ascii_stl(at_origin), settings_for(Format::ascii, direct)))
            << big_endian;
    }
}

TEST_F(Reading, ABinaryFileIsCutOffWhereItHoldsFewerRecordsThanItsCountPromises) {
    const Settings settings = settings_for(Format::binary, direct);
    const std::string whole = binary_stl(square);
    // The whole is 80 + 4 + 2 * 50 = 184 bytes, so the first record is complete at 134.
    const std::size_t one_record = whole.size() - 50;
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        // The two bytes at the end of the last record may be missing: 182 bytes are enough.
        const bool sound = size >= whole.size() - 2;
        EXPECT_EQ(convert(whole.substr(0, size), settings).status, sound ? 0 : 1) << size;
        // Between 134 and 181 bytes the run fails but leaves the first facet as its partial
        // output.
        EXPECT_EQ(home_.exists("work/out.mvx"), size >= one_record) << size;
        home_.remove("work/out.mvx");
    }
    const std::string expected = converted(whole, settings);
    EXPECT_EQ(converted(whole + "trailer", settings), expected);
    EXPECT_EQ(converted(binary_stl(square, {.big_endian = true}) + "trailer", settings), expected);

    // Ten whole records; the count is read in the byte order of the records.
    const Model ten = sheet({"#####"});
    // The third count is stored as the bytes 0a 00 00 00. Read in the wrong order it would be 10
    // and match the file; read like the records it promises far more, and the eleventh is missing.
    for (const BinaryLayout layout : {BinaryLayout{.count = 12},
                                      {.big_endian = true, .count = 12},
                                      {.big_endian = true, .count = 0x0a000000}}) {
        expect_failure(convert(binary_stl(ten, layout), settings),
                       "Facet cut off at record 11 of file in.stl\n", {"in.stl", "out.mvx"});
        home_.remove("work/out.mvx");
    }
    // A count that is too small does not end the reading: all ten records are converted.
    EXPECT_EQ(converted(binary_stl(ten, {.count = 9}), settings),
              converted(binary_stl(ten), settings));
}

TEST_F(Reading, DamageEndsTheRunAndItsPartialOutputReplacesNothing) {
    const std::string sound = "solid\n" + ascii_facets(first_half);
    const std::string second = ascii_facets({square[1]});
    // Seven facets of one line each fill as many lines as one proper facet and must not pass for
    // it.
    const std::string a_facet_to_a_line =
        replaced(std::string(7, '#'), "#", replaced(second, "\n", " ") + '\n');
    const Model infinite{square[0], facet_of({0, 0, 0}, {1, 0, 0}, {0, HUGE_VALF, 0}), square[1]};
    const struct {
        Format format;
        std::string stl;
        std::string reason;
    } cases[] = {
        {Format::ascii, sound + "rubbish\n" + second, "Malformed facet at line 9 of file in.stl\n"},
        {Format::ascii, sound + replaced(second, "1.5 1.5", "1,5"), "Malformed facet at line 12 "},
        {Format::ascii, sound + replaced(second, "x 0", "x \0270"), "Malformed facet at line 11 "},
        {Format::ascii, sound + replaced(second, "5 1.5", "5\0011.5"),
         "Malformed facet at line 12 "},
        {Format::ascii, sound + replaced(second, "l 0", "l" + huge_gap + "\0370"),
         "Malformed facet at line 9 "},
        {Format::ascii, sound + "endsolid\n" + second.substr(1), "Malformed facet at line 12 "},
        {Format::ascii, sound + replaced(second, "endfacet", ""), "Facet cut off at line 15 "},
        {Format::ascii, sound + a_facet_to_a_line, "Malformed facet at line 10 "},
        {Format::ascii, sound + replaced(second, "loop", zeros), "Malformed facet at line 10 "},
        {Format::ascii, ascii_stl(infinite), "Vertex not finite at line 13 "},
        {Format::binary, binary_stl(infinite), "Vertex not finite at record 2 "},
        {Format::binary, binary_stl(square).substr(0, 150), "Facet cut off at record 2 "},
    };
    for (const float tolerance : {direct, reducing}) {
        // The sound part alone is the measure: a failed run must leave exactly this, whichever
        // format it was reading.
        const std::string partial = converted(sound, settings_for(Format::ascii, tolerance));
        for (const auto& c : cases) {
            const Settings settings = settings_for(c.format, tolerance);
            expect_failure(convert(c.stl, settings), c.reason, {"in.stl", "out.mvx"});
            EXPECT_EQ(output(), partial);
            // Now that an earlier result exists, the same damage must leave it alone and not put
            // the partial output in its place.
            home_.write("work/out.mvx", "earlier");
            expect_failure(convert(c.stl, settings), c.reason, {"in.stl", "out.mvx"});
            EXPECT_EQ(output(), "earlier");
            home_.remove("work/out.mvx");
        }
    }
}

TEST_F(Reading, AnInputWithoutAFacetWritesNothing) {
    for (const float tolerance : {direct, reducing}) {
        const Settings ascii = settings_for(Format::ascii, tolerance);
        const Settings binary = settings_for(Format::binary, tolerance);
        expect_failure(convert("", ascii), "Empty file in.stl\n", {"in.stl"});
        expect_failure(convert(ascii_stl({}), ascii), "No triangle in file in.stl\n", {"in.stl"});
        expect_failure(convert(binary_stl({}), binary), "No triangle in file in.stl\n", {"in.stl"});
        expect_failure(convert(binary_stl(square), ascii), "Malformed facet at line 2", {"in.stl"});
        expect_failure(convert(ascii_stl(square), binary), "The file in.stl is an Ascii",
                       {"in.stl"});
    }
}

TEST_F(Reading, AVertexThatOverflowsInMillimetresIsDamage) {
    // 3e38 still fits a float, whose largest value is about 3.4e38, but 25.4 times that does not.
    // The test for finite values therefore has to come after the scaling.
    const Model huge{facet_of({0, 0, 0}, {1, 0, 0}, {0, 3e38F, 0})};
    for (const Format format : {Format::ascii, Format::binary}) {
        Settings settings = settings_for(format, direct);
        settings.unit = Unit::inch;
        expect_failure(
            convert(format == Format::ascii ? ascii_stl(huge) : binary_stl(huge), settings),
            "Vertex not finite", {"in.stl"});
    }
}

TEST_F(Reading, AnInputThatIsNotARegularFileIsRefusedAtOnce) {
    // Opening a FIFO for reading blocks until a writer comes, and here none does. The kind of file
    // must be found out without waiting for one.
    ASSERT_EQ(mkfifo(home_.path("work/pipe.stl").c_str(), S_IRUSR | S_IWUSR), 0);
    const std::string stl = binary_stl(square);
    for (const float tolerance : {direct, reducing}) {
        for (const Format format : {Format::ascii, Format::binary}) {
            Settings settings = settings_for(format, tolerance);
            settings.input_name = "pipe.stl";
            const auto run = [&] {
                alarm(10);  // a run that waits for a writer fails the test
                return convert_with(settings);
            };
            expect_failure(test::run_in_child(run), "The file pipe.stl is not a regular file\n",
                           {"pipe.stl"});
            const test::Outcome outcome = test::run_in_child([&] {
                std::array<int, 2> ends{};
                // The complete file is small enough to lie in the pipe without a reader, and the
                // closed end means it could be read to its end. The refusal is thus due to the
                // kind of file alone. Status 2 keeps a failed setup apart from the expected 1.
                if (pipe(ends.data()) != 0 ||
                    write(ends[1], stl.data(), stl.size()) != std::ssize(stl)) {
                    return 2;
                }
                close(ends[1]);
                settings.input_name = platform::concat("/dev/fd/", ends[0]);
                return run();
            });
            expect_failure(outcome, "The file /dev/fd/", {"pipe.stl"});
            EXPECT_THAT(outcome.out, testing::HasSubstr(" is not a regular file\n"));
        }
    }
}

TEST_F(Reading, InchesBecomeMillimetresRoundedOnceButInTheAsciiPreparation) {
    // 0.325 held in single precision is 8.2550001 mm when its product with 25.4 is rounded once,
    // and 8.2549992 mm when the factor is rounded to single precision first.
    const Model model{facet_of({0.325F, 0, 0}, {1, 0, 0}, {0.325F, 1, 0})};
    // The two products lie on either side of 8.255, so two decimals show the difference as 8.26 or
    // 8.25.
    const struct {
        Format format;
        float tolerance;
        std::string_view millimetres;
    } cases[] = {
        {Format::binary, direct, "8.26"},
        {Format::binary, reducing, "8.26"},
        {Format::ascii, direct, "8.26"},
        {Format::ascii, reducing, "8.25"},
    };
    for (const auto& c : cases) {
        Settings settings = settings_for(c.format, c.tolerance);
        settings.unit = Unit::inch;
        const std::string stl = c.format == Format::ascii ? ascii_stl(model) : binary_stl(model);
        EXPECT_THAT(converted(stl, settings),
                    testing::HasSubstr(
                        platform::concat("      ", c.millimetres, "       0.00       0.00\r\n")))
            << "case " << &c - cases;
    }
}

TEST_F(Reading, ANormalThatIsNotFiniteIsWrittenAsZeros) {
    const Settings settings = settings_for(Format::ascii, direct);
    // One bad component empties the whole normal: the sound 1 beside the NAN goes as well. Unlike
    // a vertex that is not finite, this does not end the run.
    EXPECT_EQ(converted(ascii_stl(with_first_normal({1, NAN, 0})), settings),
              converted(ascii_stl(with_first_normal({0, 0, 0})), settings));
}

}  // namespace
}  // namespace mvx::stl2mvx
