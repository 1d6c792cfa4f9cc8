#include <gmock/gmock.h>

#include "core/environ.h"
#include "mvxsetup/services/setpar.h"
#include "platform/environment.h"
#include "tests/support/reports.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {
namespace {

using core::Status;
using platform::get_environment;
using ::testing::Contains;

class EnvironmentWriter : public ::testing::Test {
protected:
    EnvironmentWriter() { core::load_environment(); }

    test::Installation home;
    test::CapturedReports reports;
};

TEST_F(EnvironmentWriter, ChangesOnlyTheProcessVariablesThatExist) {
    EXPECT_EQ(Wputenv("MVXLANG", "+_uk"), Status::ok);
    EXPECT_EQ(core::get_variable("MVXLANG"), "ang_uk");
    EXPECT_FALSE(get_environment("MVXLANG"));

    EXPECT_EQ(Wputenv("TMP", "$MVXHOME/other"), Status::ok);
    EXPECT_EQ(get_environment("MVXTMPDIR"), home.normalised("other"));

    EXPECT_EQ(Wputenv("TMP", "$(OPEN"), Status::ok);
    EXPECT_EQ(get_environment("MVXTMPDIR"), "$(OPEN");
    EXPECT_THAT(reports.errors, Contains("Wputenv : error changing the value of MVXTMPDIR"));
}

TEST_F(EnvironmentWriter, ExtendsADirectoryListAndExportsIt) {
    platform::set_environment("PPPATH", "stale");
    EXPECT_EQ(Wputpath("PP", "+;extra"), Status::ok);
    EXPECT_EQ(get_environment("PPPATH"), home.normalised("pp") + ";extra");

    EXPECT_EQ(Wputpath("PP", "$(OPEN"), Status::ok);
    EXPECT_FALSE(get_environment("PPPATH"));
    EXPECT_THAT(reports.errors, Contains("Wputpath : error changing the value of PPPATH"));
}

TEST_F(EnvironmentWriter, NeedsAStore) {
    core::free_environment_store();
    EXPECT_EQ(Wputenv("A", "1"), Status::failed);
    EXPECT_EQ(Wputpath("A", "1"), Status::failed);
    EXPECT_EQ(set_section_parameter("tool", "A", "1"), Status::failed);
}

TEST_F(EnvironmentWriter, SavesWhatTheProgramSetAndSurvivesAFailure) {
    core::parameter_store() = core::new_message_store();
    EXPECT_EQ(Wputenv("A", "1"), Status::ok);
    EXPECT_EQ(set_section_parameter("tool", "B", "2"), Status::ok);
    EXPECT_EQ(save_environment("$MVXHOME/a.cfg"), Status::ok);
    EXPECT_EQ(save_parameters("$MVXHOME/b.cfg"), Status::ok);
    EXPECT_EQ(home.read("a.cfg"), "[var]\nA=1\n");
    EXPECT_EQ(home.read("b.cfg"), "[tool]\nB=2\n");

    EXPECT_EQ(save_environment("$MVXNOWHERE/a.cfg"), Status::undefined);
    EXPECT_EQ(save_environment("missing/a.cfg"), Status::failed);
    EXPECT_THAT(reports.fatals, ::testing::IsEmpty());
}

}  // namespace
}  // namespace mvx::mvxsetup
