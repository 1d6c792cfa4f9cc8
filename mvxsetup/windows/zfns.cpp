#include "mvxsetup/windows/zfns.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/button.h"
#include "platform/clock.h"

namespace mvx::mvxsetup {

bool add_window(kit::WindowManager* manager, std::unique_ptr<kit::Window> window) {
    if (manager == nullptr || !window || window->status.has(kit::StatusFlag::read_error)) {
        return false;
    }
    manager->centre(*window);
    manager->adopt(std::move(window));
    return true;
}

bool set_button_event(kit::Object* button, kit::EventCode event, bool on) {
    auto* const wired = dynamic_cast<kit::Button*>(button);
    if (wired == nullptr) {
        return false;
    }
    wired->value = event;
    wired->button_flags.set(kit::ButtonFlag::posts_value, on);
    wired->information(kit::requests::refresh_flags, {});
    return true;
}

void set_object_state(kit::Object* object, ObjectState state) {
    if (object == nullptr) {
        return;
    }
    switch (state) {
    case ObjectState::selectable:
        object->flags.clear(kit::ObjectFlag::non_selectable | kit::ObjectFlag::view_only);
        object->advanced_flags.clear(kit::AdvancedFlag::no_focus);
        break;
    case ObjectState::non_selectable:
        object->flags.set(kit::ObjectFlag::non_selectable);
        break;
    case ObjectState::view_only:
        object->flags.set(kit::ObjectFlag::view_only);
        object->advanced_flags.set(kit::AdvancedFlag::no_focus);
        break;
    default:
        return;
    }
    object->information(kit::requests::refresh_flags, {});
    if (object->on_screen()) {
        object->event({.type = kit::events::redisplay});
    }
}

kit::Object* set_text_and_state(kit::Object* object, std::optional<std::string_view> text,
                                ObjectState state) {
    if (object != nullptr && text) {
        object->information(kit::requests::set_text, std::string(*text));
    }
    set_object_state(object, state);
    return object;
}

kit::Object* set_event_text_and_state(kit::Object* object, std::optional<std::string_view> text,
                                      kit::EventCode event, ObjectState state) {
    set_button_event(object, event);
    return set_text_and_state(object, text, state);
}

void wire_named_button(kit::Container& window, std::string_view name,
                       std::optional<std::string_view> text, kit::EventCode event,
                       ObjectState state) {
    set_event_text_and_state(window.find(name), text, event, state);
}

void delete_object(kit::Container& container, int number) {
    if (kit::Object* const object = container.find(number)) {
        object->parent()->remove(*object);
    }
}

void dispatch_pending(kit::Object& object) {
    // In ticks of the kit's clock.
    constexpr std::int64_t longest_silence = 100;
    constexpr std::int64_t longest_run = 200;
    constexpr std::chrono::milliseconds tick{10};

    const std::int64_t start = kit::clock_ticks();
    for (std::int64_t last_event = start;;) {
        if (const std::optional<kit::Event> event = kit::event_manager().poll()) {
            const kit::EventCode result = object.event(*event);
            if (result == kit::events::exit || result == kit::events::no_window) {
                return;
            }
            last_event = kit::clock_ticks();
        } else if (const std::int64_t now = kit::clock_ticks();
                   now - last_event >= longest_silence || now - start >= longest_run) {
            return;
        } else {
            platform::sleep_for(tick);
        }
    }
}

}  // namespace mvx::mvxsetup
