#include <string>

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "records/zone/directory.h"
#include "tests/support/scratch.h"

namespace mvx::records {
namespace {

TEST(ZoneDirectory, IsTheOneSetElseThatOfTheEnvironment) {
    const test::Installation installation;
    platform::set_environment("MVXZONE", "jobs/a");
    EXPECT_EQ(zone_directory(), "jobs/a");

    EXPECT_EQ(set_zone_directory(std::string(200, 'z')), 129U);
    EXPECT_TRUE(zone_directory_set());
    EXPECT_EQ(zone_directory(), std::string(129, 'z'));

    EXPECT_EQ(reset_zone_directory(), 6U);
    EXPECT_FALSE(zone_directory_set());
    EXPECT_EQ(zone_directory(), "jobs/a");
}

}  // namespace
}  // namespace mvx::records
