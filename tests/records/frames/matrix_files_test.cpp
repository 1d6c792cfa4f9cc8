/*
 * Tests how names of files are built from a kind and a pattern, and how pairs of matrices and
 * views are written as text and read back. Each test sets up its own installation, whose data,
 * zone, cfg and work directories receive the files.
 */
#include <gtest/gtest.h>

#include "core/environ.h"
#include "records/frames/file_kinds.h"
#include "records/frames/matrix_files.h"
#include "tests/support/child.h"

namespace mvx::records {
namespace {

constexpr MatrixPair identities = {matrix_identity(), matrix_identity()};

TEST(FileKinds, BuildNamesFromTheDefaultOrTheSitesPattern) {
    const test::Installation home;
    std::string name;
    EXPECT_EQ(file_kind_name(name, FileKind::axis_system, "part1"), Status::ok);
    EXPECT_EQ(name, home.normalised("data/part1.ref"));
    // This kind has one fixed file, so the name passed in has no effect.
    EXPECT_EQ(file_kind_name(name, FileKind::molvex_axis_system, "unused"), Status::ok);
    EXPECT_EQ(name, home.normalised("zone/transfo.dat"));
    EXPECT_EQ(file_kind_name(name, FileKind{7}, "a/b"), Status::ok);
    EXPECT_EQ(name, "a\\b");
    // Both limits are too small, but they leave different names behind: with 14 the old one stays,
    // with 15 the bare "t1" comes back.
    EXPECT_EQ(file_kind_name(name, FileKind::toolpath, "t1", 14), Status::text_too_long);
    EXPECT_EQ(name, "a\\b");
    EXPECT_EQ(file_kind_name(name, FileKind::toolpath, "t1", 15), Status::text_too_long);
    EXPECT_EQ(name, "t1");
    EXPECT_EQ(file_kind_extension(FileKind::tool_view), "mul");

    // The star stands for the name passed in. Until this file is loaded, the default pattern
    // applies.
    home.write("cfg/names.par", "[Molvex files names]\nTOOLPATH = $MVXZONE/paths/*.tp\n");
    ASSERT_EQ(core::load_parameter_files("names.par", "?CFG"), core::Status::ok);
    EXPECT_EQ(file_kind_name(name, FileKind::toolpath, "t1"), Status::ok);
    EXPECT_EQ(name, home.normalised("zone/paths/t1.tp"));
}

TEST(MatrixFiles, HoldAColumnOnEachLine) {
    const test::Installation home;
    MatrixPair axes = identities;
    ASSERT_EQ(axis_write("part", axes), Status::ok);
    // A pair of two identities is marked by a 0 on the first line; otherwise that line is 1.
    EXPECT_TRUE(home.read("data/part.ref").starts_with("  0\r\n"));

    axes.direct[12] = 2.5;
    ASSERT_EQ(axis_write("part", axes), Status::ok);
    const std::string lower_lines =
        "  0.000000  1.000000  0.000000  0.000000\r\n"
        "  0.000000  0.000000  1.000000  0.000000\r\n"
        "  0.000000  0.000000  0.000000  1.000000\r\n";
    EXPECT_EQ(home.read("data/part.ref"),
              "  1\r\n  1.000000  0.000000  0.000000  2.500000\r\n" + lower_lines +
                  "  1.000000  0.000000  0.000000  0.000000\r\n" + lower_lines);
    MatrixPair read;
    EXPECT_EQ(axis_read("part", read), Status::ok);
    EXPECT_EQ(read.direct, axes.direct);
    EXPECT_EQ(read.inverse, axes.inverse);
}

TEST(MatrixFiles, NeedAllThreePairsOfAView) {
    const test::Installation home;
    const View view = {identities, {{{1, 2}, {3, 4}, {5, 6}}}};
    View read;
    EXPECT_EQ(view_file_read("view", read), Status::cannot_open);
    ASSERT_EQ(view_file_write("view", view), Status::ok);
    EXPECT_EQ(view_file_read("view", read), Status::ok);
    EXPECT_EQ(read.pairs, view.pairs);

    const std::string text = home.read("work/view");
    // "6.0" begins the last number of the last pair, so the cut takes away that number alone.
    home.write("work/view", text.substr(0, text.rfind("6.0")));
    EXPECT_EQ(view_file_read("view", read), Status::read_error);
    // All numbers are there again, but a control byte in front of the last one must make it
    // unreadable.
    home.write("work/view", std::string(text).insert(text.rfind("6.0"), "\x01"));
    EXPECT_EQ(view_file_read("view", read), Status::read_error);
}

TEST(MatrixFiles, ReportEveryFailedWrite) {
    const test::Installation home;
    // A missing directory is reported as a write error, not as a file that cannot be opened.
    EXPECT_EQ(axis_file_write("missing/axes", identities), Status::write_error);
    const int writes = test::fail_each_write({
        .prepare = [] {},
        .body = [] { return -code(axis_file_write("axes", identities)); },
        .check = [](const test::Outcome& outcome) { EXPECT_EQ(outcome.status, 26); },
    });
    EXPECT_GE(writes, 2);
}

}  // namespace
}  // namespace mvx::records
