/*
 * Checks a list of selectable items that closes with an end item of its own. Items are added with
 * one-letter labels and clicked through the driver, and the selection is read back by walking the
 * selected items. The tests cover order and counting, selection with modifier keys, the events
 * sent to the window and the moments at which items are updated.
 */
#include <gmock/gmock.h>

#include "mvxsetup/controls/item_list.h"
#include "tests/mvxsetup/controls/desk.h"

namespace mvx::mvxsetup {
namespace {

using ::testing::ElementsAre;

// Overrides the update hook with a counter, so that a test can tell how often the list or the item
// called it.
class CountingItem : public ListItem {
public:
    CountingItem(BitmapCache& bitmaps, std::string_view label, ButtonEvents sent = {})
        : ListItem(bitmaps, nullptr, {}, sent, kit::ButtonFlag::momentary, {}, 0) {
        set_text(label);
    }
    void update_item() override { ++updates; }

    int updates = 0;
};

class Lists : public test::Desk {
protected:
    // Makes one item for each character, so "abc" gives three.
    void add(std::string_view labels) {
        for (const char label : labels) {
            list.add_item(std::make_unique<CountingItem>(state.bitmaps, std::string{label}));
        }
    }

    /// Clicks an item, and returns the labels of the items that are then selected.
    std::string click(std::string_view label, kit::Flags<kit::Key> keys = {}) {
        driver.click(driver.showing(label), keys);
        // Labels are gathered in list order, whatever the order of the clicks.
        std::string labels;
        for (ListItem* item = list.first_item(Items::selected); item != nullptr;
             item = item->next_item(Items::selected)) {
            labels += item->text();
        }
        return labels;
    }

    ItemList& list = window.emplace<ItemList>(state.bitmaps, kit::Region{0, 0, 30, 9});
};

TEST_F(Lists, KeepTheirEndItemLastAndOutOfTheCount) {
    EXPECT_EQ(list.count_items(Items::all), 0);
    EXPECT_EQ(list.first_item(Items::all), nullptr);
    add("ca");
    // Inserts before the given item: "b" goes in front of "a", the last one that counts.
    list.insert_item(list.last_item(Items::all),
                     std::make_unique<CountingItem>(state.bitmaps, "b"));
    EXPECT_THAT(texts_in(list), ElementsAre("c", "b", "a", ""));

    // By text alone the empty end item would sort first; the list must keep it last.
    list.order = [](const kit::Object& a, const kit::Object& b) { return a.text() < b.text(); };
    list.sort();
    EXPECT_THAT(texts_in(list), ElementsAre("a", "b", "c", ""));
    list.set_all_states(true);
    EXPECT_EQ(list.count_items(Items::selected), 3);
    EXPECT_FALSE(list.end_item().state());
}

TEST_F(Lists, ExtendASelectionBackwardsOrElseForwards) {
    add("abcdefg");
    EXPECT_EQ(click("c"), "c");
    EXPECT_EQ(click("g"), "cg");
    // The range runs back to the nearest selected item, from e to c, and leaves g selected.
    // Nothing is selected before a, so the next click extends forwards to c instead.
    EXPECT_EQ(click("e", kit::Key::shift), "cdeg");
    EXPECT_EQ(click("a", kit::Key::shift), "abcdeg");
}

TEST_F(Lists, OfSingleSelectionAddOnlyWithControl) {
    list.user_status = 0;
    add("abc");
    EXPECT_EQ(click("a"), "a");
    // Even with shift held no range is made, or b would be selected too.
    EXPECT_EQ(click("c", kit::Flags(kit::Key::control) | kit::Key::shift), "ac");
    EXPECT_EQ(click("b"), "b");
}

TEST_F(Lists, GiveTheirItemsTheEventsThatTheyLack) {
    add("a");
    // This item brings its own toggle event, 75, which must survive; the plain item gets 19900
    // from the list. The end item answers a double click with 19902 and 19903.
    list.add_item(std::make_unique<CountingItem>(state.bitmaps, "b", ButtonEvents{.toggle = 75}));
    click("a");
    click("b");
    driver.double_click(list.end_item());
    EXPECT_THAT(window.heard, ElementsAre(19900, 75, 19902, 19903));
}

TEST_F(Lists, UpdateAnItemWhenItIsDrawnOrGetsAnotherObject) {
    add("a");
    auto& item = dynamic_cast<CountingItem&>(*list.first());
    // Adding the item may have updated it already, so counting starts here.
    item.updates = 0;
    item.set_associated_object(&window);
    // The same object again is no change and adds nothing; the first association, the redisplay
    // and update_all make three.
    item.set_associated_object(&window);
    item.event({kit::events::redisplay});
    list.update_all();
    EXPECT_EQ(item.updates, 3);
}

}  // namespace
}  // namespace mvx::mvxsetup
