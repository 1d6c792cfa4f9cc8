#include "core/messages.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "core/assignment.h"
#include "core/mvxerr.h"
#include "core/versions.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;

constexpr std::int32_t pool_step = 1024;
constexpr std::size_t max_section_name = 31;
constexpr std::size_t max_count = std::numeric_limits<std::int16_t>::max();

struct State {
    bool parameter_mode = true;
    /// The last value that was resolved, and the header that stands for it.
    std::string result;
    MessageHeader result_header;
};

State& state() {
    static State instance;
    return instance;
}

template <typename Item>
bool in_range(const std::vector<Item>& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

bool has_section(const MessageStore* store, int section) {
    return store != nullptr && in_range(store->sections, section);
}

bool has_slot(const MessageStore* store, int section, int slot) {
    return has_section(store, section) && in_range(store->sections[section].slots, slot);
}

/// True when `position` lies in `text` or just behind it.
bool points_into(std::string_view text, const char* position) {
    const std::less_equal<> not_after;
    return not_after(text.data(), position) && not_after(position, text.data() + text.size());
}

MessageHeader new_header(Offset file, Offset previous, int line) {
    return {.file = file,
            .previous = previous,
            .line = static_cast<std::int16_t>(line),
            .flags = state().parameter_mode ? MessageHeader::parameter_mode : std::uint8_t{0}};
}

bool has_key(const MessageStore& store, Offset version, std::string_view key) {
    const std::optional<Assignment> parameter = split_assignment(pool_text(store, version));
    return parameter && parameter->name == key;
}

/// The first slot with that key, deleted or not.
std::optional<int> slot_of(const MessageStore& store, int section, std::string_view key) {
    const std::vector<Offset>& slots = store.sections[section].slots;
    const auto found =
        std::ranges::find_if(slots, [&](Offset version) { return has_key(store, version, key); });
    return found == slots.end() ? std::nullopt
                                : std::optional(static_cast<int>(found - slots.begin()));
}

void refuse_non_parameter(const MessageStore& store, int section, std::string_view text,
                          Offset file) {
    const std::string who = file == set_by_program
                                ? "set_parameter : The program is"
                                : concat("load_messages: file '", pool_text(store, file), "',");
    error_hook(concat(who, " trying to modify a non-parameter message: [",
                      store.sections[section].name, "] ", text, '\n'));
}

}  // namespace

MessageStorePtr new_message_store() {
    auto store = std::make_unique<MessageStore>();
    store->pool = dynamic_create(pool_step);
    return store->pool ? std::move(store) : nullptr;
}

void free_message_store(MessageStorePtr& store) { store.reset(); }

bool set_parameter_mode(bool on) { return std::exchange(state().parameter_mode, on); }

int append_section(MessageStore& store, std::string_view name) {
    if (store.sections.size() == max_count) {
        return no_section;
    }
    store.sections.push_back({.name = std::string(name.substr(0, max_section_name))});
    return static_cast<int>(store.sections.size() - 1);
}

int add_section(MessageStore& store, std::string_view name) { return append_section(store, name); }

int find_or_add_section(MessageStore& store, std::string_view name) {
    const int section = section_index(&store, name.substr(0, max_section_name));
    return section != no_section ? section : append_section(store, name);
}

int section_index(const MessageStore* store, std::string_view name) {
    for (int section = 0; has_section(store, section); ++section) {
        if (store->sections[section].name == name) {
            return section;
        }
    }
    return no_section;
}

std::optional<std::string_view> section_name(const MessageStore* store, int section) {
    if (!has_section(store, section)) {
        return std::nullopt;
    }
    return store->sections[section].name;
}

Status append_message(MessageStore& store, int section, std::string_view text, Offset file,
                      int line) {
    if (!has_section(&store, section) || store.sections[section].slots.size() == max_count) {
        return Status::failed;
    }
    const Offset version = add_version(store, new_header(file, no_offset, line), text);
    if (version == no_offset) {
        return Status::failed;
    }
    store.sections[section].slots.push_back(version);
    return Status::ok;
}

Status replace_message(MessageStore& store, int section, int slot, std::string_view text,
                       Offset file, int line) {
    if (!has_slot(&store, section, slot)) {
        return Status::failed;
    }
    Offset& current = store.sections[section].slots[slot];
    const Offset version =
        add_version(store, new_header(file, current, line), with_references_to(text, current));
    if (version == no_offset) {
        return Status::failed;
    }
    current = version;
    return Status::ok;
}

Status set_message(MessageStore& store, int section, int slot, std::string_view text) {
    if (!has_section(&store, section) || slot < 0) {
        return Status::failed;
    }
    if (has_slot(&store, section, slot)) {
        return replace_message(store, section, slot, text, set_by_program, 0);
    }
    const std::string copy(text);  // `text` may lie in the pool, which is about to move
    while (std::ssize(store.sections[section].slots) < slot) {
        if (append_message(store, section, "undefined message", set_by_program, 0) != Status::ok) {
            return Status::failed;
        }
    }
    return append_message(store, section, copy, set_by_program, 0);
}

std::optional<std::string_view> message_text(const MessageStore* store, int section, int slot) {
    if (!has_slot(store, section, slot)) {
        return std::nullopt;
    }
    const Offset version = store->sections[section].slots[slot];
    return is_deleted(*store, version) ? "" : pool_text(*store, version);
}

MessageHeader* message_header(const MessageStore& store, const char* position) {
    if (points_into(state().result, position)) {
        return &state().result_header;
    }
    if (!points_into({store.pool->data, static_cast<std::size_t>(store.pool->used)}, position)) {
        return nullptr;
    }
    const auto after = std::ranges::upper_bound(store.versions, position - store.pool->data);
    if (after == store.versions.begin() || !points_into(pool_text(store, after[-1]), position)) {
        return nullptr;
    }
    return &header_of(store, after[-1]);
}

std::optional<std::string> message_origin(const MessageStore& store, const char* position) {
    const MessageHeader* const header = message_header(store, position);
    if (header == nullptr) {
        return std::nullopt;
    }
    if (header->file == set_by_program) {
        return "set by program";
    }
    return concat("from '", pool_text(store, header->file), "' line ", header->line);
}

std::optional<std::string_view> find_parameter(const MessageStore* store, int section,
                                               std::string_view key, const MessageHeader*& header) {
    if (!has_section(store, section)) {
        return std::nullopt;
    }
    for (const Offset version : store->sections[section].slots) {
        header = &header_of(*store, version);
        if (is_deleted(*store, version) || !has_key(*store, version, key)) {
            continue;
        }
        const std::string_view value = value_of(pool_text(*store, version));
        if (value.find('+') == std::string_view::npos) {
            return value;
        }
        state().result = resolved_value(*store, version);
        return state().result;
    }
    return std::nullopt;
}

std::optional<std::string_view> get_message_value(const MessageStore* store, int section,
                                                  std::string_view key) {
    const MessageHeader* header = nullptr;
    return find_parameter(store, section, key, header);
}

Status put_parameter(MessageStore& store, int section, std::string_view text, Offset file,
                     int line) {
    if (!has_section(&store, section)) {
        return Status::failed;
    }
    text = platform::trim_left(text);
    const std::optional<Assignment> parameter = split_assignment(text);
    if (!parameter) {
        refuse_non_parameter(store, section, text, file);
        return Status::failed;
    }
    const std::optional<int> slot = slot_of(store, section, parameter->name);
    return slot ? replace_message(store, section, *slot, text, file, line)
                : append_message(store, section, text, file, line);
}

Status set_parameter(MessageStore& store, int section, std::string_view text) {
    return put_parameter(store, section, text, set_by_program, 0);
}

Status mark_deleted(MessageStore& store, int section, std::string_view key) {
    if (!has_section(&store, section)) {
        return Status::failed;
    }
    const std::optional<int> slot =
        slot_of(store, section, trim_blanks(key.substr(0, key.find('='))));
    if (!slot) {
        return Status::no_such_key;
    }
    for (Offset version = store.sections[section].slots[*slot]; version != no_offset;
         version = header_of(store, version).previous) {
        header_of(store, version).flags |= MessageHeader::deleted;
    }
    return Status::ok;
}

Status delete_parameter(MessageStore& store, int section, std::string_view key) {
    return mark_deleted(store, section, key);
}

void expand_newlines(std::string& text) { text = platform::replace_all(text, "\\n", "\n"); }

void expand_store_newlines(MessageStore& store) {
    for (const MessageSection& section : store.sections) {
        for (const Offset version : section.slots) {
            std::string text(pool_text(store, version));
            expand_newlines(text);
            std::copy_n(text.c_str(), text.size() + 1, dynamic_address(*store.pool, version));
        }
    }
}

}  // namespace mvx::core
