// Push buttons, check boxes and radio buttons.

#include <algorithm>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "mvxsetup/kit/qt/peer.h"

namespace mvx::kit {
namespace {

template <typename Widget>
class ButtonPeer : public PeerOf<Widget, Button> {
public:
    ButtonPeer(Button& button, QWidget* parent) : PeerOf<Widget, Button>(button, parent) {
        this->setAutoExclusive(false);
        QObject::connect(this, &QAbstractButton::clicked,
                         [&button] { post_input(events::select, button); });
    }

    void follow() override {
        this->setText(to_label(this->object().text()));
        this->setChecked(this->object().selected());
    }

protected:
    /// The object decides what a press does to its state.
    void nextCheckState() override {}
};

/// Draws its own label, since Qt's buttons can only centre theirs.
class PushButtonPeer : public ButtonPeer<QPushButton> {
public:
    PushButtonPeer(Button& button, QWidget* parent) : ButtonPeer(button, parent) {
        setCheckable(true);
    }

    void follow() override {
        ButtonPeer::follow();
        setFlat(object().button_flags.has(ButtonFlag::flat));
        picture_ = to_pixmap(object().bitmap());
        const int growth = std::max(0, picture_.height() + Button::padding - height());
        setGeometry(geometry().adjusted(0, -growth / 2, 0, growth - growth / 2));
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        paint_label(painter);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (is_enter(*event)) {
            click();
        } else {
            QPushButton::keyPressEvent(event);
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (object().button_flags.has(ButtonFlag::double_click)) {
            post_input(events::double_click, object());
        } else {
            QPushButton::mouseDoubleClickEvent(event);
        }
    }

private:
    void paint_label(QStylePainter& painter) const {
        const bool keep_end = object().flags.has(ObjectFlag::right_aligned);
        const QString label = fontMetrics().elidedText(to_qt(object().text()),
                                                       keep_end ? Qt::ElideLeft : Qt::ElideRight,
                                                       object().text_room());
        const int gap = picture_.isNull() || label.isEmpty() ? 0 : Button::padding;
        QRect room = rect().adjusted(Button::padding, 0, -Button::padding, 0);
        if (object().flags.has(ObjectFlag::centred)) {
            const int used = picture_.width() + gap + fontMetrics().horizontalAdvance(label);
            room.setLeft((width() - used) / 2);
        }
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        painter.drawItemPixmap(room, Qt::AlignVCenter | Qt::AlignLeft,
                               QIcon(picture_).pixmap(picture_.size(), mode));
        room.adjust(picture_.width() + gap, 0, 0, 0);
        const Qt::Alignment side = Qt::AlignVCenter | (keep_end ? Qt::AlignRight : Qt::AlignLeft);
        painter.drawItemText(room, static_cast<int>(side), QWidget::palette(), isEnabled(), label,
                             QPalette::ButtonText);
    }

    QPixmap picture_;
};

}  // namespace

std::unique_ptr<WidgetPeer> make_button_peer(Object& object, QWidget& parent) {
    auto* const button = dynamic_cast<Button*>(&object);
    if (button == nullptr) {
        return nullptr;
    }
    if (button->button_flags.has(ButtonFlag::check_box)) {
        return std::make_unique<ButtonPeer<QCheckBox>>(*button, &parent);
    }
    if (button->button_flags.has(ButtonFlag::radio)) {
        return std::make_unique<ButtonPeer<QRadioButton>>(*button, &parent);
    }
    return std::make_unique<PushButtonPeer>(*button, &parent);
}

}  // namespace mvx::kit
