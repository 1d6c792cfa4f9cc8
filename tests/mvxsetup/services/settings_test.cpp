#include <gmock/gmock.h>

#include "core/environ.h"
#include "mvxsetup/services/settings.h"
#include "platform/environment.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {
namespace {

using core::Status;
using platform::set_environment;

constexpr std::string_view site_file = "client/instsite/environ.cfg";

/// The record as the next start of the program finds it.
template <typename Record>
Record loaded() {
    core::free_environment_store();
    Record record;
    record.load();
    return record;
}

class Settings : public ::testing::Test {
protected:
    /// A base file that sets no variable.
    void use_bare_base(std::string_view env_list = "$MVXHOME/client/instsite") {
        home.write("config/environ.cfg",
                   "[var]\n[path]\nPP = E:/pp1;D:/pp2\nENV = " + std::string(env_list));
    }

    test::Installation home;
};

TEST_F(Settings, HaveDefaultsWhereNothingIsSet) {
    use_bare_base();
    EXPECT_EQ(loaded<InstallPathsRecord>(),
              InstallPathsRecord{.home = home.normalised("").substr(0, home.path().size())});
    EXPECT_EQ(loaded<DataOutRecord>(), DataOutRecord{.ppdir = R"(D:\pp2\)"});
    EXPECT_EQ(loaded<PreferencesRecord>(), PreferencesRecord{.batch_limit = "1"});
}

TEST_F(Settings, AreReadFromTheirVariables) {
    home.write(site_file,
               "[var]\nMVXBIN = $MVXHOME/bin\nMVXHOST = $MVXUNITS.shop\nMVXUNITS = INCH\n"
               "MVXUSERAD = radii\nMVXUSEBATCH = OFF\nMVXLANG = 0123456789\nMVXDATAIN = in//a\n");
    EXPECT_EQ(loaded<InstallPathsRecord>(),
              (InstallPathsRecord{.home = home.normalised("").substr(0, home.path().size()),
                                  .bin = R"($MVXHOME\bin)",
                                  .host = "INCH.shop"}));
    EXPECT_EQ(loaded<PreferencesRecord>(),
              (PreferencesRecord{.use_batch = true,
                                 .lang = "012345678",
                                 .datain = R"(in\a\)",
                                 .datagam = home.normalised("data") + '\\',
                                 .batch_server = "INCH.shop",
                                 .batch_limit = "1",
                                 .units = Units::inch,
                                 .radius_mode = RadiusMode::diameter}));
}

TEST_F(Settings, LoadBackAsTheyWereSaved) {
    auto preferences = loaded<PreferencesRecord>();
    for (const char* directory : {R"(c:\c++\)", R"(\a+b\#1\)", R"(C:\$5\why?\)", ""}) {
        preferences = {.changed = true,
                       .lang = "fra",
                       .datain = directory,
                       .datagam = R"(.\gam\)",
                       .batch_server = "mill+1",
                       .batch_limit = "4",
                       .units = Units::inch,
                       .radius_mode = RadiusMode::radius};
        ASSERT_EQ(preferences.save(), Status::ok);
        EXPECT_EQ(core::get_variable("MVX_BATCH_SERVER"), "mill+1");
        EXPECT_EQ(loaded<PreferencesRecord>(), preferences) << directory;
    }
}

TEST_F(Settings, ReachTheProcessWithTheirPlusSignsSingle) {
    set_environment("MVXDATAOUT", "old");
    auto data = loaded<DataOutRecord>();
    data.dataout = R"(c:\c++\)";
    ASSERT_EQ(data.save(), Status::ok);
    EXPECT_EQ(platform::get_environment("MVXDATAOUT"), R"(c:\c++\)");
}

TEST_F(Settings, LeaveTheBatchKeysAloneWhileBatchIsOff) {
    home.write(site_file, "[var]\nMVX_BATCH_SERVER = mill\n");
    PreferencesRecord preferences{.use_batch = false, .lang = "ita", .batch_server = "lathe"};
    ASSERT_EQ(preferences.save(), Status::ok);
    EXPECT_EQ(home.read(site_file),
              "[var]\nMVX_BATCH_SERVER = mill\nMVXDATAIN=\nMVXDATAGAM=\nMVXLANG=ita\nMVXUNITS=mm\n"
              "MVXUSERAD=diameter\nMVXUSEBATCH=off\n");
}

TEST_F(Settings, KeepTheRestOfTheSiteFileEvenWhenItWasNotLoaded) {
    use_bare_base("$MVXHOME/config");
    home.write(site_file, "[var]\nKEY = 1\n");
    auto data = loaded<DataOutRecord>();
    data.dataout = "new";
    ASSERT_EQ(data.save(), Status::ok);
    EXPECT_EQ(home.read(site_file), "[var]\nKEY = 1\nMVXDATAOUT=new\n");
}

TEST_F(Settings, AreSeenByTheConditionsOfTheSiteFile) {
    home.write(site_file, "[var]\n/if MVXUNITS == inch\nMVXDATA = imperial\n/endif\n");
    ASSERT_EQ(PreferencesRecord{.units = Units::inch}.save(), Status::ok);
    core::free_environment_store();
    EXPECT_EQ(core::get_variable("MVXDATA"), "imperial");
}

TEST_F(Settings, ThatWouldNotLoadBackAreRefused) {
    home.remove(site_file);
    auto data = loaded<DataOutRecord>();
    data.dataout = std::string(254 - std::size("MVXDATAOUT="), 'x') + '\\';
    ASSERT_EQ(data.save(), Status::ok);

    DataOutRecord longer{.changed = true, .dataout = '+' + data.dataout.substr(1)};
    EXPECT_EQ(longer.save(), Status::too_long);
    EXPECT_TRUE(longer.changed);
    EXPECT_EQ(loaded<DataOutRecord>(), data);
}

TEST_F(Settings, StayChangedWhenTheSiteFileCannotBeCreated) {
    home.remove(site_file);
    home.remove("client/instsite");
    DataOutRecord data{.changed = true, .dataout = "new"};
    EXPECT_EQ(data.save(), Status::failed);
    EXPECT_TRUE(data.changed);
}

TEST_F(Settings, LeaveTheSiteFileWholeOnAFailingDisk) {
    constexpr std::string_view before = "[var]\nMVXUNITS = mm\nKEY = 1\n";
    constexpr int refused_and_still_changed = 7;
    const int writes = test::fail_each_write({
        .prepare = [&] { home.write(site_file, before); },
        .body =
            [] {
                PreferencesRecord preferences{.changed = true, .units = Units::inch};
                const bool refused = preferences.save() == Status::failed;
                return refused && preferences.changed ? refused_and_still_changed : 0;
            },
        .check =
            [&](const test::Outcome& outcome) {
                EXPECT_EQ(outcome.status, refused_and_still_changed);
                EXPECT_EQ(home.read(site_file), before);
                EXPECT_THAT(home.list("client/instsite"), ::testing::ElementsAre("environ.cfg"));
            },
    });
    EXPECT_GE(writes, 2);
    EXPECT_EQ(loaded<PreferencesRecord>().units, Units::inch);
}

}  // namespace
}  // namespace mvx::mvxsetup
