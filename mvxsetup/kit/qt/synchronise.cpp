// Brings the tree of widgets into line with the tree of objects.

#include <QGroupBox>

#include "mvxsetup/kit/qt/peer.h"

namespace mvx::kit {
namespace {

// Serves groups and, through make_peer, whatever object the other factories refuse. The caption
// decides its look: without one it is a bare container for its children.
class GroupPeer : public PeerOf<QGroupBox, Object> {
public:
    using PeerOf::PeerOf;

    void follow() override {
        setTitle(to_label(object().text()));
        // An untitled group stays transparent, so what its parent draws behind it still shows.
        setAutoFillBackground(!title().isEmpty());
    }

protected:
    // Skipping the base call leaves out the frame as well as the title. The children are widgets
    // of their own and paint regardless.
    void paintEvent(QPaintEvent* event) override {
        if (!title().isEmpty()) {
            QGroupBox::paintEvent(event);
        }
    }
};

// Asks the factories in turn and takes the first peer that is not null. The result is therefore
// never null, which synchronise_child relies on when it dereferences it.
std::unique_ptr<WidgetPeer> make_peer(Object& object, QWidget& parent) {
    for (const auto make : {make_button_peer, make_text_peer, make_list_peer}) {
        if (std::unique_ptr<WidgetPeer> peer = make(object, parent)) {
            return peer;
        }
    }
    return std::make_unique<GroupPeer>(object, &parent);
}

void synchronise_children(const Container& container, QWidget& parent);

// Creates the peer on the first visit and keeps it in the object for later ones. A group's
// children are reached only while the group itself is stale, so a change to a child shows only if
// its ancestors are marked stale too.
void synchronise_child(Object& object, QWidget& parent) {
    if (!object.peer) {
        object.peer = make_peer(object, parent);
    }
    auto& peer = static_cast<WidgetPeer&>(*object.peer);
    QWidget& widget = peer.widget();
    if (peer.stale) {
        const Region region = object.pixel_region();
        // Regions count from the parent's client area, but Qt counts from the widget's corner.
        // With a client offset of 8, a child at left 30 is placed at x 38.
        const Point offset = object.parent()->client_offset();
        widget.setGeometry(offset.x + region.left, offset.y + region.top, region.width,
                           region.height);
        widget.setEnabled(!object.flags.has(ObjectFlag::non_selectable));
        const bool no_focus = object.advanced_flags.has(AdvancedFlag::no_focus);
        // Restores the policy saved at construction, because an earlier pass may have overwritten
        // the widget's current one with NoFocus.
        widget.setFocusPolicy(no_focus ? Qt::NoFocus : peer.focus_policy());
        peer.follow();
        if (const auto* const group = dynamic_cast<const Group*>(&object)) {
            synchronise_children(*group, widget);
        }
        widget.show();
        peer.stale = false;
    }
}

void synchronise_children(const Container& container, QWidget& parent) {
    for (const auto& child : container.children()) {
        synchronise_child(*child, parent);
    }
}

/// The widgets that can take the keyboard, in the order of their objects.
void collect_focusable(const Container& container, std::vector<QWidget*>& widgets) {
    for (const auto& child : container.children()) {
        if (const auto* const group = dynamic_cast<const Group*>(child.get())) {
            collect_focusable(*group, widgets);
        } else if (QWidget* const widget = widget_of(*child);
                   widget->focusPolicy() != Qt::NoFocus) {
            widgets.push_back(widget);
        }
    }
}

/// The innermost widget along the chain of current objects; null when there is none.
QWidget* current_widget(const Container& container) {
    const Object* const current = container.current();
    if (const auto* const group = dynamic_cast<const Group*>(current)) {
        // A current group without a current child gives null, and arrange_keyboard then falls back
        // to the first focusable widget.
        return current_widget(*group);
    }
    return current != nullptr ? widget_of(*current) : nullptr;
}

// Must follow synchronise_children, since collect_focusable uses the widgets without a null test.
// The tab order is linked pair by pair from the front: for A, B, C first A to B, then B to C.
void arrange_keyboard(Window& window) {
    std::vector<QWidget*> widgets;
    collect_focusable(window, widgets);
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
    if (window.focus_pending && !widgets.empty()) {
        QWidget* const current = current_widget(window);
        const bool usable = current != nullptr && current->focusPolicy() != Qt::NoFocus;
        (usable ? current : widgets.front())->setFocus(Qt::OtherFocusReason);
    }
    // Cleared even when nothing could take the focus, so a later update does not move it unasked.
    window.focus_pending = false;
}

}  // namespace

void synchronise(Window& window, const Window* behind) {
    if (!window.peer) {
        window.peer = make_window_peer(window, behind != nullptr ? widget_of(*behind) : nullptr);
    }
    auto& peer = static_cast<WidgetPeer&>(*window.peer);
    if (peer.stale) {
        peer.follow();
        // The children are built and the focus is chosen before the window is shown, so it first
        // appears complete.
        synchronise_children(window, peer.widget());
        arrange_keyboard(window);
        peer.widget().show();
        // Marks the focus before any key is pressed, so that the user sees what Enter would do.
        peer.widget().setAttribute(Qt::WA_KeyboardFocusChange);
        peer.stale = false;
    }
}

}  // namespace mvx::kit
