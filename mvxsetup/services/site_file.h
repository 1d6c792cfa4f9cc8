/// Writing settings into an environment file that the site also edits by hand.
///
/// Rewriting the file from the environment store would lose whatever that store does not hold: the
/// keys under a condition that is false today, and all of them when the file is not on the ENV
/// list. So only the lines of the settings change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"

namespace mvx::mvxsetup {

/// A variable and its value, in which '+' and '#' stand for themselves.
struct Setting {
    std::string_view name;
    std::string value;
};

/// True when the setting fits one line of a message file.
[[nodiscard]] bool loads_back(const Setting& setting);

/// Replaces the file, in one step, by one that gives the settings their values under any condition.
/// Fails, too, for a file whose conditions do not close: no program could load it.
[[nodiscard]] core::Status update_site_file(std::string_view path,
                                            const std::vector<Setting>& settings);

}  // namespace mvx::mvxsetup
