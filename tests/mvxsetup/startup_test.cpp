#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "mvxsetup/services/texts.h"
#include "mvxsetup/startup.h"
#include "mvxsetup/state.h"
#include "mvxsetup/zdsetup.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "tests/mvxsetup/driver.h"
#include "tests/support/child.h"

namespace mvx::mvxsetup {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Startup : public testing::Test {
protected:
    Startup() { platform::set_environment("HOME", home.path("job")); }

    /// Runs the program, pressing `buttons` in turn. Each press prints the window that it is in.
    static test::Outcome run_pressing(const std::vector<std::string>& options,
                                      const std::vector<std::string>& buttons) {
        return test::run_in_child([&] {
            SetupState state;
            std::vector<std::string> arguments{"mvxsetup"};
            arguments.insert(arguments.end(), options.begin(), options.end());
            test::Driver driver(setup_program(state), arguments);
            for (const std::string& button : buttons) {
                driver.when_waiting([&](kit::Window& window) {
                    const bool is_box = window.advanced_flags.has(kit::AdvancedFlag::dialog);
                    const std::string text = is_box ? ": " + window.first()->text() : "";
                    platform::console_write(window.text() + text + "\n");
                    driver.click(button);
                });
            }
            return application_main(kit::application(), state);
        });
    }

    test::Installation home;
};

TEST_F(Startup, OnlyAFirstRunAsksToSaveWithoutAChange) {
    const test::Outcome first = run_pressing({"-z", "/no/where", "-install", "-z"}, {"Exit", "No"});
    EXPECT_EQ(first.status, 0);
    EXPECT_THAT(first.out,
                StartsWith("Running Setup for the first time...\nMOLVEX Setup\nWarning"));

    const test::Outcome later = run_pressing({"-Install", "-z", "-install"}, {"Exit"});
    EXPECT_EQ(later.status, 0);
    EXPECT_EQ(later.out, "MOLVEX Setup\n");
}

TEST_F(Startup, TheLogIsInHomeOrElseWhereTheProgramStarted) {
    run_pressing({}, {"Exit"});
    EXPECT_TRUE(home.exists("job/setup.log"));
    platform::set_environment("HOME", "");
    run_pressing({"-z", home.path("data")}, {"Exit"});
    EXPECT_TRUE(home.exists("work/setup.log"));
}

TEST_F(Startup, ARelativeHomeIsSavedAsTheDirectoryThatItNamed) {
    for (const auto& [start, relative] : {std::pair{"data", ".."}, {"data/..", "."}}) {
        home.write("client/instsite/environ.cfg", "");
        platform::set_environment("MVXHOME", relative);
        const test::Outcome outcome =
            run_pressing({"-z", home.path(start)}, {"Preferences", "Inches", "Exit", "Yes"});
        EXPECT_EQ(outcome.status, 0) << relative;
        EXPECT_THAT(home.read("client/instsite/environ.cfg"),
                    HasSubstr("MVXDATAIN=" + home.normalised("data")));
    }
}

TEST_F(Startup, MissingProgramFilesAreCritical) {
    home.remove("txt/zdsetup.dat");
    test::Outcome outcome = run_pressing({}, {"OK"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out,
              "Critical Error: Program file not found: " + home.normalised("txt/zdsetup.dat\n"));

    home.remove("txt/setupstr.ang");
    outcome = run_pressing({}, {"Ok"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "Critical Error: Program file not found: setupstr.ang\n");
}

TEST_F(Startup, AFaultyDataFileIsNamedWithItsLine) {
    home.write("txt/zdsetup.dat", "window WIN_SETUP {\n    knob\n}\n");
    const test::Outcome outcome = run_pressing({}, {});
    const std::string path = home.normalised("txt/zdsetup.dat");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "Warning - error finding file '" + path +
                               "'\nError loading: WIN_SETUP from: " + path + "\n");
    EXPECT_THAT(outcome.err, EndsWith("zdsetup.dat: line 2: unknown kind 'knob'\n"));
}

TEST_F(Startup, ADataFileWithoutAnObjectThatIsNeededIsRefused) {
    const std::string sound = home.read("txt/zdsetup.dat");
    for (const char* const needed :
         {"number=10 ", "number=17 ", "number=46 ", "number=75 ", "number=109 ", "kind=3502 "}) {
        home.write("txt/zdsetup.dat", replace_all(sound, needed, ""));
        const test::Outcome outcome = run_pressing({}, {});
        EXPECT_EQ(outcome.status, 1) << needed;
        EXPECT_THAT(outcome.out, StartsWith("Error loading: WIN_")) << needed;
    }
}

TEST_F(Startup, WithoutADisplayItSaysSoAndFails) {
    platform::set_environment("QT_QPA_PLATFORM", "");
    platform::set_environment("WAYLAND_DISPLAY", "");
    for (const char* const display : {"", ":4711"}) {
        platform::set_environment("DISPLAY", display);
        const test::Outcome outcome = test::run_program("mvxsetup");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, HasSubstr("mvxsetup: cannot open a display"));
    }
}

}  // namespace
}  // namespace mvx::mvxsetup
