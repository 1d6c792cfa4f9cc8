/// Files that are needed only for a while, and are not left behind.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file.h"

namespace mvx::platform {

/// Owns a file by its name, and removes it in the end.
///
/// That holds too when SIGINT, SIGTERM, SIGHUP or SIGPIPE ends the process, which still dies of
/// the signal. One that is ignored, or has a handler, is left as it is. A forked child never
/// removes its parent's files. All names are used from one thread.
class TemporaryName {
public:
    /// Creates `path` in `file` and owns it, after removing any file owned before. `mode` is
    /// `create_new` or `create_private`, so that the file is nobody else's.
    [[nodiscard]] std::error_code create(File& file, std::string_view path, OpenMode mode);

    /// Puts the file in the place of `target`, in one step, and owns it no more.
    [[nodiscard]] std::error_code keep_as(std::string_view target);

    /// The path that `create` was given; "" when no file is owned.
    [[nodiscard]] std::string_view text() const;

    /// An owned file, in the list that the handler of the signals walks.
    struct Entry;

private:
    struct Remove {
        void operator()(Entry* entry) const;
    };

    std::unique_ptr<Entry, Remove> entry_;
};

}  // namespace mvx::platform
