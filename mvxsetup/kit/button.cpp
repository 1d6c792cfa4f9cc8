/*
 * Turns a select event into a change of the button's status, then a call to the base class, then,
 * if asked for, a posted value. The user function therefore sees the new status, and the value's
 * receiver sees whatever the user function changed. The picture is the button's own copy, set
 * whole or piece by piece through information requests.
 */
#include "mvxsetup/kit/button.h"

#include <utility>

#include "mvxsetup/kit/application.h"

namespace mvx::kit {

Button::Button(Region region, std::string_view text, ButtonFlags kind, ObjectFlags object_flags,
               EventCode posted)
    : Object(region, text, object_flags), button_flags(kind), value(posted) {}

Button::Button(const Definition& definition)
    : Object(definition), button_flags(definition.button_flags), value(definition.value) {
    load_bitmap(definition.bitmap);
}

EventCode Button::event(const Event& event) {
    if (event.type != events::select) {
        return Object::event(event);
    }
    press();
    const EventCode result = Object::event(event);
    if (button_flags.has(ButtonFlag::posts_value)) {
        // At the front, so that it is routed while this button is still the current object.
        event_manager().put_front({.type = value, .data = this});
    }
    return result;
}

void Button::press() {
    // Radio is tested first: selecting such a button twice leaves it on, and its neighbours are
    // not touched here. A check box flips even if it is also momentary, while a momentary button
    // that is neither keeps its status.
    if (button_flags.has(ButtonFlag::radio)) {
        set_selected(true);
    } else if (button_flags.has(ButtonFlag::check_box) ||
               !button_flags.has(ButtonFlag::momentary)) {
        set_selected(!selected());
    }
}

Data Button::information(Request request, const Data& data) {
    switch (request) {
    case requests::set_bitmap_width:
        // Data that holds no number gives 0, which text_room takes to mean that there is no
        // picture.
        bitmap_.width = number_of(data).value_or(0);
        break;
    case requests::set_bitmap_height:
        bitmap_.height = number_of(data).value_or(0);
        break;
    case requests::set_bitmap_pixels:
        bitmap_.pixels.clear();
        if (const auto* const pixels = std::get_if<Pixels>(&data)) {
            bitmap_.pixels.assign(pixels->begin(), pixels->end());
        }
        break;
    default:
        return Object::information(request, data);
    }
    refresh();
    return data;
}

void Button::set_bitmap(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    refresh();
}

void Button::load_bitmap(std::string_view bitmap_name) {
    const Bitmap* const stored = stored_bitmap(bitmap_name);
    // Copied, so that later bitmap requests change this button and not the stored picture.
    set_bitmap(stored != nullptr ? *stored : Bitmap{});
}

int Button::text_room() const {
    // A region 100 wide with a picture of 16 leaves 100 - 12 - 22 = 66 pixels; without the picture
    // it leaves 88. A very narrow button gives a negative result.
    const int picture = bitmap_.width > 0 ? bitmap_.width + padding : 0;
    return pixel_region().width - 2 * padding - picture;
}

}  // namespace mvx::kit
