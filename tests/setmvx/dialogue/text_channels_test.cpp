/*
 * Checks the numbered text channels against real files in a scratch directory: what is written,
 * how lines are cut or refused, and how channel numbers are given out. The fixture opens files by
 * name, and the tests compare either the bytes on disk or the status and text of each line read.
 */
#include <string>

#include <gtest/gtest.h>

#include "setmvx/dialogue/text_channels.h"
#include "tests/support/scratch.h"

namespace mvx::setmvx {
namespace {

class TextChannel : public testing::Test {
protected:
    TextChannels::Opened open(std::string_view name, ChannelMode mode) {
        // The two blanks added to each path must be ignored, since the tests find the file under
        // its plain name.
        return channels.open_text_channel(directory.path(name) + "  ", mode);
    }

    void expect_line(int channel, ChannelStatus status, const std::string& text) {
        const TextChannels::Line line = channels.read_text_line(channel);
        EXPECT_EQ(line.status, status);
        EXPECT_EQ(line.text, text);
    }

    const test::ScratchDirectory directory;
    // Declared after the directory, so it is destroyed before it.
    TextChannels channels;
};

TEST_F(TextChannel, WritesTrimmedLines) {
    const int created = open("a", ChannelMode::create).channel;
    // Trailing blanks are cut but a blank line keeps one, a text ends at its null character, and
    // 1100 characters are cut to 1024.
    for (const std::string& text : {std::string("one  "), std::string(10, ' '),
                                    std::string("cut\0off", 7), std::string(1100, 'x')}) {
        EXPECT_EQ(channels.write_text_line(created, text), ChannelStatus::ok);
    }
    EXPECT_EQ(channels.write_text_line(open("a", ChannelMode::append).channel, "end"),
              ChannelStatus::ok);
    // Update writes from the start of the file without emptying it. ONE is as long as the line it
    // replaces, so the following lines stay whole.
    EXPECT_EQ(channels.write_text_line(open("a", ChannelMode::update).channel, "ONE"),
              ChannelStatus::ok);
    EXPECT_EQ(channels.write_text_line(open("a", ChannelMode::read).channel, "no"),
              ChannelStatus::write_error);
    // The channels are still open here, so each line must have reached the file as soon as it was
    // written.
    EXPECT_EQ(directory.read("a"), "ONE\r\n \r\ncut\r\n" + std::string(1024, 'x') + "\r\nend\r\n");
}

TEST_F(TextChannel, ReadsLongAndUnendedLines) {
    directory.write("a", "one\r\r\n\n" + std::string(1500, 'x') + "\r\nlast");
    const int channel = open("a", static_cast<ChannelMode>(-1)).channel;
    expect_line(channel, ChannelStatus::ok, "one");
    expect_line(channel, ChannelStatus::ok, "");
    // One read gives at most 1023 characters and the next goes on from there: 1023 + 477 = 1500.
    expect_line(channel, ChannelStatus::line_too_long, std::string(1023, 'x'));
    expect_line(channel, ChannelStatus::ok, std::string(477, 'x'));
    // A last line without a line end still delivers its text, though with an error status.
    expect_line(channel, ChannelStatus::read_error, "last");
    expect_line(channel, ChannelStatus::end_of_file, "");
}

TEST_F(TextChannel, SaysWhyItCannotBeOpened) {
    EXPECT_EQ(open("missing", ChannelMode::read).status, ChannelStatus::failed);
    EXPECT_EQ(open("missing/a", ChannelMode::create).status, ChannelStatus::not_created);
    EXPECT_EQ(open("a", static_cast<ChannelMode>(4)).status, ChannelStatus::bad_mode);

    // The refused opens above must not have used up a number: the first channel is still 0. An
    // ASSERT stops the test here because the checks below need all 100 channels taken.
    for (int channel = 0; channel < 100; ++channel) {
        ASSERT_EQ(open("a", ChannelMode::append).channel, channel);
    }
    EXPECT_EQ(open("a", ChannelMode::read).status, ChannelStatus::failed);
    EXPECT_EQ(channels.close_text_channel(42), ChannelStatus::ok);
    EXPECT_EQ(channels.close_text_channel(42), ChannelStatus::failed);
    // A closed number is given out again.
    EXPECT_EQ(open("a", ChannelMode::read).channel, 42);
}

}  // namespace
}  // namespace mvx::setmvx
