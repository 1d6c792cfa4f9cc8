/*
 * A target handles the event before this call returns, whereas without one the event waits in the
 * queue, which needs a running application.
 */
#include "mvxsetup/controls/notification.h"

#include "mvxsetup/kit/application.h"

namespace mvx::mvxsetup {

void send_event(kit::Object& sender, kit::Object* target, kit::EventCode type) {
    if (type == kit::events::none) {
        return;
    }
    const kit::Event event{type, &sender};
    if (target != nullptr) {
        target->event(event);
    } else {
        kit::event_manager().put(event);
    }
}

}  // namespace mvx::mvxsetup
