// Lists and combo boxes. Their entries have no widgets: row n stands for child n.

#include <algorithm>
#include <iterator>
#include <utility>

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/kit/qt/peer.h"

namespace mvx::kit {
namespace {

constexpr int no_row = -1;

/// Null for a row that is none.
Object* entry_at(const Container& list, int row) {
    return row >= 0 && row < std::ssize(list.children()) ? list.children()[row].get() : nullptr;
}

int current_row(const Container& list) {
    const auto& entries = list.children();
    const auto found = std::ranges::find(entries, list.current(), &std::unique_ptr<Object>::get);
    return found != entries.end() ? static_cast<int>(found - entries.begin()) : no_row;
}

/// The picture of an entry, behind its indent.
QPixmap entry_picture(const Object& entry) {
    const auto* const button = dynamic_cast<const Button*>(&entry);
    QPixmap picture = button != nullptr ? to_pixmap(button->bitmap()) : QPixmap();
    const int indent = entry.pixel_region().left;
    if (picture.isNull() || indent <= 0) {
        return picture;
    }
    QPixmap indented(indent + picture.width(), picture.height());
    indented.fill(Qt::transparent);
    QPainter(&indented).drawPixmap(indent, 0, picture);
    return indented;
}

/// Remembers which entry a row showed last, so that only rows that changed are filled again.
class EntryPeer : public Peer {
public:
    int row = no_row;
};

class ListPeer : public PeerOf<QListWidget, Container> {
public:
    ListPeer(Container& list, QWidget* parent) : PeerOf(list, parent) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTextElideMode(Qt::ElideMiddle);
        connect(this, &QListWidget::clicked,
                [this](const QModelIndex& index) { post(events::select, index.row()); });
    }

    void follow() override {
        const bool scrolls = object().frame_part<ScrollBar>() != nullptr;
        setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        const int rows = static_cast<int>(object().children().size());
        while (count() > rows) {
            delete takeItem(count() - 1);
        }
        while (count() < rows) {
            addItem(QString());
        }
        for (int row = 0; row < rows; ++row) {
            follow_row(row);
        }
        setCurrentRow(current_row(object()));
        scrollToItem(currentItem());
    }

protected:
    /// A press below the last row leaves the current entry highlighted.
    void mousePressEvent(QMouseEvent* event) override {
        refilled_ = false;
        if (indexAt(event->pos()).isValid()) {
            QListWidget::mousePressEvent(event);
        }
    }

    /// When the first click has refilled the list, the second is not meant for what is there now.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int row = indexAt(event->pos()).row();
        const auto* const button = dynamic_cast<const Button*>(entry_at(object(), row));
        if (!refilled_ && button != nullptr && button->button_flags.has(ButtonFlag::double_click)) {
            post(events::double_click, row);
        }
        after_double_click_ = true;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!std::exchange(after_double_click_, false)) {
            QListWidget::mouseReleaseEvent(event);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (is_enter(*event) || event->key() == Qt::Key_Space) {
            post(events::select, currentRow());
        } else {
            QListWidget::keyPressEvent(event);
        }
    }

private:
    void post(EventCode type, int row) const {
        if (Object* const entry = entry_at(object(), row)) {
            post_input(type, *entry);
        }
    }

    void follow_row(int row) {
        Object& entry = *object().children()[row];
        if (!entry.peer) {
            entry.peer = std::make_unique<EntryPeer>();
            refilled_ = true;
        }
        auto& shown = static_cast<EntryPeer&>(*entry.peer);
        if (shown.stale || shown.row != row) {
            item(row)->setText(to_qt(entry.text()));
            item(row)->setData(Qt::DecorationRole, entry_picture(entry));
            item(row)->setSizeHint({0, row_height()});
            shown.row = row;
            shown.stale = false;
        }
    }

    /// A list that is all of a pop-up has the roomy rows of a menu.
    [[nodiscard]] int row_height() const {
        const int cell = display().metrics().cell_height;
        constexpr int menu_spacing = 3;  // pixels
        return object().flags.has(ObjectFlag::fills_parent) ? cell + menu_spacing : cell * 3 / 4;
    }

    bool refilled_ = false;
    bool after_double_click_ = false;
};

class ComboPeer : public PeerOf<QComboBox, Container> {
public:
    ComboPeer(Container& box, QWidget* parent) : PeerOf(box, parent) {
        connect(this, &QComboBox::activated, [&box](int row) {
            if (Object* const entry = entry_at(box, row)) {
                post_input(events::select, *entry);
            }
        });
    }

    void follow() override {
        clear();
        setPlaceholderText(to_qt(object().text()));
        for (const auto& entry : object().children()) {
            addItem(QIcon(entry_picture(*entry)), to_qt(entry->text()));
        }
        setCurrentIndex(current_row(object()));
    }
};

}  // namespace

std::unique_ptr<WidgetPeer> make_list_peer(Object& object, QWidget& parent) {
    if (auto* const list = dynamic_cast<VerticalList*>(&object)) {
        return std::make_unique<ListPeer>(*list, &parent);
    }
    if (auto* const box = dynamic_cast<ComboBox*>(&object)) {
        return std::make_unique<ComboPeer>(*box, &parent);
    }
    return nullptr;
}

}  // namespace mvx::kit
