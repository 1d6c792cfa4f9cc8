/// A button with two states and a picture for each, and ready-made ones for OK, Cancel and Help.
#pragma once

#include <string>
#include <string_view>

#include "mvxsetup/controls/bitmap_cache.h"
#include "mvxsetup/kit/button.h"
#include "mvxsetup/state.h"

namespace mvx::mvxsetup {

/// Whom a bitmap button tells, and with which events; see `send_event`.
struct ButtonEvents {
    kit::Object* target = nullptr;
    kit::EventCode toggle = kit::events::none;
    kit::EventCode choose = kit::events::none;
};

/// Names in the kit's data file.
struct BitmapNames {
    std::string off;
    std::string on;
};

/// A select toggles the button, and a double click chooses it. It starts off. Its pictures come
/// from `bitmaps`, which must outlive it.
class BitmapButton : public kit::Button {
public:
    BitmapButton(const kit::Definition& definition, BitmapCache& bitmaps);
    BitmapButton(BitmapCache& bitmaps, kit::Region region, const BitmapNames& names,
                 std::string_view text, ButtonEvents sent, kit::ButtonFlags kind,
                 kit::ObjectFlags object_flags);

    /// Flips the state, and sends the toggle event.
    virtual void toggle(const kit::Event& event);
    /// Turns the state on, and sends the choose event.
    virtual void choose(const kit::Event& event);

    virtual void set_state(bool on);
    [[nodiscard]] virtual bool state() const { return state_; }

    virtual void set_off_bitmap(std::string_view bitmap_name);
    [[nodiscard]] virtual std::string off_bitmap_name() const { return off_bitmap_->name(); }
    virtual void set_on_bitmap(std::string_view bitmap_name);
    [[nodiscard]] virtual std::string on_bitmap_name() const { return on_bitmap_->name(); }

    /// Shows the picture of the state.
    virtual void refresh_bitmap();

    ButtonEvents events;

private:
    void take_over_input();

    BitmapCache& bitmaps_;
    const BitmapEntry* off_bitmap_;
    const BitmapEntry* on_bitmap_;
    bool state_ = false;
};

/// What tells the ready-made buttons apart.
struct StockKind {
    std::string_view bitmap;
    std::string_view text_key;
    kit::EventCode event;  ///< of a button from the data file
};

extern const StockKind ok_kind;
extern const StockKind cancel_kind;
extern const StockKind help_kind;

/// Gives a button the picture and the left-aligned text of its kind, and one event for all presses.
void make_stock_button(BitmapButton& button, const StringTable& strings, const StockKind& kind,
                       kit::EventCode event);

/// Takes its picture and its words from `state`.
template <const StockKind& kind>
class StockButton : public BitmapButton {
public:
    StockButton(const kit::Definition& definition, SetupState& state)
        : BitmapButton(definition, state.bitmaps) {
        make_stock_button(*this, state.strings, kind, kind.event);
    }
    StockButton(SetupState& state, kit::Region region, kit::EventCode sent)
        : BitmapButton(state.bitmaps, region, {}, "", {},
                       kit::ButtonFlag::momentary | kit::ButtonFlag::double_click |
                           kit::ButtonFlag::fit_height,
                       {}) {
        make_stock_button(*this, state.strings, kind, sent);
    }
};

using OkButton = StockButton<ok_kind>;
using CancelButton = StockButton<cancel_kind>;
using HelpButton = StockButton<help_kind>;

}  // namespace mvx::mvxsetup
