/*
 * Gives a window its title text, its size in pixels and its way of closing, and runs the nested
 * event loop of a modal window. Closing takes two steps: a request becomes a close event, which
 * the window manager then carries out. The manager pointer is set while a window is shown, and the
 * destructor uses it to leave the manager's list.
 */
#include "mvxsetup/kit/window.h"

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/controls.h"

namespace mvx::kit {

Window::Window(Region region, AdvancedFlags advanced) : Container(region) {
    advanced_flags = advanced;
}

Window::Window(const Definition& definition) : Container(definition) {}

Window::~Window() {
    if (manager_ != nullptr) {
        manager_->remove(*this);
    }
}

EventCode Window::event(const Event& event) {
    if (event.type != events::close_request) {
        return Container::event(event);
    }
    // Put at the front so that the window closes before events already queued are handled.
    event_manager().put_front({.type = events::close, .data = this});
    return event.type;
}

std::string Window::text() const {
    const auto* const title = frame_part<Title>();
    return title != nullptr ? title->text() : "";
}

void Window::set_text(std::string_view text) {
    if (auto* const title = frame_part<Title>()) {
        title->set_text(text);
    }
}

Point Window::client_offset() const {
    if (advanced_flags.has(AdvancedFlag::pop_up | AdvancedFlag::dialog)) {
        return {};
    }
    const int margin = display().metrics().cell_height * 2 / 5;
    return {margin, margin};
}

// Converts cells or tenths to pixels, then adds the margin on both sides and takes off the row
// counted for a title. If the conversion gives 300 by 200 and a cell is 20 high, the margin is 8
// and a titled window becomes 316 by 196.
Region Window::pixel_region() const {
    Region pixels = display().to_pixels(region());
    if (region().unit != Unit::pixels) {
        const Point margin = client_offset();
        const int title = frame_part<Title>() != nullptr ? display().metrics().cell_height : 0;
        pixels.width += 2 * margin.x;
        pixels.height += 2 * margin.y - title;
    }
    return pixels;
}

void Window::load(const DataFile& file) {
    const Definition* const definition = file.find_window(name);
    if (definition == nullptr) {
        // Returns with the region, flags and children untouched.
        status.set(StatusFlag::read_error);
        return;
    }
    number = definition->number;
    flags = definition->flags;
    advanced_flags = definition->advanced_flags;
    set_region(definition->region);
    add_defined(*definition);
}

EventCode ModalWindow::run() {
    WindowManager& manager = window_manager();
    manager.add(*this);
    EventCode answer = events::no_answer;
    // The second test ends the loop when a handled event took the window off the screen; the
    // answer then stays no_answer.
    while (answer == events::no_answer && on_screen()) {
        const Event next = event_manager().wait();
        if (next.type >= events::first_answer && next.type <= events::last_answer) {
            answer = next.type;
        } else if (manager.event(next) == events::exit) {
            event_manager().put_front({.type = events::exit});  // for the loops further out
            break;
        }
    }
    // Does nothing if the window was already removed during the loop.
    manager.remove(*this);
    return answer;
}

}  // namespace mvx::kit
