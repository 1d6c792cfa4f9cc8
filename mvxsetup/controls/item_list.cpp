/*
 * Keeps a list of selectable buttons that is closed off by one special end item. The walks over
 * the list share `item_from`, which passes over the end item and over children that are not items,
 * so counting, selecting and updating deal with real entries alone. A click reaches
 * `ListItem::toggle`, which flips the item and then adjusts its neighbours according to the keys
 * held. The end item has to stay last, because insertion and the search from the back start from
 * it; `sort` takes care of that.
 */
#include "mvxsetup/controls/item_list.h"

#include <utility>

namespace mvx::mvxsetup {
namespace {

constexpr int item_width = 50;

/// `kit::Object::next` or `kit::Object::previous`.
using Step = kit::Object* (kit::Object::*)() const;

bool is_end_item(const ListItem& item) {
    const auto* const list = dynamic_cast<const ItemList*>(item.parent());
    // An item outside an `ItemList` has no such role, so the walks treat it as an ordinary one.
    return list != nullptr && &list->end_item() == &item;
}

/// The first wanted item on the way from `start`, which counts itself.
ListItem* item_from(kit::Object* start, Step step, Items which) {
    for (kit::Object* object = start; object != nullptr; object = (object->*step)()) {
        auto* const item = dynamic_cast<ListItem*>(object);
        if (item != nullptr && !is_end_item(*item) && (which == Items::all || item->state())) {
            return item;
        }
    }
    return nullptr;
}

template <typename Action>
void for_each_item(const kit::Container& list, Items which, Action action) {
    for (ListItem* item = item_from(list.first(), &kit::Object::next, which); item != nullptr;
         item = item->next_item(which)) {
        // The next item is looked up from this one after the action, which may therefore change
        // its state but must not remove it from the list.
        action(*item);
    }
}

void select_between(const ListItem& first, const ListItem& last) {
    // Both ends are left as they are. If `last` does not come after `first`, the loop runs on to
    // the end of the list.
    for (ListItem* item = first.next_item(Items::all); item != nullptr && item != &last;
         item = item->next_item(Items::all)) {
        item->set_state(true);
    }
}

/// `events`, with what it leaves open taken from `defaults`.
ButtonEvents completed(const ButtonEvents& events, const ButtonEvents& defaults) {
    return {.target = events.target != nullptr ? events.target : defaults.target,
            .toggle = events.toggle != kit::events::none ? events.toggle : defaults.toggle,
            .choose = events.choose != kit::events::none ? events.choose : defaults.choose};
}

}  // namespace

ListItem::ListItem(BitmapCache& bitmaps, void* object, const BitmapNames& names, ButtonEvents sent,
                   kit::ButtonFlags kind, kit::ObjectFlags object_flags, std::uint16_t selection)
    : BitmapButton(bitmaps, {.width = item_width}, names, "", sent, kind, object_flags),
      object_(object) {
    status.set(kit::StatusFlag::owner_drawn);
    // Holds for an item used on its own; `insert_item` replaces it with the value of the list.
    user_status = selection;
}

void ListItem::draw() {
    BitmapButton::draw();
    update_item();
}

void ListItem::toggle(const kit::Event& event) {
    BitmapButton::toggle(event);
    // With Control held, the flip of this item is all that happens. Shift fills a range, and a
    // plain click clears the others unless the item allows multiple selection.
    if (event.keys.has(kit::Key::control)) {
        return;
    }
    if (event.keys.has(kit::Key::shift)) {
        extend_selection();
    } else if ((user_status & multiple_selection) == 0) {
        clear_others();
    }
}

void ListItem::extend_selection() {
    // The nearest selected item before this one wins. With item 2 selected, a Shift click on 5
    // turns on 3 and 4; a selected item further down counts only when there is none above.
    if (const ListItem* const before = previous_item(Items::selected)) {
        select_between(*before, *this);
    } else if (const ListItem* const after = next_item(Items::selected)) {
        select_between(*this, *after);
    }
}

void ListItem::clear_others() {
    if (parent() != nullptr) {
        // This item is visited only if the click turned it on, and then it stays on. A plain click
        // on the sole selected item therefore leaves nothing selected.
        for_each_item(*parent(), Items::selected,
                      [this](ListItem& item) { item.set_state(&item == this); });
    }
}

void ListItem::set_associated_object(void* object) {
    // The exchange stores the new pointer and gives back the old one, so setting the same object
    // again causes no update.
    if (std::exchange(object_, object) != object) {
        update_item();
    }
}

ListItem* ListItem::next_item(Items which) const {
    return item_from(next(), &kit::Object::next, which);
}

ListItem* ListItem::previous_item(Items which) const {
    return item_from(previous(), &kit::Object::previous, which);
}

ItemList::ItemList(const kit::Definition& definition, BitmapCache& bitmaps)
    : VerticalList(definition) {
    set_up(bitmaps);
}

ItemList::ItemList(BitmapCache& bitmaps, kit::Region region, kit::WindowFlags list_flags,
                   kit::ObjectFlags object_flags, kit::AdvancedFlags advanced)
    : VerticalList(region, "", object_flags) {
    window_flags = list_flags;
    advanced_flags = advanced;
    set_up(bitmaps);
}

void ItemList::set_up(BitmapCache& bitmaps) {
    // Set before items are added, since they copy it on insertion. Changing it later does not
    // reach the items already in the list.
    user_status = multiple_selection;
    window_flags.set(kit::WindowFlag::pictured_entries);
    end_item_ = &emplace<ListItem>(
        bitmaps, nullptr, BitmapNames{}, ButtonEvents{},
        kit::ButtonFlag::momentary | kit::ButtonFlag::double_click | kit::ButtonFlag::flat,
        kit::ObjectFlags{}, multiple_selection);
    // Must follow the creation of the end item, whose events it fills in and which it sorts
    // around.
    configure({});
}

void ItemList::sort() {
    // Taken out so that sorting cannot move it. The same object goes back in, so `end_item_` stays
    // valid.
    std::unique_ptr<ListItem> end = remove(*end_item_);
    VerticalList::sort();
    // The order is put aside while the end item is added, so that it lands at the end and not
    // where the order would place it. It is restored for later additions.
    Order item_order = std::exchange(order, nullptr);
    add(std::move(end));
    order = std::move(item_order);
}

void ItemList::configure(const ItemListSettings& settings) {
    settings_ = settings;
    // What the settings leave open keeps its present value, so an empty configuration does not
    // clear the end item's events. Items added earlier keep theirs too; the new defaults apply to
    // later insertions.
    end_item_->events = completed(
        {settings.events.target, settings.end_toggle, settings.end_choose}, end_item_->events);
    sort();
}

ListItem* ItemList::add_item(std::unique_ptr<ListItem> item) {
    return insert_item(end_item_, std::move(item));
}

ListItem* ItemList::insert_item(const ListItem* before, std::unique_ptr<ListItem> item) {
    // Remembered before ownership passes to the list. The caller gets a pointer it does not own,
    // or null if it passed null.
    ListItem* const added = item.get();
    if (added != nullptr) {
        added->events = completed(added->events, settings_.events);
        added->user_status = user_status;
        // A null `before`, or one from another list, means the place just ahead of the end item,
        // so a new item does not land behind it.
        insert(before != nullptr && before->parent() == this ? before : end_item_, std::move(item));
    }
    return added;
}

ListItem* ItemList::first_item(Items which) const {
    return item_from(first(), &kit::Object::next, which);
}

// Searches backwards from the end item, which gives the right answer as long as nothing follows
// it.
ListItem* ItemList::last_item(Items which) const { return end_item_->previous_item(which); }

int ItemList::count_items(Items which) const {
    int count = 0;
    // The end item is not counted, so this is less than the number of children, and 0 for a list
    // without entries.
    for_each_item(*this, which, [&count](const ListItem&) { ++count; });
    return count;
}

void ItemList::set_all_states(bool on) {
    for_each_item(*this, Items::all, [on](ListItem& item) { item.set_state(on); });
    event({kit::events::redisplay});
}

void ItemList::update_all() {
    for_each_item(*this, Items::all, [](ListItem& item) { item.update_item(); });
}

}  // namespace mvx::mvxsetup
