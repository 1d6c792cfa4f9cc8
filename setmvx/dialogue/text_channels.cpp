/*
 * Keeps a fixed table of open text files and does its own line handling on top of reads and writes
 * at explicit positions. open_text_channel hands out the index of a free slot, which the other
 * calls turn back into a stream through stream_of. Each stream has a single position, shared by
 * reading and writing, so a write after a read lands where the reading stopped, except on a
 * channel that appends. Closing empties the slot for a later open.
 */
#include "setmvx/dialogue/text_channels.h"

#include <algorithm>
#include <cstdlib>

#include "platform/stream.h"
#include "platform/text.h"
#include "records/numeric/texts.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t max_text_length = 1024;
constexpr std::size_t max_read_length = 1023;

/// `text` without its trailing blanks, but always with its first character.
std::string_view significant(std::string_view text) {
    // The minimum of 1 turns a text of blanks into one blank; an empty text stays empty, since
    // substr stops at its end.
    return text.substr(0, std::max<std::size_t>(records::trimmed(text, max_text_length).size(), 1));
}

std::optional<platform::OpenMode> host_mode(ChannelMode mode) {
    switch (mode) {
    case ChannelMode::update:
        return platform::OpenMode::update;
    case ChannelMode::read:
        return platform::OpenMode::read;
    case ChannelMode::create:
        return platform::OpenMode::create;
    case ChannelMode::append:
        return platform::OpenMode::append;
    }
    return std::nullopt;
}

void drop_trailing_returns(std::string& text) { text.resize(text.find_last_not_of('\r') + 1); }

}  // namespace

TextChannels::Stream* TextChannels::stream_of(int channel) {
    // The range is tested before the slot is looked at, so any number, no_channel included, may be
    // passed in.
    if (channel < 0 || channel >= std::ssize(streams_) || !streams_[channel]) {
        return nullptr;
    }
    return &*streams_[channel];
}

TextChannels::Opened TextChannels::open_text_channel(std::string_view name, ChannelMode mode) {
    // A mode of -2 thus opens like 2, create.
    mode = static_cast<ChannelMode>(std::abs(static_cast<int>(mode)));
    const std::optional<platform::OpenMode> open_mode = host_mode(mode);
    if (!open_mode) {
        return {ChannelStatus::bad_mode};
    }
    // Looked for first, so that a file is not emptied for an open that has to fail.
    const auto free = std::find(streams_.begin(), streams_.end(), std::nullopt);
    if (free == streams_.end()) {
        return {ChannelStatus::failed};
    }
    // The stream is built outside the table and moved in only once the file is open, so a failed
    // open leaves the slot free.
    Stream stream{.appends = mode == ChannelMode::append};
    if (stream.file.open(significant(name), *open_mode)) {
        return {mode == ChannelMode::create ? ChannelStatus::not_created : ChannelStatus::failed};
    }
    *free = std::move(stream);
    return {ChannelStatus::ok, static_cast<int>(free - streams_.begin())};
}

ChannelStatus TextChannels::write_text_line(int channel, std::string_view text) {
    Stream* const stream = stream_of(channel);
    if (stream == nullptr) {
        return ChannelStatus::write_error;
    }
    text = significant(text);
    const std::string line = platform::concat(text.substr(0, text.find('\0')), platform::crlf);
    if (stream->appends) {
        // The end is asked for again before each write, so a line also goes behind what was added
        // to the file by other means.
        stream->position = stream->file.size().value_or(stream->position);
    }
    if (stream->file.write_at(stream->position, line)) {
        return ChannelStatus::write_error;
    }
    stream->position += std::ssize(line);
    return ChannelStatus::ok;
}

TextChannels::Line TextChannels::read_text_line(int channel) {
    Stream* const stream = stream_of(channel);
    if (stream == nullptr) {
        return {ChannelStatus::read_error};
    }
    std::string text(max_read_length, ' ');
    text.resize(stream->file.read_at(stream->position, text).value_or(0));
    const std::size_t line_feed = text.find('\n');
    if (line_feed != std::string::npos) {
        // The position moves past the line feed before the text is cut: "AB", CR, LF advances it
        // by 4 and returns "AB". With both end characters inside the 1023 read, the longest line
        // returned whole has 1021 characters.
        stream->position += static_cast<std::int64_t>(line_feed) + 1;
        text.resize(line_feed);
        drop_trailing_returns(text);
        return {ChannelStatus::ok, text};
    }
    // No line feed was found, so what was read is consumed as it is. A full buffer means that the
    // line goes on; a shorter one means that the file ended.
    stream->position += std::ssize(text);
    if (text.size() == max_read_length) {
        drop_trailing_returns(text);
        return {ChannelStatus::line_too_long, text};
    }
    return {text.empty() ? ChannelStatus::end_of_file : ChannelStatus::read_error, text};
}

ChannelStatus TextChannels::close_text_channel(int channel) {
    Stream* const stream = stream_of(channel);
    if (stream == nullptr || stream->file.close()) {
        return ChannelStatus::failed;
    }
    streams_[channel].reset();
    return ChannelStatus::ok;
}

}  // namespace mvx::setmvx
