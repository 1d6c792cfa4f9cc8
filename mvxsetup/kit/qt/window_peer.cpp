// The top-level widget of a window.

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/kit/qt/peer.h"

namespace mvx::kit {
namespace {

/// The bitmap by which the desktop shows the program's windows.
constexpr std::string_view icon_bitmap = "window_icon";

Qt::WindowFlags frame_of(const Window& window, bool has_owner) {
    if (window.advanced_flags.has(AdvancedFlag::pop_up)) {
        return Qt::Popup;
    }
    Qt::WindowFlags frame = has_owner ? Qt::Dialog : Qt::Window;
    frame |= Qt::CustomizeWindowHint;
    frame.setFlag(Qt::WindowTitleHint, window.frame_part<Title>() != nullptr);
    frame.setFlag(Qt::WindowSystemMenuHint, window.frame_part<SystemButton>() != nullptr);
    frame.setFlag(Qt::WindowCloseButtonHint, window.frame_part<SystemButton>() != nullptr);
    frame.setFlag(Qt::WindowMinimizeButtonHint, window.frame_part<MinimizeButton>() != nullptr);
    frame.setFlag(Qt::WindowMaximizeButtonHint, window.frame_part<MaximizeButton>() != nullptr);
    return frame;
}

class WindowPeer : public PeerOf<QWidget, Window> {
public:
    WindowPeer(Window& window, QWidget* behind) : PeerOf(window, nullptr) {
        setWindowFlags(frame_of(window, behind != nullptr));
        if (const Bitmap* const icon = stored_bitmap(icon_bitmap)) {
            setWindowIcon(to_pixmap(*icon));
        }
        if (behind == nullptr) {
            return;
        }
        if (window.advanced_flags.has(AdvancedFlag::modal) && windowType() != Qt::Popup) {
            setWindowModality(Qt::ApplicationModal);
        }
        // Not Qt's parent, which would own this widget.
        create();
        windowHandle()->setTransientParent(behind->windowHandle());
    }

    void follow() override {
        setWindowTitle(to_qt(object().text()));
        const Region region = object().pixel_region();
        if (region == placed_) {
            return;
        }
        placed_ = region;
        setMinimumSize(region.width, region.height);
        if (object().advanced_flags.has(AdvancedFlag::fixed_size)) {
            setMaximumSize(region.width, region.height);
        }
        setGeometry(region.left, region.top, region.width, region.height);
    }

protected:
    /// The desktop draws the border of a window that has a title.
    void paintEvent(QPaintEvent* /*event*/) override {
        if (object().frame_part<Border>() != nullptr && object().frame_part<Title>() == nullptr) {
            QPainter painter(this);
            painter.setPen(QWidget::palette().color(QPalette::Mid));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        post_input(events::close_request, object());
    }

    void moveEvent(QMoveEvent* /*event*/) override {
        if (object().pixel_region() == placed_) {
            placed_.left = geometry().left();
            placed_.top = geometry().top();
            object().set_region(placed_);
        }
    }

    /// Receives the keys that the widget in focus had no use for.
    void keyPressEvent(QKeyEvent* event) override {
        if (is_enter(*event)) {
            press(ButtonFlag::default_button);
        } else if (event->key() == Qt::Key_Escape && !press(ButtonFlag::cancel_button)) {
            post_input(events::close_request, object());
        }
    }

private:
    /// False when the window has no button in that role that can be pressed.
    bool press(ButtonFlag role) {
        Object* const found = object().find_if([role](const Object& child) {
            const auto* const button = dynamic_cast<const Button*>(&child);
            return button != nullptr && button->button_flags.has(role) &&
                   !button->flags.has(ObjectFlag::non_selectable);
        });
        if (found != nullptr) {
            post_input(events::select, *found);
        }
        return found != nullptr;
    }

    Region placed_;  ///< where the widget was put, or was moved to by the user
};

}  // namespace

std::unique_ptr<WidgetPeer> make_window_peer(Window& window, QWidget* behind) {
    return std::make_unique<WindowPeer>(window, behind);
}

}  // namespace mvx::kit
