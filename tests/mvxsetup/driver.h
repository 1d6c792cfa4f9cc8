/// Plays the user on the real widgets, on Qt's offscreen platform.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/kit/application.h"

namespace mvx::test {

enum class KeyName { enter, escape, space, tab, up, down };

/// Each action returns once the program has handled all that follows from it. A modal loop (a
/// message box, a pop-up) that an action starts is served by steps queued beforehand:
///
///     driver.will_answer("Yes");
///     driver.click(exit_button);
///
/// A modal loop with no step left fails the test and is closed. So does a step that is never used.
class Driver {
public:
    /// Starts the kit's application, which lasts as long as the driver.
    explicit Driver(const kit::Program& program = {},
                    std::vector<std::string> arguments = {"test"});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Handles events until none is left.
    void settle();

    /// Clicks a control, or an entry of a list or a combo box.
    void click(kit::Object& object, kit::Flags<kit::Key> keys = {});
    /// Clicks what shows `text` in the front window.
    void click(std::string_view text);
    void double_click(kit::Object& object);
    /// Replaces the text of a string field by typing.
    void type(kit::Object& field, std::string_view text);
    /// Presses a key where the focus is, in the front window.
    void press(KeyName key);
    /// Closes a window from its frame.
    void close(kit::Window& window);

    /// Queues a step for the next time that an event loop waits for the user. It receives the
    /// front window. The events of its actions are handled once it has returned.
    void when_waiting(std::function<void(kit::Window&)> step);
    /// Queues a step that adds a message box's text to `messages` and clicks its `button`.
    void will_answer(std::string button);

    /// Throws when no window is on the screen.
    [[nodiscard]] kit::Window& front();
    /// The first object in the front window that shows `text`. Throws when there is none.
    [[nodiscard]] kit::Object& showing(std::string_view text);
    /// What the widget of a control really shows.
    [[nodiscard]] std::string shown_text(kit::Object& object);
    [[nodiscard]] bool has_focus(kit::Object& object);
    /// The texts of the front window that do not fit their widgets.
    [[nodiscard]] std::vector<std::string> clipped_texts();

    std::vector<std::string> messages;

private:
    void serve_waiting_loop();

    std::unique_ptr<kit::Application> application_;
    std::deque<std::function<void(kit::Window&)>> steps_;
    bool in_step_ = false;
};

}  // namespace mvx::test
