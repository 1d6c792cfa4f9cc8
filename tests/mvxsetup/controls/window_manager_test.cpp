#include <gmock/gmock.h>

#include "mvxsetup/controls/window_manager.h"
#include "tests/mvxsetup/controls/desk.h"

namespace mvx::mvxsetup {
namespace {

using ::testing::ElementsAre;

TEST(WindowManager, BroadcastsToItsWindowsAndRemovesOne) {
    const test::Driver driver;
    WindowManager manager(kit::display(), kit::event_manager());
    test::ListeningWindow first;
    test::ListeningWindow second;
    manager.add(first);
    manager.add(second);

    EXPECT_EQ(manager.event({.type = 9998, .data = "news", .raw_code = 71}), 9998);
    EXPECT_EQ(manager.event({9999, &second}), 9999);
    manager.event({.type = 9998, .raw_code = 72});
    EXPECT_THAT(first.heard, ElementsAre(71, 72));
    EXPECT_THAT(second.heard, ElementsAre(71));
    EXPECT_EQ(kit::text_of(second.last_data), "news");

    // With no window left no event would ever come, so the loop must not wait for one.
    kit::event_manager().put({9999, &first});
    manager.run();
    EXPECT_FALSE(first.on_screen());
}

}  // namespace
}  // namespace mvx::mvxsetup
