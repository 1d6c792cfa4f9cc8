/// Small models, their STL encodings, and a scratch installation to convert them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "stl2mvx/facet.h"
#include "stl2mvx/settings.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace mvx::stl2mvx {

using Model = std::vector<Facet>;

/// A facet whose normal points up, whatever its vertices.
[[nodiscard]] Facet facet_of(const Point& a, const Point& b, const Point& c);

/// Square cells in the plane z = 0, two triangles for each '#'. Each text is one row along x.
[[nodiscard]] Model sheet(const std::vector<std::string>& rows, float pitch = 1);

[[nodiscard]] std::string ascii_facets(const Model& model);
[[nodiscard]] std::string ascii_stl(const Model& model);

struct BinaryLayout {
    bool big_endian = false;
    std::optional<std::uint32_t> count;  ///< in place of the true one
};
[[nodiscard]] std::string binary_stl(const Model& model, const BinaryLayout& layout = {});

inline constexpr float direct = 0;
inline constexpr float reducing = 0.02F;

/// Converts work/in.stl into work/out.mvx.
class Converter : public testing::Test {
protected:
    [[nodiscard]] static Settings settings_for(Format format, float tolerance);
    /// The run after its dialogue, for a child process.
    [[nodiscard]] static int convert_with(const Settings& settings);

    test::Outcome convert(std::string_view stl, const Settings& settings);
    /// The output of a conversion that must succeed. It is not left on the disk.
    std::string converted(std::string_view stl, const Settings& settings);
    [[nodiscard]] std::string output() const { return home_.read("work/out.mvx"); }

    /// The run failed for `reason`, and left no subfile and only `files` in the work directory.
    void expect_failure(const test::Outcome& outcome, const std::string& reason,
                        const std::vector<std::string>& files) const;

    test::Installation home_;
};

}  // namespace mvx::stl2mvx
