/*
 * Checks how bitmaps are loaded by name, shared through a cache and shown by buttons. A button
 * takes its off and on images from the cache and swaps them as clicks change its state, while its
 * events reach the listening window. The ready-made buttons add their own images and event codes.
 */
#include <gmock/gmock.h>

#include "mvxsetup/controls/bitmap_button.h"
#include "tests/mvxsetup/controls/desk.h"

namespace mvx::mvxsetup {
namespace {

using ::testing::ElementsAre;

class Bitmaps : public test::Desk {
protected:
    // The base class has created the application by now; its image storage must be set before a
    // test looks up a bitmap.
    Bitmaps() {
        kit::application().image_storage = kit::DataFile::read(home.path("txt/zdsetup.dat"));
    }
};

TEST_F(Bitmaps, AreReadOnceAndShared) {
    BitmapCache cache;
    const BitmapEntry& tick = cache.find_or_load("ok2");
    EXPECT_EQ(cache.find_or_load("missing").name(), "");
    // The same address proves that the second lookup reuses the entry, and that the lookup in
    // between did not move it.
    EXPECT_EQ(&cache.find_or_load("ok2"), &tick);

    BitmapEntry entry("help1");
    EXPECT_TRUE(entry.load("HELP1"));
    // A failed load keeps the former name, whereas an empty name succeeds and clears the pixels.
    EXPECT_FALSE(entry.load("missing"));
    EXPECT_EQ(entry.name(), "help1");
    EXPECT_TRUE(entry.load(""));
    EXPECT_TRUE(entry.pixels().empty());
}

TEST_F(Bitmaps, FollowTheStateOfTheirButton) {
    auto& button = window.emplace<BitmapButton>(
        state.bitmaps, kit::Region{.width = 12}, BitmapNames{"cancel2", "ok2"}, "Use",
        ButtonEvents{&window, 71, 72}, kit::ButtonFlag::momentary | kit::ButtonFlag::double_click,
        kit::ObjectFlags{});
    EXPECT_EQ(button.bitmap(), *kit::stored_bitmap("cancel2"));
    driver.click(button);
    EXPECT_EQ(button.bitmap(), *kit::stored_bitmap("ok2"));

    driver.double_click(button);  // off with the first click, and on again with the second
    EXPECT_TRUE(button.state());
    // The click further up is counted too: 71 twice in all, then 72 once.
    EXPECT_THAT(window.heard, ElementsAre(71, 71, 72));

    button.set_off_bitmap("help1");
    // The button is on, so the new off bitmap shows only after the state changes.
    EXPECT_EQ(button.bitmap(), *kit::stored_bitmap("ok2"));
    button.set_state(false);
    EXPECT_EQ(button.bitmap(), *kit::stored_bitmap("help1"));
}

TEST_F(Bitmaps, AndEventsComeWithTheReadyMadeButtons) {
    const auto in_row = [](int row) {
        return kit::Definition{.region = {0, row, 14}, .flags = kit::ObjectFlag::centred};
    };
    // Each button has a row of its own, as a click lands on whatever is on top at that point.
    window.emplace<OkButton>(in_row(0), state);
    window.emplace<CancelButton>(in_row(1), state);
    window.emplace<HelpButton>(in_row(2), state);
    window.emplace<OkButton>(state, kit::Region{0, 3, 14}, 73);
    for (const auto& button : window.children()) {
        driver.click(*button);
        EXPECT_GT(dynamic_cast<kit::Button&>(*button).bitmap().width, 0);
        EXPECT_FALSE(button->flags.has(kit::ObjectFlag::centred));
    }
    EXPECT_THAT(window.heard, ElementsAre(10001, 10002, 10003, 73));
}

}  // namespace
}  // namespace mvx::mvxsetup
