/// Text files read and written line by line, in a table of 100 channels. Lines end with CR LF.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace mvx::setmvx {

/// The sign of a mode does not matter.
enum class ChannelMode : int {
    update = 0,  ///< an existing file, to read and write
    read = 1,
    create = 2,  ///< created or emptied, to read and write
    append = 3,
};

enum class ChannelStatus : int {
    ok = 0,
    failed = -12,  ///< opening or closing failed, or no channel is free
    bad_mode = -13,
    not_created = -22,
    end_of_file = -23,
    read_error = -25,  ///< also a last line without a line end, which is returned
    write_error = -26,
    line_too_long = -42,  ///< its first 1023 characters; the next read goes on with the rest
};

class TextChannels {
public:
    static constexpr int no_channel = -1;

    struct Opened {
        ChannelStatus status = ChannelStatus::ok;
        int channel = no_channel;
    };
    struct Line {
        ChannelStatus status = ChannelStatus::ok;
        std::string text;
    };

    /// Opens a file, whose name is not expanded, on the first free channel.
    [[nodiscard]] Opened open_text_channel(std::string_view name, ChannelMode mode);
    /// Writes at most 1024 characters, without trailing blanks; one blank for a blank text.
    [[nodiscard]] ChannelStatus write_text_line(int channel, std::string_view text);
    [[nodiscard]] Line read_text_line(int channel);
    /// After a failure the channel stays taken.
    [[nodiscard]] ChannelStatus close_text_channel(int channel);

private:
    struct Stream {
        platform::File file;
        std::int64_t position = 0;
        bool appends = false;
    };

    /// Null for a channel that is not open.
    [[nodiscard]] Stream* stream_of(int channel);

    std::array<std::optional<Stream>, 100> streams_;
};

}  // namespace mvx::setmvx
