/// The base of everything in a window.
///
/// Objects hold all their state themselves, on screen or not, and the screen catches up whenever
/// the event loop waits. Whoever changes a flag set directly calls `refresh` afterwards.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mvxsetup/kit/data/data_file.h"
#include "mvxsetup/kit/event.h"
#include "mvxsetup/kit/flags.h"
#include "mvxsetup/kit/region.h"

namespace mvx::kit {

class Container;

/// What stands for an object on the screen. Only the display knows more of it.
class Peer {
public:
    virtual ~Peer() = default;

    bool stale = true;  ///< the object, or one inside it, has changed since it was last drawn
};

/// Called with the event when an object is selected or double-clicked; gives the event's result.
/// It must not delete that object: it posts an event for that.
using UserFunction = std::function<EventCode(Object& object, const Event& event)>;

class Object {
public:
    explicit Object(Region region = {}, std::string_view text = {}, ObjectFlags object_flags = {});
    explicit Object(const Definition& definition);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    /// Queued events that carry the object go with it.
    virtual ~Object();

    [[nodiscard]] virtual std::string_view class_name() const { return "UI_WINDOW_OBJECT"; }

    /// Handles `redisplay`, and passes `select` and `double_click` to the user function. Any other
    /// event gives `events::none`.
    virtual EventCode event(const Event& event);

    /// Answers `requests::get_text` with the text, and every other request with its `data`.
    virtual Data information(Request request, const Data& data);

    /// See `StatusFlag::owner_drawn`.
    virtual void draw() { refresh(); }

    /// The text as it is shown. A subclass may answer the text requests with something else.
    [[nodiscard]] virtual std::string text() const { return text_; }
    virtual void set_text(std::string_view text);

    [[nodiscard]] const Region& region() const { return region_; }
    void set_region(const Region& region);
    /// The region in pixels, and the same measured from the corner of the screen.
    [[nodiscard]] virtual Region pixel_region() const;
    [[nodiscard]] Region screen_region() const;

    [[nodiscard]] bool selected() const { return status.has(StatusFlag::selected); }
    void set_selected(bool selected);

    /// Has the screen follow the flags and the status.
    void refresh();

    [[nodiscard]] Container* parent() const { return parent_; }
    /// The outermost parent; the object itself when it has none.
    [[nodiscard]] Object& root();
    /// The neighbours among the parent's children; null at the ends.
    [[nodiscard]] Object* next() const;
    [[nodiscard]] Object* previous() const;

    /// True while the object is in a window that is in the window manager.
    [[nodiscard]] bool on_screen() const { return on_screen_; }

    /// Makes the object current in each of its parents, and gives it the keyboard.
    void make_current();

    std::string name;
    int number = 0;
    ObjectFlags flags;
    AdvancedFlags advanced_flags;
    StatusFlags status;
    UserFunction user_function;
    std::any user_data;             ///< the program's
    std::uint16_t user_status = 0;  ///< the program's
    std::unique_ptr<Peer> peer;     ///< the display's

protected:
    virtual void set_on_screen(bool on_screen);

private:
    friend class Container;

    std::string text_;
    Region region_;
    Container* parent_ = nullptr;
    bool on_screen_ = false;
};

}  // namespace mvx::kit
