/// A list whose items show with a picture whether they are selected, and whose last row is always
/// an end item that stands for the place after them.
#pragma once

#include <cstdint>
#include <memory>

#include "mvxsetup/controls/bitmap_button.h"
#include "mvxsetup/kit/container.h"

namespace mvx::mvxsetup {

/// In the user status of a list and its items: a plain click leaves the other items alone.
inline constexpr std::uint16_t multiple_selection = 0x1;

/// Which items a walk over a list visits. The end item is none of them.
enum class Items { all, selected };

class ListItem : public BitmapButton {
public:
    ListItem(BitmapCache& bitmaps, void* object, const BitmapNames& names, ButtonEvents sent,
             kit::ButtonFlags kind, kit::ObjectFlags object_flags, std::uint16_t selection);

    void draw() override;
    /// With Control, only this item changes. With Shift, the items between it and the nearest
    /// selected one, before it or else after it, are selected.
    void toggle(const kit::Event& event) override;

    /// Lets a subclass follow its object. Called after each drawing, and when the object changes.
    virtual void update_item() {}

    /// Whatever the item stands for. It stays its owner's.
    [[nodiscard]] void* associated_object() const { return object_; }
    void set_associated_object(void* object);

    /// Null when there is none.
    [[nodiscard]] ListItem* next_item(Items which) const;
    [[nodiscard]] ListItem* previous_item(Items which) const;

private:
    void extend_selection();
    void clear_others();

    void* object_;
};

namespace list_events {
inline constexpr kit::EventCode toggle = 19900;
inline constexpr kit::EventCode choose = 19901;
inline constexpr kit::EventCode end_toggle = 19902;
inline constexpr kit::EventCode end_choose = 19903;
}  // namespace list_events

struct ItemListSettings {
    /// For added items, as far as they have none of their own. The target is the end item's too.
    ButtonEvents events{.toggle = list_events::toggle, .choose = list_events::choose};
    kit::EventCode end_toggle = list_events::end_toggle;
    kit::EventCode end_choose = list_events::end_choose;
    BitmapNames bitmaps;  ///< for whoever creates the items
};

class ItemList : public kit::VerticalList {
public:
    /// The end item's pictures come from `bitmaps`, which must outlive the list.
    ItemList(const kit::Definition& definition, BitmapCache& bitmaps);
    explicit ItemList(BitmapCache& bitmaps, kit::Region region, kit::WindowFlags list_flags = {},
                      kit::ObjectFlags object_flags = {}, kit::AdvancedFlags advanced = {});

    /// The end item stays last.
    void sort() override;

    void configure(const ItemListSettings& settings);
    [[nodiscard]] const ItemListSettings& settings() const { return settings_; }
    [[nodiscard]] ListItem& end_item() const { return *end_item_; }

    /// Each returns the item; null for none.
    ListItem* add_item(std::unique_ptr<ListItem> item);
    ListItem* insert_item(const ListItem* before, std::unique_ptr<ListItem> item);

    /// Null when there is none.
    [[nodiscard]] ListItem* first_item(Items which) const;
    [[nodiscard]] ListItem* last_item(Items which) const;
    [[nodiscard]] int count_items(Items which) const;

    void set_all_states(bool on);
    void update_all();

private:
    void set_up(BitmapCache& bitmaps);

    ItemListSettings settings_;
    ListItem* end_item_ = nullptr;
};

}  // namespace mvx::mvxsetup
