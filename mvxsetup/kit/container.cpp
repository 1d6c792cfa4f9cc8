/*
 * Owns a tree of objects, with ordinary children in one vector and parts of the frame in another.
 * Inserting an object gives it its parent, its place and the container's on-screen state, and
 * releasing it undoes this. Redisplay events visit the children, while events that the container
 * does not handle follow the current child down, level by level. The current pointer owns nothing,
 * so it is reset before its child leaves.
 */
#include "mvxsetup/kit/container.h"

#include <algorithm>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/controls.h"

namespace mvx::kit {
namespace {

Container::Objects::iterator position(Container::Objects& objects, const Object* object) {
    return std::ranges::find(objects, object, &std::unique_ptr<Object>::get);
}

}  // namespace

Container::Container(Region region, std::string_view text, ObjectFlags object_flags)
    : Object(region, text, object_flags) {}

Container::Container(const Definition& definition) : Object(definition) { add_defined(definition); }

Container::~Container() = default;

void Container::add_defined(const Definition& definition) {
    for (const Definition& child : definition.children) {
        std::unique_ptr<Object> object = application().create_object(child);
        // A failed child is dropped together with all it holds. As a nested container marks itself
        // in the same way, a failure deep in the definition reaches the outermost container.
        if (!object || object->status.has(StatusFlag::read_error)) {
            status.set(StatusFlag::read_error);
        } else {
            add(std::move(object));
        }
    }
}

EventCode Container::event(const Event& event) {
    switch (event.type) {
    case events::redisplay:
        for (const auto& child : children_) {
            child->event(event);
        }
        return Object::event(event);
    // These two concern the container itself and so do not go down to the current child.
    case events::select:
    case events::double_click:
        return Object::event(event);
    case events::shown:
    case events::removed:
        return event.type;
    default:
        return current_ != nullptr ? current_->event(event) : events::none;
    }
}

Object& Container::insert(const Object* before, std::unique_ptr<Object> object) {
    // Taken before the pointer is moved away. It stays valid because the object itself does not
    // move.
    Object& added = *object;
    // Parts of the frame ignore `before` and the order, and neither first, last nor find_if sees
    // them.
    if (dynamic_cast<FramePart*>(&added) != nullptr) {
        frame_.push_back(std::move(object));
    } else {
        auto place = children_.end();
        if (before != nullptr) {
            // If `before` is not a child, this gives the end, so the object is appended.
            place = position(children_, before);
        } else if (order) {
            // From the end, since most children arrive in order.
            while (place != children_.begin() && order(added, **(place - 1))) {
                --place;
            }
        }
        children_.insert(place, std::move(object));
    }
    added.parent_ = this;
    // An object can arrive already marked as current. Going through set_current takes the mark off
    // the previous child.
    if (added.status.has(StatusFlag::current)) {
        set_current(&added);
    }
    if (on_screen()) {
        added.set_on_screen(true);
    }
    refresh();
    return added;
}

std::unique_ptr<Object> Container::release(const Object& object) {
    // This check is what allows the search result below to be used without a test for the end: the
    // object must be in one of the two vectors, and the same cast as in insert tells which.
    if (object.parent_ != this) {
        return nullptr;
    }
    if (current_ == &object) {
        set_current(nullptr);
    }
    Objects& owner = dynamic_cast<const FramePart*>(&object) != nullptr ? frame_ : children_;
    const auto place = position(owner, &object);
    std::unique_ptr<Object> released = std::move(*place);
    owner.erase(place);
    released->set_on_screen(false);
    released->parent_ = nullptr;
    refresh();
    return released;
}

void Container::clear() {
    // Must come first, since it still writes to the status of the old current child.
    set_current(nullptr);
    children_.clear();
}

void Container::sort() {
    if (order) {
        std::ranges::stable_sort(children_,
                                 [&](const auto& a, const auto& b) { return order(*a, *b); });
        refresh();
    }
}

Object* Container::first() const { return children_.empty() ? nullptr : children_.front().get(); }
Object* Container::last() const { return children_.empty() ? nullptr : children_.back().get(); }

// Searches depth first: a child is tested before its contents, and those before its next sibling.
// The container itself is not tested.
Object* Container::find_if(const std::function<bool(const Object&)>& matches) const {
    for (const auto& child : children_) {
        if (matches(*child)) {
            return child.get();
        }
        if (const auto* const inner = dynamic_cast<const Container*>(child.get())) {
            if (Object* const found = inner->find_if(matches)) {
                return found;
            }
        }
    }
    return nullptr;
}

void Container::set_current(Object* child) {
    // Clearing before setting means that a child made current again keeps its mark.
    if (current_ != nullptr) {
        current_->status.clear(StatusFlag::current);
    }
    current_ = child;
    if (current_ != nullptr) {
        current_->status.set(StatusFlag::current);
    }
    refresh();
}

void Container::set_on_screen(bool on_screen) {
    for (const auto& child : children_) {
        child->set_on_screen(on_screen);
    }
    Object::set_on_screen(on_screen);
}

Point Group::client_offset() const {
    // A caption is lower than a cell. What it leaves over becomes the margin under the last row.
    const Metrics& metrics = display().metrics();
    // A cell 8 wide and 21 high gives 4 and -3, so the children start 3 pixels higher than the
    // group's corner.
    return {metrics.cell_width / 2, -metrics.cell_height / 7};
}

std::string ComboBox::text() const {
    return current() != nullptr ? current()->text() : Container::text();
}

void ComboBox::set_text(std::string_view text) {
    // The text is stored even when an entry matches, because text() falls back on it. With entries
    // A and B, setting C leaves no current entry, and text() returns C.
    Container::set_text(text);
    set_current(find_if([&](const Object& entry) { return entry.text() == text; }));
}

Region ComboBox::pixel_region() const {
    const Metrics& metrics = display().metrics();
    Region pixels = Container::pixel_region();
    // A cell height of 20 with 2 above and 3 below gives 15. The other parts of the region stay as
    // computed by the base class.
    pixels.height = metrics.cell_height - metrics.space_above - metrics.space_below;
    return pixels;
}

}  // namespace mvx::kit
