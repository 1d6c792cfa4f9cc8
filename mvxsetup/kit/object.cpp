#include "mvxsetup/kit/object.h"

#include <algorithm>
#include <iterator>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/container.h"

namespace mvx::kit {
namespace {

/// The child of the same parent that stands `step` places from `object`, or null.
Object* sibling(const Object& object, std::ptrdiff_t step) {
    if (object.parent() == nullptr) {
        return nullptr;
    }
    const Container::Objects& all = object.parent()->children();
    const auto own = std::ranges::find(all, &object, &std::unique_ptr<Object>::get);
    const std::ptrdiff_t index = own - all.begin() + step;
    return own != all.end() && index >= 0 && index < std::ssize(all) ? all[index].get() : nullptr;
}

}  // namespace

Object::Object(Region region, std::string_view text, ObjectFlags object_flags)
    : flags(object_flags), text_(text), region_(region) {}

Object::Object(const Definition& definition)
    : name(definition.name),
      number(definition.number),
      flags(definition.flags),
      advanced_flags(definition.advanced_flags),
      text_(definition.text),
      region_(definition.region) {}

Object::~Object() {
    if (Application* const running = Application::instance()) {
        running->event_manager.forget(*this);
    }
}

EventCode Object::event(const Event& event) {
    switch (event.type) {
    case events::redisplay:
        if (on_screen_ && status.has(StatusFlag::owner_drawn)) {
            draw();
        }
        refresh();
        return event.type;
    case events::select:
    case events::double_click:
        return user_function ? user_function(*this, event) : event.type;
    default:
        return events::none;
    }
}

Data Object::information(Request request, const Data& data) {
    switch (request) {
    case requests::get_text:
        return text();
    case requests::set_text:
        set_text(text_of(data).value_or(""));
        break;
    case requests::refresh_flags:
    case requests::refresh_status:
        refresh();
        break;
    default:
        break;
    }
    return data;
}

void Object::set_text(std::string_view text) {
    text_ = text;
    refresh();
}

void Object::set_region(const Region& region) {
    region_ = region;
    refresh();
}

Region Object::pixel_region() const {
    if (parent_ != nullptr && flags.has(ObjectFlag::fills_parent)) {
        const Region outer = parent_->pixel_region();
        const Point margin = parent_->client_offset();
        return {0, 0, outer.width - 2 * margin.x, outer.height - 2 * margin.y, Unit::pixels};
    }
    Region pixels = display().to_pixels(region_);
    if (region_.unit != Unit::pixels) {
        const Metrics& metrics = display().metrics();
        pixels.top += metrics.space_above;
        pixels.height -= metrics.space_above + metrics.space_below;
    }
    return pixels;
}

Region Object::screen_region() const {
    Region pixels = pixel_region();
    if (parent_ != nullptr) {
        const Region outer = parent_->screen_region();
        pixels.left += outer.left + parent_->client_offset().x;
        pixels.top += outer.top + parent_->client_offset().y;
    }
    return pixels;
}

void Object::set_selected(bool selected) {
    status.set(StatusFlag::selected, selected);
    refresh();
}

void Object::refresh() {
    for (Object* object = this; object != nullptr; object = object->parent_) {
        if (object->peer) {
            object->peer->stale = true;
        }
    }
}

Object& Object::root() { return parent_ != nullptr ? parent_->root() : *this; }
Object* Object::next() const { return sibling(*this, 1); }
Object* Object::previous() const { return sibling(*this, -1); }

void Object::make_current() {
    for (Object* object = this; object->parent_ != nullptr; object = object->parent_) {
        object->parent_->set_current(object);
    }
    if (auto* const window = dynamic_cast<Window*>(&root())) {
        window->focus_pending = true;
    }
}

void Object::set_on_screen(bool on_screen) {
    on_screen_ = on_screen;
    if (!on_screen) {
        peer.reset();
    } else if (status.has(StatusFlag::owner_drawn)) {
        draw();
    }
}

}  // namespace mvx::kit
