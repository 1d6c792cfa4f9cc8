#include "mvxsetup/kit/qt/peer.h"

#include <iterator>

#include <QGuiApplication>
#include <QKeyEvent>

#include "mvxsetup/kit/application.h"

namespace mvx::kit {

QWidget* widget_of(const Object& object) {
    auto* const peer = dynamic_cast<WidgetPeer*>(object.peer.get());
    return peer != nullptr ? &peer->widget() : nullptr;
}

void post_input(EventCode type, Object& object) {
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
    Event event{.type = type, .data = &object};
    event.keys.set(Key::shift, held.testFlag(Qt::ShiftModifier));
    event.keys.set(Key::control, held.testFlag(Qt::ControlModifier));
    event_manager().put(event);
}

QString to_qt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

QString to_label(std::string_view text) { return to_qt(text).replace('&', "&&"); }

namespace {

constexpr QChar break_opportunity(0x200b);  // a zero-width space

}  // namespace

QString to_wrapping(std::string_view text) {
    QString wrapping = to_qt(text);
    for (const char separator : {'\\', '/'}) {
        wrapping.replace(QChar(separator), QString(QChar(separator)) + break_opportunity);
    }
    return wrapping;
}

QString from_wrapping(QString shown) { return shown.remove(break_opportunity); }

QPixmap to_pixmap(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        std::ssize(bitmap.pixels) / bitmap.width < bitmap.height) {
        return {};
    }
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    auto index = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, ++index) {
            image.setPixel(x, y, palette[*index < palette.size() ? *index : 0].argb);
        }
    }
    return QPixmap::fromImage(image);
}

Qt::Alignment alignment_of(const Object& object) {
    if (object.flags.has(ObjectFlag::right_aligned)) {
        return Qt::AlignVCenter | Qt::AlignRight;
    }
    return object.flags.has(ObjectFlag::centred) ? Qt::AlignCenter
                                                 : Qt::AlignVCenter | Qt::AlignLeft;
}

bool is_enter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace mvx::kit
