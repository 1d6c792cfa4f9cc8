// Prompts, string fields, text fields and icons.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextEdit>

#include "mvxsetup/kit/controls.h"
#include "mvxsetup/kit/qt/peer.h"

namespace mvx::kit {
namespace {

class PromptPeer : public PeerOf<QLabel, Object> {
public:
    using PeerOf::PeerOf;

    void follow() override {
        setTextFormat(Qt::PlainText);
        setAlignment(alignment_of(object()));
        setText(to_qt(object().text()));
    }
};

class StringPeer : public PeerOf<QLineEdit, StringField> {
public:
    StringPeer(StringField& field, QWidget* parent) : PeerOf(field, parent) {
        if (field.max_length > 0) {
            setMaxLength(field.max_length);
        }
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
    TextPeer(Object& field, QWidget* parent) : PeerOf(field, parent) {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        document()->setDocumentMargin(0);
        viewport()->setAutoFillBackground(false);
    }

    void follow() override { setPlainText(to_qt(object().text())); }
};

class IconPeer : public PeerOf<QLabel, Object> {
public:
    using PeerOf::PeerOf;

    void follow() override {
        constexpr int side = 32;
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setPixmap(style()->standardIcon(standard_icon(object().text())).pixmap(side));
    }

private:
    static QStyle::StandardPixmap standard_icon(std::string_view icon) {
        if (icon == icons::question) {
            return QStyle::SP_MessageBoxQuestion;
        }
        if (icon == icons::exclamation) {
            return QStyle::SP_MessageBoxWarning;
        }
        return icon == icons::hand ? QStyle::SP_MessageBoxCritical
                                   : QStyle::SP_MessageBoxInformation;
    }
};

}  // namespace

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
