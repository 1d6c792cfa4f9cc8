/// A group from the data file that translates itself and its children.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mvxsetup/kit/container.h"
#include "mvxsetup/services/string_table.h"

namespace mvx::mvxsetup {

/// Takes its words from `strings`, which must outlive it.
class ZdGroup : public kit::Group {
public:
    ZdGroup(const kit::Definition& definition, const StringTable& strings)
        : Group(definition), strings_(strings) {}

    /// Gives the group, and each child whose name is a key, its text from `section`, or from the
    /// section that was given last.
    void translate(std::optional<std::string_view> section = std::nullopt);

    /// The text of `key` in the group's section; at worst the key itself.
    [[nodiscard]] std::string group_text(std::string_view key) const;

private:
    const StringTable& strings_;
    std::optional<std::string> section_;
};

}  // namespace mvx::mvxsetup
