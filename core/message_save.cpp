// Writing a store back to a message file, in a form that loads to the same values.

#include <optional>
#include <string>
#include <vector>

#include "core/message_file.h"
#include "core/message_syntax.h"
#include "core/mvxerr.h"
#include "core/versions.h"
#include "platform/filesystem.h"
#include "platform/path.h"
#include "platform/replacement.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;

constexpr std::string_view temporary_name = "messages.tmp";

enum class Scope { own_messages, all_messages };

/// False for a text that the loader would take for a section or a keyword.
bool reads_as_message(std::string_view text) {
    const MessageLine::Kind kind = parse_line(plain_line(text)).kind;
    return kind == MessageLine::Kind::message || kind == MessageLine::Kind::empty;
}

/// The new contents of a message file. The store is left alone until they are on the disk.
class Draft {
public:
    Draft(const MessageStore& store, std::string_view path, Scope scope)
        : store_(store), path_(path), scope_(scope) {
        for (const MessageSection& section : store.sections) {
            write_section(section);
        }
    }

    [[nodiscard]] bool loads_back() const { return loads_back_; }
    [[nodiscard]] const std::string& text() const { return text_; }

    /// Makes the file, whose path is at `file` in the pool, the origin of what was written.
    void record_origins(Offset file) const {
        for (const auto& [version, line] : written_) {
            header_of(store_, version).file = file;
            header_of(store_, version).line = static_cast<std::int16_t>(line);
        }
    }

private:
    struct Placement {
        Offset version;
        int line;
    };

    void write_section(const MessageSection& section) {
        std::vector<Offset> versions;
        for (const Offset current : section.slots) {
            if (const std::optional<Offset> version = version_to_write(current)) {
                versions.push_back(*version);
            }
        }
        if (scope_ == Scope::all_messages || !versions.empty()) {
            write_line(concat('[', section.name, ']'), section.name.find(']') == std::string::npos);
        }
        for (const Offset version : versions) {
            write_message(version);
        }
    }

    [[nodiscard]] std::optional<Offset> version_to_write(Offset current) const {
        if (scope_ == Scope::all_messages) {
            return current;
        }
        const MessageHeader& header = header_of(store_, current);
        if (header.file == set_by_program) {
            const bool kept =
                (header.flags & MessageHeader::parameter_mode) != 0 && !is_deleted(store_, current);
            return kept ? std::optional(current) : std::nullopt;
        }
        for (Offset version = current; version != no_offset;
             version = header_of(store_, version).previous) {
            if (!is_deleted(store_, version) && stands_in_file(version)) {
                return version;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] bool stands_in_file(Offset version) const {
        const Offset file = header_of(store_, version).file;
        return file != set_by_program && (pool_text(store_, file) == path_ ||
                                          platform::same_file(pool_text(store_, file), path_));
    }

    void write_message(Offset version) {
        const std::string text = with_plain_references(pool_text(store_, version), version);
        write_line(text, reads_as_message(text));
        written_.push_back({version, lines_});
    }

    /// `text`, which is all or the value of `version`, with each reference as the file must hold
    /// it. Once what the references insert is too long for a line, which fails the store, those
    /// that remain insert nothing: where each version refers twice to the one before, what they
    /// insert doubles at every step.
    [[nodiscard]] std::string with_plain_references(std::string_view text, Offset version) const {
        std::size_t inserted = 0;
        return rewrite_pluses(text, [&](const Plus& plus) {
            if (plus.kind != Plus::Kind::reference) {
                return std::string(plus.text);
            }
            if (inserted > max_message_line) {
                return std::string();
            }
            std::string value = plain_reference(plus, version);
            inserted += value.size();
            return value;
        });
    }

    /// The reference `plus` of `version` as the file must hold it.
    [[nodiscard]] std::string plain_reference(const Plus& plus, Offset version) const {
        if (scope_ == Scope::all_messages || plus.target != header_of(store_, version).previous) {
            return plain_value(resolved_reference(store_, version, plus));
        }
        return outlives_the_rewrite(plus.target) ? "+" : inherited_value(plus.target);
    }

    /// True when the next load will find `version` again, in a file that is loaded before this one,
    /// for a '+' to stand for.
    [[nodiscard]] bool outlives_the_rewrite(Offset version) const {
        for (Offset earlier = version; earlier != no_offset;
             earlier = header_of(store_, earlier).previous) {
            if (stands_in_file(earlier)) {
                return false;
            }
        }
        return header_of(store_, version).file != set_by_program;
    }

    /// The value of a version that is about to vanish. Its own references are kept as far as they
    /// can be, so that a site's list goes on extending the one of the base file.
    [[nodiscard]] std::string inherited_value(Offset version) const {
        const std::string_view value = value_of(pool_text(store_, version));
        return header_of(store_, version).previous == no_offset
                   ? plain_value(resolved_value(store_, version))
                   : with_plain_references(value, version);
    }

    void write_line(std::string_view text, bool keeps_its_meaning) {
        const std::string line = plain_line(text);
        loads_back_ = loads_back_ && keeps_its_meaning && is_one_line(line);
        text_ += line + '\n';
        ++lines_;
    }

    const MessageStore& store_;
    std::string_view path_;
    Scope scope_;
    std::string text_;
    int lines_ = 0;
    std::vector<Placement> written_;
    bool loads_back_ = true;
};

Status rewrite(MessageStore* store, const std::string& path, Scope scope) {
    if (store == nullptr) {
        return Status::failed;
    }
    platform::Replacement output;
    if (output.open(path, temporary_name)) {
        fatal_hook(concat("Store messages : error opening file '", platform::directory_prefix(path),
                          temporary_name, '\''));
        return Status::failed;
    }
    const Offset file = dynamic_add_string(*store->pool, path);
    if (file == no_offset) {
        if (scope == Scope::all_messages) {
            fatal_hook(concat("Store messages : error saving file name '", path, '\''));
        }
        return Status::failed;
    }
    const Draft draft(*store, path, scope);
    if (!draft.loads_back() || output.file().write(draft.text()) || output.file().sync() ||
        output.commit()) {
        return Status::failed;
    }
    draft.record_origins(file);
    return Status::ok;
}

}  // namespace

Status store_messages(MessageStore* store, std::string_view path) {
    return rewrite(store, std::string(path), Scope::own_messages);
}

Status store_all_messages(MessageStore* store, std::string_view path) {
    return rewrite(store, std::string(path), Scope::all_messages);
}

}  // namespace mvx::core
