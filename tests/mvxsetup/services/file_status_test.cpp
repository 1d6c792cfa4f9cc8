/*
 * Checks the table that turns the host's `errno` values into file status codes. Several errors may
 * share one code: ENFILE, EMFILE, EFBIG and ENOSPC all give 3.
 */
#include <cerrno>
#include <utility>

#include <gtest/gtest.h>

#include "mvxsetup/services/file_status.h"

namespace mvx::mvxsetup {
namespace {

TEST(FileStatus, FollowsTheNamesOfTheHostsErrorNumbers) {
    // The first entry spells out `std::pair` so that the element type of the list can be deduced;
    // the others can then be plain braces.
    for (const auto& [error, code] : {std::pair{EPERM, 4},
                                      {ENOENT, 5},
                                      {EACCES, 18},
                                      {EEXIST, 5},
                                      {ENODEV, 17},
                                      {ENOTDIR, 12},
                                      {EISDIR, 12},
                                      {ENFILE, 3},
                                      {EMFILE, 3},
                                      {EFBIG, 3},
                                      {ENOSPC, 3},
                                      {ENAMETOOLONG, 5},
                                      {ENOSYS, 23},
                                      {EIO, 23}}) {
        EXPECT_EQ(static_cast<int>(file_status_from_errno(error)), code) << error;
    }
}

}  // namespace
}  // namespace mvx::mvxsetup
