/// Replacing a file in one step, so that a failure or a crash leaves the old one whole.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/file.h"
#include "platform/temporary_name.h"

namespace mvx::platform {

/// A temporary file beside its target. It takes the target's place and permissions at `commit`,
/// and is removed if that never comes. A link is followed to the file that it names, and a device
/// or a pipe is written directly.
class Replacement {
public:
    /// Starts the new contents of `target`. Fails as well when the target is there and may not be
    /// written. The temporary file is created afresh, under `temporary_name` when that is given and
    /// free, else under a name of its own; a file that is there already is never touched.
    [[nodiscard]] std::error_code open(std::string_view target,
                                       std::string_view temporary_name = {});

    [[nodiscard]] File& file() { return file_; }

    /// Closes the file and puts it in the target's place.
    [[nodiscard]] std::error_code commit();

private:
    void discard();

    File file_;
    std::string target_;
    TemporaryName temporary_;  ///< owns nothing when the target is written directly
};

}  // namespace mvx::platform
