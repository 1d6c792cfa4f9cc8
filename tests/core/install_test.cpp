/*
 * Installs the data component into an empty directory and checks, with MVXHOME set to it, that
 * names resolve there and that a second installation keeps what the site has changed.
 */
#include <gmock/gmock.h>

#include "core/environ.h"
#include "core/forfile.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "tests/support/child.h"

namespace mvx::core {
namespace {

TEST(Install, WorksWithMvxhomeAloneAndKeepsTheSitesFiles) {
    const test::Installation surroundings;
    const test::ScratchDirectory prefix;
    const auto install = [&] {
        return test::run_program(MVX_CMAKE, {"--install", MVX_BUILD_DIRECTORY, "--component",
                                             "data", "--prefix", prefix.path()})
            .status;
    };
    const auto resolve = [](std::string_view name) {
        // A child process looks the name up, so what it loads and sets is gone before the next
        // lookup.
        return test::run_in_child([&] {
            const PathResult result = resolved_file(name, 200);
            platform::console_write(result.path);
            return code(result.status);
        });
    };
    platform::set_environment("MVXHOME", prefix.path());
    platform::set_environment("MVXTMPDIR", "");

    ASSERT_EQ(install(), 0);
    EXPECT_EQ(resolve("$TMP").out, prefix.normalised("tmp/00000001"));
    for (const char* name :
         {"$TMP", "$MVXHOME/$MVXBIN", "?CFG/.", "?PP/.", "?TXT/textg.$MVXLANG"}) {
        EXPECT_EQ(resolve(name).status, 0) << name;
    }

    // Gives the site's file a value of its own before installing again; fra would be lost if the
    // file were overwritten.
    prefix.write("client/instsite/environ.cfg", "[var]\nMVXLANG = fra\n");
    ASSERT_EQ(install(), 0);
    EXPECT_EQ(resolve("$MVXLANG").out, "fra");
    EXPECT_EQ(prefix.read("client/mvxconf/workzone.num"), "00000001\n");
}

}  // namespace
}  // namespace mvx::core
