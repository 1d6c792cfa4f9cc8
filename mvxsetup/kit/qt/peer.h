/// The Qt widgets that stand for the kit's objects.
///
/// Qt's callbacks only note what the user typed and queue events. No handler of the program runs
/// under Qt's dispatch, so no exception crosses it and no widget is deleted while Qt is using it.
#pragma once

#include <memory>
#include <string_view>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/window.h"

namespace mvx::kit {

class WidgetPeer : public Peer {
public:
    [[nodiscard]] virtual QWidget& widget() = 0;
    /// Makes the widget show what is particular to its kind of object.
    virtual void follow() = 0;
    /// How the widget takes the keyboard, unless its object forbids that.
    [[nodiscard]] virtual Qt::FocusPolicy focus_policy() const = 0;
};

/// A peer that is its own widget.
template <typename Widget, typename Kind>
class PeerOf : public Widget, public WidgetPeer {
public:
    PeerOf(Kind& object, QWidget* parent)
        : Widget(parent), object_(object), focus_policy_(Widget::focusPolicy()) {}

    [[nodiscard]] QWidget& widget() override { return *this; }
    [[nodiscard]] Qt::FocusPolicy focus_policy() const override { return focus_policy_; }

protected:
    [[nodiscard]] Kind& object() const { return object_; }

private:
    Kind& object_;
    Qt::FocusPolicy focus_policy_;
};

/// Null for an object that is off the screen, and for an entry of a list or a combo box.
[[nodiscard]] QWidget* widget_of(const Object& object);

/// Creates and updates the widgets of a window. `behind` is the next window, or null.
void synchronise(Window& window, const Window* behind);

// Each gives null for an object that is not of its kinds.

[[nodiscard]] std::unique_ptr<WidgetPeer> make_button_peer(Object& object, QWidget& parent);
[[nodiscard]] std::unique_ptr<WidgetPeer> make_text_peer(Object& object, QWidget& parent);
[[nodiscard]] std::unique_ptr<WidgetPeer> make_list_peer(Object& object, QWidget& parent);

/// `behind` is the window that the new one belongs to, or null.
[[nodiscard]] std::unique_ptr<WidgetPeer> make_window_peer(Window& window, QWidget* behind);

// For the peers.

/// Queues what the user did to `object`, with the keys that are held down.
void post_input(EventCode type, Object& object);

[[nodiscard]] QString to_qt(std::string_view text);
/// The same for a widget that would take an '&' as the mark of a shortcut.
[[nodiscard]] QString to_label(std::string_view text);
/// The same for a text that wraps: a line may also break after a path separator, so that a long
/// path is broken between its names rather than inside one.
[[nodiscard]] QString to_wrapping(std::string_view text);
/// What `to_wrapping` gave, or a part of it, as the text itself.
[[nodiscard]] QString from_wrapping(QString shown);
/// Null for an empty bitmap, and for one with too few pixels.
[[nodiscard]] QPixmap to_pixmap(const Bitmap& bitmap);
[[nodiscard]] Qt::Alignment alignment_of(const Object& object);
[[nodiscard]] bool is_enter(const QKeyEvent& event);

}  // namespace mvx::kit
