/*
 * Runs a button with an on and an off picture, both borrowed from a shared `BitmapCache`. Input
 * from the kit arrives in `user_function`, which passes it to `toggle` or `choose`; these set the
 * state, which redraws the button if it changed, and then notify the target.
 */
#include "mvxsetup/controls/bitmap_button.h"

#include "mvxsetup/controls/notification.h"
#include "mvxsetup/windows/dtuidlg.h"

namespace mvx::mvxsetup {

// The header declares these `extern`, which gives the constants external linkage; `StockButton`
// takes them by reference as template arguments.
const StockKind ok_kind{"ok2", "BTN_OK", dialog_events::ok};
const StockKind cancel_kind{"cancel2", "BTN_CANCEL", dialog_events::cancel};
const StockKind help_kind{"help1", "BTN_HELP", dialog_events::help};

// Both pictures start as the cache's empty entry, so the pointers are never null. `on_bitmap_`
// copies `off_bitmap_` and must stay declared after it.
BitmapButton::BitmapButton(const kit::Definition& definition, BitmapCache& bitmaps)
    : Button(definition),
      bitmaps_(bitmaps),
      off_bitmap_(&bitmaps.find_or_load("")),
      on_bitmap_(off_bitmap_) {
    take_over_input();
}

BitmapButton::BitmapButton(BitmapCache& bitmaps, kit::Region region, const BitmapNames& names,
                           std::string_view text, ButtonEvents sent, kit::ButtonFlags kind,
                           kit::ObjectFlags object_flags)
    : Button(region, text, kind, object_flags),
      events(sent),
      bitmaps_(bitmaps),
      off_bitmap_(&bitmaps.find_or_load(names.off)),
      on_bitmap_(&bitmaps.find_or_load(names.on)) {
    take_over_input();
    BitmapButton::refresh_bitmap();
}

void BitmapButton::take_over_input() {
    button_flags.set(kit::ButtonFlag::shared_bitmap);
    // The function holds `this`, so a copy of it in another button would still drive this one.
    user_function = [this](kit::Object&, const kit::Event& input) {
        if (input.type == kit::events::select) {
            toggle(input);
        } else if (input.type == kit::events::double_click) {
            choose(input);
        }
        return input.type;
    };
}

void BitmapButton::toggle(const kit::Event& /*event*/) {
    set_state(!state_);
    // Sent after the change, so that a receiver asking for `state` gets the new one.
    send_event(*this, events.target, events.toggle);
}

void BitmapButton::choose(const kit::Event& /*event*/) {
    set_state(true);
    send_event(*this, events.target, events.choose);
}

// Sends no event, which lets code change a button without its target taking that for a press.
void BitmapButton::set_state(bool on) {
    if (state_ != on) {
        state_ = on;
        refresh_bitmap();
    }
}

void BitmapButton::set_off_bitmap(std::string_view bitmap_name) {
    off_bitmap_ = &bitmaps_.find_or_load(bitmap_name);
    if (!state_) {
        refresh_bitmap();
    }
}

void BitmapButton::set_on_bitmap(std::string_view bitmap_name) {
    on_bitmap_ = &bitmaps_.find_or_load(bitmap_name);
    if (state_) {
        refresh_bitmap();
    }
}

void BitmapButton::refresh_bitmap() {
    const BitmapEntry& entry = state_ ? *on_bitmap_ : *off_bitmap_;
    information(kit::requests::set_bitmap_width, entry.width());
    information(kit::requests::set_bitmap_height, entry.height());
    information(kit::requests::set_bitmap_pixels, entry.pixels());
    event({kit::events::redisplay});
}

void make_stock_button(BitmapButton& button, const StringTable& strings, const StockKind& kind,
                       kit::EventCode event) {
    button.set_off_bitmap(kind.bitmap);
    button.set_on_bitmap(kind.bitmap);
    // Replaces the whole structure, so a target set earlier is reset to null.
    button.events = {.toggle = event, .choose = event};
    button.flags.clear(kit::ObjectFlag::centred | kit::ObjectFlag::right_aligned);
    button.set_text(strings.text(generic_section, kind.text_key));
}

}  // namespace mvx::mvxsetup
