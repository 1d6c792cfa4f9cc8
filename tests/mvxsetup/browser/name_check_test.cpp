/*
 * Runs six names through the name check in all six modes and compares each error with a table. The
 * names are relative to the work directory, where "file" and "a b" are created first.
 */
#include <array>

#include <gtest/gtest.h>

#include "mvxsetup/browser/name_check.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {
namespace {

TEST(NameCheck, HoldsEachKindOfNameAgainstEachMode) {
    const test::Installation home;
    home.write("work/file", "");
    home.make_directory("work/a b");
    const std::array names{"missing", "file\\", "c:\\", "/dev/null", "new name", "a b"};
    // A row for each mode and a column for each name, in the order of the array above. Mode 4 with
    // "file\" reads errors[3][1], "IS_FILE", and so expects "ERROR_DIRECTORY_IS_FILE"; an empty
    // cell means that the name is accepted.
    const std::array<std::array<std::string, names.size()>, 6> errors{{
        {"NOT_FOUND", "", "IS_DIRECTORY", "NOT_FOUND", "NOT_FOUND", "IS_DIRECTORY"},
        {"", "AREADY_EXISTS", "IS_DIRECTORY", "AREADY_EXISTS", "INVALID", "IS_DIRECTORY"},
        {"", "", "IS_DIRECTORY", "INVALID", "INVALID", "IS_DIRECTORY"},
        {"NOT_FOUND", "IS_FILE", "", "IS_NOT_DIRECTORY", "NOT_FOUND", ""},
        {"", "IS_FILE", "AREADY_EXISTS", "INVALID", "INVALID", "AREADY_EXISTS"},
        {"", "IS_FILE", "", "INVALID", "INVALID", "INVALID"},
    }};
    for (int mode = 1; mode <= 6; ++mode) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            const std::string& error = errors[mode - 1][n];
            EXPECT_EQ(name_error(static_cast<ServiceMode>(mode), name_kind(names[n]), names[n])
                          .value_or(""),
                      error.empty() ? "" : (mode <= 3 ? "ERROR_FILE_" : "ERROR_DIRECTORY_") + error)
                << "mode " << mode << ", " << names[n];
        }
    }
}

}  // namespace
}  // namespace mvx::mvxsetup
