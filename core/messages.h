/// Message stores: named sections of texts, most of them parameters of the form `key = value`.
///
/// Replacing a message keeps its earlier versions, so that a '+' in the new text can stand for the
/// old value; "++" is a plain '+'. `core/message_file.h` loads and stores them.
///
/// Sections and slots are counted from 0. A text that is handed out lies in the store's pool and is
/// good until the store next changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dynamic.h"
#include "core/status.h"

namespace mvx::core {

inline constexpr int no_section = -1;

/// The file offset of a version that the program set.
inline constexpr Offset set_by_program = no_offset;

/// The twelve bytes in front of every text in the pool.
struct MessageHeader {
    static constexpr std::uint8_t parameter_mode = 1;  ///< made while the parameter mode was on
    static constexpr std::uint8_t deleted = 2;

    Offset file = set_by_program;  ///< the path of the file that this version came from
    Offset previous = no_offset;   ///< the text of the version that this one replaced
    std::int16_t line = 0;
    std::uint8_t flags = 0;
    std::uint8_t zero = 0;
};

struct MessageSection {
    std::string name;           ///< at most 31 characters
    std::vector<Offset> slots;  ///< the text of the current version of each message
};

struct MessageStore {
    DynamicStoragePtr pool;  ///< the paths of the files, and every version of every message
    std::vector<MessageSection> sections;
    std::vector<Offset> versions;  ///< every text that has a header, in ascending order
};
using MessageStorePtr = std::unique_ptr<MessageStore>;

/// An empty store; null without memory.
[[nodiscard]] MessageStorePtr new_message_store();
void free_message_store(MessageStorePtr& store);

/// While the mode is off, what the program sets is never written to a file. It starts on.
/// Returns the previous mode.
bool set_parameter_mode(bool on);

// Sections. The three that add return the index, or `no_section` when the store is full.

int append_section(MessageStore& store, std::string_view name);
int add_section(MessageStore& store, std::string_view name);
int find_or_add_section(MessageStore& store, std::string_view name);
/// The first section of that name; `no_section` for none, or for a null store.
[[nodiscard]] int section_index(const MessageStore* store, std::string_view name);
[[nodiscard]] std::optional<std::string_view> section_name(const MessageStore* store, int section);

// Messages by position. Each fails for an index out of range, or without memory.

/// Adds a slot. `file` is the pool offset of a path, or `set_by_program`.
Status append_message(MessageStore& store, int section, std::string_view text, Offset file,
                      int line);
/// Gives a slot a new version, in which each single '+' refers to the current one.
Status replace_message(MessageStore& store, int section, int slot, std::string_view text,
                       Offset file, int line);
/// Sets a slot for the program. Slots missing before it are added as "undefined message".
Status set_message(MessageStore& store, int section, int slot, std::string_view text);
/// The text as stored; "" for a deleted message.
[[nodiscard]] std::optional<std::string_view> message_text(const MessageStore* store, int section,
                                                           int slot);

/// The header of the version that `position` points into; null when it points anywhere else.
[[nodiscard]] MessageHeader* message_header(const MessageStore& store, const char* position);
/// "set by program", or the file and line of the version that `position` points into.
[[nodiscard]] std::optional<std::string> message_origin(const MessageStore& store,
                                                        const char* position);

// Parameters by key.

/// The value of the first live parameter with that key. A value that holds a '+' is resolved into
/// an area that the next lookup overwrites. `header` receives that of the last message examined.
[[nodiscard]] std::optional<std::string_view> find_parameter(const MessageStore* store, int section,
                                                             std::string_view key,
                                                             const MessageHeader*& header);
[[nodiscard]] std::optional<std::string_view> get_message_value(const MessageStore* store,
                                                                int section, std::string_view key);

/// Replaces the parameter that has the key of `text`, or appends it. A text without '=' is
/// refused with an error report.
Status put_parameter(MessageStore& store, int section, std::string_view text, Offset file,
                     int line);
/// `put_parameter` for the program.
Status set_parameter(MessageStore& store, int section, std::string_view text);

/// Deletes every version of a parameter, named by its key or by its whole text.
/// `Status::no_such_key` when there is none.
Status mark_deleted(MessageStore& store, int section, std::string_view key);
Status delete_parameter(MessageStore& store, int section, std::string_view key);

/// Turns every backslash followed by 'n' into a line feed: in a text, or in every message.
void expand_newlines(std::string& text);
void expand_store_newlines(MessageStore& store);

}  // namespace mvx::core
