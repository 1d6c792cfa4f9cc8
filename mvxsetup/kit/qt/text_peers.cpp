// Prompts, string fields, text fields and icons.

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "mvxsetup/kit/controls.h"
#include "mvxsetup/kit/qt/peer.h"

namespace mvx::kit {
namespace {

class PromptPeer : public PeerOf<QLabel, Object> {
public:
    using PeerOf::PeerOf;

    void follow() override {
        // By default QLabel guesses the format and would render text that looks like markup; a
        // prompt has to appear literally.
        setTextFormat(Qt::PlainText);
        setAlignment(alignment_of(object()));
        setText(to_qt(object().text()));
    }
};

class StringPeer : public PeerOf<QLineEdit, StringField> {
public:
    StringPeer(StringField& field, QWidget* parent) : PeerOf(field, parent) {
        // A limit of zero or less leaves QLineEdit's own default in place.
        if (field.max_length > 0) {
            setMaxLength(field.max_length);
        }
        // The signal textEdited fires for the user's edits but not for setText, so follow does not
        // write back into the field. The lambda holds the field by reference, so the field must
        // outlive the connection.
        connect(this, &QLineEdit::textEdited,
                [&field](const QString& typed) { field.set_text(typed.toStdString()); });
    }

    void follow() override {
        setAlignment(alignment_of(object()));
        setReadOnly(object().flags.has(ObjectFlag::view_only));
        // Setting the same text again would move the cursor from under the user's hands.
        if (const QString wanted = to_qt(object().text()); wanted != text()) {
            setText(wanted);
        }
    }

protected:
    // With a user function, Enter is consumed here and queued as a select, so it does not also
    // press the window's default button. Without one, QLineEdit leaves Enter unhandled and it can
    // travel up to the window.
    void keyPressEvent(QKeyEvent* event) override {
        if (is_enter(*event) && object().user_function) {
            post_input(events::select, object());
        } else {
            QLineEdit::keyPressEvent(event);
        }
    }
};

class TextPeer : public PeerOf<QTextEdit, Object> {
public:
    // Makes the text edit look like plain text on its parent: no frame, no inner margin and a
    // transparent viewport. Being read-only, it still lets the user select and copy.
    TextPeer(Object& field, QWidget* parent) : PeerOf(field, parent) {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        document()->setDocumentMargin(0);
        viewport()->setAutoFillBackground(false);
    }

    void follow() override {
        constexpr int line_gap = 4;  // pixels
        // Replaces the whole document and its block formats, so the spacing below has to be merged
        // in again on each call.
        setPlainText(to_wrapping(object().text()));
        QTextBlockFormat spacing;
        // LineDistanceHeight adds the gap to the natural line height, so the lines do not overlap
        // with a larger font.
        spacing.setLineHeight(line_gap, QTextBlockFormat::LineDistanceHeight);
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(spacing);
    }

protected:
    /// What is copied or dragged is the text, without the marks that let it wrap.
    QMimeData* createMimeDataFromSelection() const override {
        // Qt takes ownership of the returned object. Only plain text is put in it, so rich text
        // holding the wrapping marks cannot get out with it.
        auto* const copy = new QMimeData;
        copy->setText(from_wrapping(textCursor().selection().toPlainText()));
        return copy;
    }
};

/// A sign on a coloured disc.
class IconPeer : public PeerOf<QWidget, Object> {
public:
    using PeerOf::PeerOf;

    // Nothing is cached: paintEvent reads the icon's name afresh, so a repaint is enough.
    void follow() override { update(); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        // The disc is sized from the shorter side: a widget of 40 by 50 gives a side of 32 and a
        // sign 21 pixels high. The lower bound of 1 below matters for tiny widgets, as Qt rejects
        // a pixel size of zero.
        const int side = std::min(width(), height()) * 4 / 5;
        const QRect disc(0, 0, side, side);
        const Look look = look_of(object().text());
        QFont sign_font = font();
        sign_font.setBold(true);
        sign_font.setPixelSize(std::max(1, side * 2 / 3));

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(look.colour));
        painter.drawEllipse(disc);
        // The disc was drawn without a pen to avoid an outline; text needs one, or nothing would
        // be drawn.
        painter.setPen(Qt::white);
        painter.setFont(sign_font);
        painter.drawText(disc, Qt::AlignCenter, look.sign);
    }

private:
    struct Look {
        const char* sign;
        QRgb colour;
    };

    static Look look_of(std::string_view icon) {
        constexpr QRgb blue = 0x2a6fb8;
        constexpr QRgb amber = 0xd9820a;
        constexpr QRgb red = 0xc62828;
        if (icon == icons::exclamation) {
            return {"!", amber};
        }
        if (icon == icons::hand) {
            return {"×", red};
        }
        // A name that matches none of the constants, an empty one included, is shown as
        // information.
        return {icon == icons::question ? "?" : "i", blue};
    }
};

}  // namespace

// Tests the object's dynamic type, and a null result lets make_peer go on to the next factory.
// StringPeer gets the concrete type because it writes back with set_text; the others only read
// through Object.
std::unique_ptr<WidgetPeer> make_text_peer(Object& object, QWidget& parent) {
    if (auto* const field = dynamic_cast<StringField*>(&object)) {
        return std::make_unique<StringPeer>(*field, &parent);
    }
    if (dynamic_cast<Prompt*>(&object) != nullptr) {
        return std::make_unique<PromptPeer>(object, &parent);
    }
    if (dynamic_cast<TextField*>(&object) != nullptr) {
        return std::make_unique<TextPeer>(object, &parent);
    }
    if (dynamic_cast<Icon*>(&object) != nullptr) {
        return std::make_unique<IconPeer>(object, &parent);
    }
    return nullptr;
}

}  // namespace mvx::kit
