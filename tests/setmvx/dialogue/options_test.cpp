/*
 * Checks how the option file is read and reported. read_option_file writes the given contents into
 * a scratch installation, runs lircnv on it and puts the settings on standard error, which keeps
 * them apart from the report that lircnv prints on standard output.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/console.h"
#include "setmvx/dialogue/options.h"
#include "tests/support/child.h"

namespace mvx::setmvx {
namespace {

/// What reading the option file prints, with the mode and the weight types on standard error.
test::Outcome read_option_file(const std::string& contents) {
    const test::Installation home;
    home.write("cfg/setcv60.dat", contents);
    return test::run_steps([] {
        const Conversion conversion = lircnv();
        std::string settings = std::to_string(conversion.reinversion) + ':';
        // The range goes past both ends on purpose, so that a 0 or a 200 taken from the file as a
        // weight type would show up.
        for (int type = -1; type <= 200; ++type) {
            settings += conversion.divides_by_weights(type) ? ' ' + std::to_string(type) : "";
        }
        platform::console_write_error(settings);
    });
}

TEST(OptionFile, GivesTheModeAndTheWeightTypes) {
    // Reading the types stops at a word, so the 21 after x is lost, and the eleventh number, 11,
    // is left out. An unreadable mode, or an empty line after the types, gives mode 0 and no
    // types.
    const std::pair<std::string, std::string> cases[] = {
        {"3\r\n22 41 200 x 21\r\n", "3: 22 41"},
        {"0\n1 2 3 4 5 6 7 8 0 100 11\n", "0: 1 2 3 4 5 6 7 8 100"},
        {"         2 is all that counts\n", "2:"},
        {"x\n21\n", "0:"},
        {"3\n21\n\n", "0:"},
        {"", "0:"},
    };
    for (const auto& [contents, settings] : cases) {
        EXPECT_EQ(read_option_file(contents).err, settings) << contents;
    }
}

TEST(OptionFile, IsReportedWhenItReinvertsSurfaces) {
    EXPECT_EQ(read_option_file("0\n21\n").out, "");
    EXPECT_THAT(
        read_option_file("3\n").out,
        testing::MatchesRegex(" \n [*]{3} [?]CFG/setcv60.dat = +3\n +- u,v re-inverses sur  "
                              "@40 - Surface Composite    @41 - Surface NURBS\n"));
    // Mode 3 names both surface types, mode 2 only type 41.
    EXPECT_THAT(read_option_file("2\n").out, testing::EndsWith("sur  @41 - Surface NURBS\n"));
}

}  // namespace
}  // namespace mvx::setmvx
