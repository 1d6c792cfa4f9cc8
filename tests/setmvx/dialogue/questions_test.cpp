/*
 * Checks that nomext reduces a path to its bare file name with a new extension.
 */
#include <utility>

#include <gtest/gtest.h>

#include "setmvx/dialogue/questions.h"

namespace mvx::setmvx {
namespace {

TEST(FileNames, LoseTheirDirectoryAndTheirLastExtension) {
    // Only the last dot of the name itself counts: v1.2.set keeps v1.2, and the dot in dir.v2 is
    // not taken for an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"part.set*  ", "part.sif"},
        {"part", "part.sif"},
        {"c:\\a/b\\v1.2.set", "v1.2.sif"},
        {"disk:[user]part.set", "part.sif"},
        {"../a/part.set", "part.sif"},
        {"part[1].set", "part[1].sif"},
        {"./part", "part.sif"},
        {"dir.v2/part", "part.sif"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(nomext(name, ".sif"), expected);
    }
}

}  // namespace
}  // namespace mvx::setmvx
