#include "mvxsetup/browser/entry_item.h"

#include <utility>

#include "mvxsetup/browser/browser_events.h"
#include "mvxsetup/browser/pictures.h"
#include "mvxsetup/kit/application.h"

namespace mvx::mvxsetup {
namespace {

constexpr int entry_width = 22;

}  // namespace

EntryItem::EntryItem(EntryKind kind, int indent, std::string_view label, std::string path,
                     const bool& navigation)
    : Button({.left = indent, .width = entry_width}, label,
             kit::ButtonFlag::shared_bitmap | kit::ButtonFlag::flat | kit::ButtonFlag::double_click,
             {}),
      kind_(kind),
      path_(std::move(path)),
      navigation_(navigation) {
    set_bitmap(entry_picture(kind));
    user_function = [this](kit::Object&, const kit::Event& input) {
        post(input.type);
        return input.type;
    };
}

void EntryItem::post(kit::EventCode input) const {
    kit::EventManager& queue = kit::event_manager();
    switch (kind_) {
    case EntryKind::directory_above:
    case EntryKind::listed_directory:
    case EntryKind::sub_directory:
        if (navigation_) {
            queue.put({browser_events::directory_picked, path_});
        }
        break;
    case EntryKind::fixed_drive:
    case EntryKind::network_drive:
    case EntryKind::removable_drive:
        if (navigation_ && input == kit::events::select) {
            queue.put({browser_events::drive_picked, path_});
        }
        break;
    default:
        queue.put({browser_events::file_picked, path_});
        if (input == kit::events::double_click) {
            queue.put({browser_events::ok});
        }
    }
}

}  // namespace mvx::mvxsetup
