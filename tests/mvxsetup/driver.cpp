/*
 * Plays the user for tests: it finds the Qt widget behind a kit object, sends it mouse and key
 * events, and then hands the resulting kit events to the window manager until none is left. Some
 * actions open a window that runs a loop of its own, so the call does not return until that window
 * closes. For these a test queues steps beforehand, and the idle hook of the event manager runs
 * one whenever such a loop has nothing to do. Queue, hook and settle() share the flag that marks a
 * running step.
 */
#include "tests/mvxsetup/driver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

#include "mvxsetup/kit/controls.h"
#include "mvxsetup/kit/qt/peer.h"
#include "platform/environment.h"

namespace mvx::test {
namespace {

/// A point of a widget.
struct Spot {
    QWidget* widget;
    // In the widget's own coordinates; a click translates it to those of the window.
    QPoint point;
};

// Lets the display exchange before the lookup, and throws where there is no widget, so callers can
// use the result unchecked.
QWidget& widget_on_screen(const kit::Object& object) {
    kit::display().exchange();
    QWidget* const widget = kit::widget_of(object);
    if (widget == nullptr) {
        throw std::runtime_error("not on the screen: " + object.name + " " + object.text());
    }
    return *widget;
}

// The row is the entry's position among its parent's children, so the Qt model must keep the same
// order. The entry must have a parent.
int row_of(const kit::Object& entry) {
    const auto& entries = entry.parent()->children();
    return static_cast<int>(std::ranges::find(entries, &entry, &std::unique_ptr<kit::Object>::get) -
                            entries.begin());
}

Spot spot_of(const kit::Object& object) {
    if (dynamic_cast<const kit::VerticalList*>(object.parent()) != nullptr) {
        auto& view = dynamic_cast<QAbstractItemView&>(widget_on_screen(*object.parent()));
        const QModelIndex index = view.model()->index(row_of(object), 0);
        // An entry of a list has no widget of its own. It is scrolled into view first, since its
        // rectangle is relative to the visible part and would otherwise lie outside it.
        view.scrollTo(index);
        return {view.viewport(), view.visualRect(index).center()};
    }
    // Near the left, where a check box and a radio button have their marks.
    QWidget& widget = widget_on_screen(object);
    return {&widget, {8, widget.height() / 2}};
}

/// Opens the box and picks the entry with the keys: Qt ignores a click that follows too soon.
void pick(const kit::Object& entry) {
    auto& box = dynamic_cast<QComboBox&>(widget_on_screen(*entry.parent()));
    box.showPopup();
    box.view()->setCurrentIndex(box.model()->index(row_of(entry), 0));
    QTest::keyClick(box.view(), Qt::Key_Return);
}

std::string message_of(const kit::Window& box) {
    const kit::Object* const text = box.find_if([](const kit::Object& object) {
        return dynamic_cast<const kit::TextField*>(&object) != nullptr;
    });
    return text != nullptr ? text->text() : "";
}

// What counts as clipped depends on the widget: a button compares its text with the room for it, a
// text edit compares heights because it wraps lines, and the rest compare the width that Qt asks
// for with the one they have.
bool is_clipped(const kit::Object& object, QWidget& widget) {
    const int width = kit::display().text_width(object.text());
    if (dynamic_cast<QPushButton*>(&widget) != nullptr) {
        return !object.flags.has(kit::ObjectFlag::right_aligned) && width > 0 &&
               width > dynamic_cast<const kit::Button&>(object).text_room();
    }
    if (const auto* const edit = dynamic_cast<QTextEdit*>(&widget)) {
        return edit->document()->size().height() > edit->viewport()->height();
    }
    if (dynamic_cast<QLineEdit*>(&widget) != nullptr ||
        dynamic_cast<QAbstractItemView*>(&widget) != nullptr) {
        return false;  // these scroll
    }
    return widget.minimumSizeHint().width() > widget.width();
}

}  // namespace

Driver::Driver(const kit::Program& program, std::vector<std::string> arguments) {
    // Has to be set before the application is created, as Qt chooses its platform plugin then.
    platform::set_environment("QT_QPA_PLATFORM", "offscreen");
    platform::set_environment("QT_LOGGING_RULES", "default.warning=false");
    application_ = std::make_unique<kit::Application>(std::move(arguments), program);
    application_->event_manager.on_idle = [this] { serve_waiting_loop(); };
}

Driver::~Driver() {
    // When an exception is unwinding the test, steps left over are a mere consequence and not
    // worth a second failure.
    if (std::uncaught_exceptions() == 0) {
        EXPECT_EQ(steps_.size(), 0U) << "an expected window never came";
    }
}

void Driver::settle() {
    // Inside a step the waiting loop further up the call stack handles the events; polling here
    // would take them away from it.
    if (in_step_) {
        return;
    }
    while (const std::optional<kit::Event> event = kit::event_manager().poll()) {
        kit::window_manager().event(*event);
    }
}

void Driver::serve_waiting_loop() {
    if (steps_.empty()) {
        // With no step queued nobody would ever close this window and the test would hang. So it
        // is reported and closed, and an empty event wakes the loop to let it notice.
        ADD_FAILURE() << "unexpected window: " << front().text() << ": " << message_of(front());
        kit::window_manager().close(front());
        kit::event_manager().put({});
        return;
    }
    const auto step = std::move(steps_.front());
    // Taken off the queue before it runs, as a step may queue further ones.
    steps_.pop_front();
    in_step_ = true;
    step(front());
    in_step_ = false;
}

void Driver::click(kit::Object& object, kit::Flags<kit::Key> keys) {
    // Entries of a combo box live in its popup and are picked with keys.
    if (dynamic_cast<kit::ComboBox*>(object.parent()) != nullptr) {
        pick(object);
    } else {
        Qt::KeyboardModifiers held;
        held.setFlag(Qt::ShiftModifier, keys.has(kit::Key::shift));
        held.setFlag(Qt::ControlModifier, keys.has(kit::Key::control));
        // Through the window, as a real pointer does: what covers the widget gets the click.
        const Spot spot = spot_of(object);
        QWidget* const window = spot.widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, held,
                          spot.widget->mapTo(window, spot.point));
    }
    settle();
}

void Driver::click(std::string_view text) { click(showing(text)); }

void Driver::double_click(kit::Object& object) {
    const Spot spot = spot_of(object);
    // The first click may close the window and delete the widget; the guarded pointer is then null
    // and the second press is left out.
    const QPointer<QWidget> widget = spot.widget;
    click(object);
    if (widget) {
        QMouseEvent second(QEvent::MouseButtonDblClick, spot.point, widget->mapToGlobal(spot.point),
                           Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &second);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, spot.point);
    }
    settle();
}

void Driver::type(kit::Object& field, std::string_view text) {
    QWidget& widget = widget_on_screen(field);
    widget.setFocus();
    // Selects and deletes the old content, so the text replaces it.
    QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Delete);
    for (const QChar character : kit::to_qt(text)) {
        // The character travels as the text of the event, so letters without a key code, such as
        // é, can be typed too.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, character);
        QApplication::sendEvent(&widget, &key);
    }
    settle();
}

void Driver::press(KeyName key) {
    // Must follow the order of KeyName, whose value is the index; at() throws for one beyond the
    // sixth.
    constexpr std::array codes{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
                               Qt::Key_Tab,    Qt::Key_Up,     Qt::Key_Down};
    QWidget& window = widget_on_screen(front());
    QWidget* const focus = window.focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, codes.at(static_cast<std::size_t>(key)));
    settle();
}

void Driver::close(kit::Window& window) {
    widget_on_screen(window).close();
    settle();
}

void Driver::when_waiting(std::function<void(kit::Window&)> step) {
    // Steps run in the order in which they were queued, one for each wait.
    steps_.push_back(std::move(step));
}

void Driver::will_answer(std::string button) {
    // Runs only once the box is up, hence the copy of the button's text. The message is noted
    // before the click, which may close the box.
    when_waiting([this, button = std::move(button)](kit::Window& box) {
        messages.push_back(message_of(box));
        EXPECT_EQ(clipped_texts(), std::vector<std::string>{});
        click(button);
    });
}

kit::Window& Driver::front() {
    if (kit::window_manager().windows().empty()) {
        throw std::runtime_error("no window is on the screen");
    }
    return *kit::window_manager().windows().front();
}

// Looks only in the front window, for the exact text, and returns the first match.
kit::Object& Driver::showing(std::string_view text) {
    // A box shows the text of one of its entries, and a caption may repeat that of a button.
    kit::Object* const found = front().find_if([&](const kit::Object& object) {
        return object.text() == text && dynamic_cast<const kit::Container*>(&object) == nullptr;
    });
    if (found == nullptr) {
        throw std::runtime_error("nothing shows " + std::string(text));
    }
    return *found;
}

std::string Driver::shown_text(kit::Object& object) {
    const QWidget& widget = widget_on_screen(object);
    for (const char* const property : {"text", "plainText", "currentText", "title"}) {
        // A property that the widget's class lacks gives an invalid value, and the next is tried.
        // An empty text is still valid, so an empty field gives "" and not the window title.
        if (const QVariant text = widget.property(property); text.isValid()) {
            return text.toString().toStdString();
        }
    }
    return widget.windowTitle().toStdString();
}

bool Driver::has_focus(kit::Object& object) {
    QWidget& widget = widget_on_screen(object);
    return widget.window()->focusWidget() == &widget;
}

std::vector<std::string> Driver::clipped_texts() {
    // Called for its effects: the display is brought up to date, and a missing window throws.
    widget_on_screen(front());
    std::vector<std::string> clipped;
    static_cast<void>(front().find_if([&](const kit::Object& object) {
        QWidget* const widget = kit::widget_of(object);
        if (widget != nullptr && is_clipped(object, *widget)) {
            clipped.push_back(object.text());
        }
        // Never accepting an object makes the search visit them all.
        return false;
    }));
    return clipped;
}

}  // namespace mvx::test
