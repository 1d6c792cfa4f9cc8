/// A SET text taken through pass 3, with the results in a form short enough to write by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "setmvx/dialogue/options.h"
#include "tests/support/child.h"

namespace mvx::test {

/// Blocks 0 and 1, with angles in degrees.
inline constexpr std::string_view set_header = "@9900#9900,'A'@9901,1,'model'#9905,0,1.,0,1.,0";

/// A whole file, of which `blocks` are those from number 2 on.
[[nodiscard]] std::string set_file(std::string_view blocks, std::string_view header = set_header);

[[nodiscard]] setmvx::Options for_curves();
[[nodiscard]] setmvx::Options for_surfaces();
[[nodiscard]] setmvx::Options for_solids();

struct Translated {
    Outcome outcome;
    std::string output;
    std::string log;

    /// The output with "|" between its lines, each header as "[n1 n2 kind]", and reals to 6 digits.
    [[nodiscard]] std::string lines() const;
    /// The same, of the headers alone.
    [[nodiscard]] std::string headers() const;
    /// The entries of the log, each as "@type,block reason".
    [[nodiscard]] std::vector<std::string> entries() const;
};

/// Runs pass 3 in this process, onto "part.mvx" and "setmvx.log" in the current directory.
int run_pass3(std::string_view text, const setmvx::Options& options);

/// Runs it in a child, in an installation of its own.
[[nodiscard]] Translated translate(std::string_view text, const setmvx::Options& options);

/// Expects the run over a whole file to stop with this report.
void expect_fatal(std::string_view text, const setmvx::Options& options, std::string_view routine,
                  std::string_view message);

}  // namespace mvx::test
