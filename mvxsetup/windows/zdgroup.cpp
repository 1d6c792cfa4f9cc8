#include "mvxsetup/windows/zdgroup.h"

namespace mvx::mvxsetup {

void ZdGroup::translate(std::optional<std::string_view> section) {
    if (section) {
        section_ = *section;
    }
    if (!section_) {
        return;
    }
    set_text(group_text(name));
    for (const auto& child : children()) {
        if (!child->flags.has(kit::ObjectFlag::keeps_text)) {
            if (const std::string words = group_text(child->name); words != child->name) {
                child->information(kit::requests::set_text, words);
            }
        }
    }
}

std::string ZdGroup::group_text(std::string_view key) const {
    return section_ ? strings_.text(*section_, key) : std::string(key);
}

}  // namespace mvx::mvxsetup
