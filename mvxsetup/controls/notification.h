/// How a control tells others what happened to it.
#pragma once

#include "mvxsetup/kit/object.h"

namespace mvx::mvxsetup {

/// Hands `target` an event that carries `sender`; without a target the event is queued.
/// `kit::events::none` sends nothing.
void send_event(kit::Object& sender, kit::Object* target, kit::EventCode type);

}  // namespace mvx::mvxsetup
