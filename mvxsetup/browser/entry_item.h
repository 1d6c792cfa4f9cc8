/// The rows of the File Service window's lists and of its drive box.
#pragma once

#include <string>
#include <string_view>

#include "mvxsetup/kit/button.h"

namespace mvx::mvxsetup {

enum class EntryKind : int {
    directory_above = 1,
    listed_directory = 2,
    sub_directory = 3,
    fixed_drive = 4,
    network_drive = 5,
    removable_drive = 6,
    file = 7,
};

/// Selecting an entry posts the event of its kind. A double click on a file also confirms it.
class EntryItem : public kit::Button {
public:
    /// The event carries `path`, whatever the label says. While `navigation`, which must outlive
    /// the entry, is false, directories and drives post nothing.
    EntryItem(EntryKind kind, int indent, std::string_view label, std::string path,
              const bool& navigation);

private:
    void post(kit::EventCode input) const;

    EntryKind kind_;
    std::string path_;
    const bool& navigation_;
};

}  // namespace mvx::mvxsetup
