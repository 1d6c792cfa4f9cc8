/// Small routines over the kit's objects.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "mvxsetup/kit/window_manager.h"

namespace mvx::mvxsetup {

enum class ObjectState { unchanged = 0, selectable = 1, non_selectable = 2, view_only = 3 };

/// Centres a window and hands it to the manager. False when either is missing, or when the window
/// could not be loaded.
bool add_window(kit::WindowManager* manager, std::unique_ptr<kit::Window> window);

/// Makes `event` the button's value, and says whether a press posts it. False for no button.
bool set_button_event(kit::Object* button, kit::EventCode event, bool on = true);

// The rest do nothing for a null object. Those that return one return their argument.

void set_object_state(kit::Object* object, ObjectState state);

kit::Object* set_text_and_state(kit::Object* object, std::optional<std::string_view> text,
                                ObjectState state = ObjectState::unchanged);

kit::Object* set_event_text_and_state(kit::Object* object, std::optional<std::string_view> text,
                                      kit::EventCode event,
                                      ObjectState state = ObjectState::unchanged);

void wire_named_button(kit::Container& window, std::string_view name,
                       std::optional<std::string_view> text, kit::EventCode event,
                       ObjectState state = ObjectState::unchanged);

/// Deletes the object with that number, if there is one.
void delete_object(kit::Container& container, int number);

/// Hands the queued events to `object`, until the queue has been empty for a second, two seconds
/// have passed in all, or the object answers `exit` or `no_window`.
void dispatch_pending(kit::Object& object);

}  // namespace mvx::mvxsetup
