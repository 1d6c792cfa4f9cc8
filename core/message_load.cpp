// Loading a message file into a store: its sections, its messages and its conditions.

#include <optional>
#include <string>

#include "core/dirfuns.h"
#include "core/environ.h"
#include "core/message_file.h"
#include "core/message_syntax.h"
#include "core/mvxerr.h"
#include "platform/file.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;
using platform::trim;
using platform::trim_left;
using Kind = MessageLine::Kind;

// An eighth "/if" inside seven open ones is refused. Those within a skipped block do not count.
constexpr int max_condition_depth = 7;

// The line numbers of the reports that concern no one line.
constexpr int whole_file = 0;
// Real lines count from 1, so neither 0 nor -1 can be mistaken for one in a report.
constexpr int end_of_file = -1;

/// What follows "/if": a variable's name, and the comparison after it, if any.
struct Condition {
    // Both members are views into the parsed text and must not outlive it.
    std::string_view name;
    std::string_view comparison;
};

Condition parse_condition(std::string_view text) {
    text = trim_left(text);
    // Blanks and closing brackets are dropped from the end in any number, whether or not a bracket
    // was opened. "(LANG == fr) " becomes "LANG == fr", with the name "LANG" and the comparison
    // "== fr". A value to compare with can therefore not end in a bracket.
    while (!text.empty() &&
           (platform::is_blank(text.back()) || text.ends_with(')') || text.ends_with('}'))) {
        text.remove_suffix(1);
    }
    if (text.starts_with('(') || text.starts_with('{')) {
        text = trim_left(text.substr(1));
    }
    const std::string_view name = platform::take_word(text);
    return {name, trim_left(text)};
}

/// Reads one file into a store. Each step returns false once it has made a fatal report.
class Loader {
public:
    // The reader works on `file`, which must stay open as long as the loader is used. The path is
    // copied.
    Loader(MessageStore& store, bool merging, std::string_view path, platform::File& file)
        : store_(store), merging_(merging), path_(path), reader_(file) {}

    bool load() {
        // The path goes into the store's pool once, and each message then records its offset as
        // its origin.
        file_ = dynamic_add_string(*store_.pool, path_);
        if (file_ == no_offset) {
            return fail_to_load();
        }
        while (const std::optional<MessageLine> line = next_line()) {
            if (!take(*line)) {
                return false;
            }
        }
        // `next_line` gives nothing at the end of the file and after a read error alike, so the
        // two are told apart here.
        if (reader_.failed()) {
            return fail_to_load();
        }
        return depth_ == 0 || fail(end_of_file, "'/if' without '/endif' at end of file.");
    }

private:
    // Nothing at the end. A blank line does not end the loop, since its line end still counts as
    // text. The window has room for CR LF behind a line of full length.
    std::optional<MessageLine> next_line() {
        ++line_;
        const std::string_view line =
            first_line(reader_.peek(max_message_line + platform::crlf.size()));
        reader_.skip(line.size());
        return line.empty() ? std::nullopt : std::optional(parse_line(line));
    }

    bool take(const MessageLine& line) {
        switch (line.kind) {
        case Kind::empty:
            return true;
        case Kind::section:
            return start_section(line.argument());
        case Kind::message:
            // Messages in front of the first section are passed over without a report.
            return section_ == no_section || take_message(line.text);
        case Kind::if_keyword:
            return open_block(trim(line.text), line.argument());
        case Kind::else_keyword:
            // An "/else" gets here only after an active branch, as `skip_block` consumes the one
            // behind an inactive branch. What follows it is therefore skipped up to "/endif".
            return depth_ > 0 ? skip_block() : fail(line_, "'/else' without '/if'");
        case Kind::endif_keyword:
            // At depth 0 this leaves -1 behind, which does no harm because the failure ends the
            // load.
            return depth_-- > 0 || fail(line_, "'/endif' without '/if'");
        default:
            return fail(line_, concat("Unknown keyword : '", trim(line.text), '\''));
        }
    }

    bool take_message(std::string_view text) {
        // Merging replaces by key, while a new store takes each message as a further entry.
        const auto put = merging_ ? put_parameter : append_message;
        return put(store_, section_, text, file_, line_) == Status::ok || fail_to_load();
    }

    bool start_section(std::string_view name) {
        section_ = merging_ ? find_or_add_section(store_, name) : append_section(store_, name);
        return section_ != no_section || fail_to_load();
    }

    bool open_block(std::string_view line, std::string_view condition) {
        // Counted before the condition is evaluated, because an inactive block needs its "/endif"
        // too. If `skip_block` stops at "/else", the block stays open, and the later "/endif"
        // lowers the depth.
        if (++depth_ > max_condition_depth) {
            return fail(line_, concat("too many nested conditions: ", line));
        }
        const std::optional<bool> active = evaluate(line, condition);
        if (!active) {
            return fail(line_, concat("invalid condition: ", line));
        }
        return *active || skip_block();
    }

    /// Nothing when the condition is not valid.
    [[nodiscard]] std::optional<bool> evaluate(std::string_view line,
                                               std::string_view condition) const {
        const auto [name, comparison] = parse_condition(condition);
        if (name.empty()) {
            return std::nullopt;
        }
        const std::optional<std::string> value = get_variable(name);
        // A name alone asks only whether the variable is defined; its value may be anything.
        if (comparison.empty()) {
            return value.has_value();
        }
        // An undefined variable makes "==" and "!=" alike false. This is an error report, not a
        // failure, so the load goes on behind the block.
        if (!value) {
            error_hook(concat("load_messages: file '", path_, "' line ", line_,
                              ", unknown variable : ", line, '\n'));
            return false;
        }
        const bool wants_equal = comparison.starts_with("==");
        if (!wants_equal && !comparison.starts_with("!=")) {
            return std::nullopt;
        }
        // With the value "fr" and "!= de", the texts differ (false) and `wants_equal` is false, so
        // the condition holds.
        return (*value == trim_left(comparison.substr(2))) == wants_equal;
    }

    /// Passes over an inactive block, up to and including its "/else" or "/endif".
    bool skip_block() {
        // Counts the blocks opened inside the skipped one, so that their "/else" and "/endif" are
        // not taken for its own. Their conditions are not evaluated, and sections or unknown
        // keywords in between have no effect.
        int nested = 0;
        while (const std::optional<MessageLine> line = next_line()) {
            if (line->kind == Kind::if_keyword) {
                ++nested;
            } else if (line->kind == Kind::else_keyword && nested == 0) {
                return true;
            } else if (line->kind == Kind::endif_keyword && nested-- == 0) {
                --depth_;
                return true;
            }
        }
        return fail(line_, "'/if' without '/endif'");
    }

    // Returns false so that a step can end in `condition || fail(...)`.
    [[nodiscard]] bool fail(int line, std::string_view text) const {
        load_error(path_, line, text);
        return false;
    }

    [[nodiscard]] bool fail_to_load() const { return fail(whole_file, "Error loading file."); }

    MessageStore& store_;
    bool merging_;
    std::string path_;
    platform::Reader reader_;
    Offset file_ = no_offset;
    int section_ = no_section;
    // The number of the line read last; the attempt that finds the end of the file counts as well.
    int line_ = 0;
    // The "/if" blocks entered whose "/endif" has not been read yet.
    int depth_ = 0;
};

}  // namespace

Status load_messages(MessageStorePtr& store, std::string_view path) {
    platform::File file;
    if (file.open(path, platform::OpenMode::read)) {
        // Tells a file that is missing, which the caller may accept, from one that exists but
        // cannot be opened.
        if (!file_exists(path)) {
            return Status::not_found;
        }
        load_error(path, whole_file, "Error opening file - currently used?");
        return Status::failed;
    }

    // A new store is handed over only when it is whole, so that the conditions of the base
    // environment file do not see that file's own variables.
    MessageStorePtr fresh = store ? nullptr : new_message_store();
    // Lines go straight into an existing store, so a failure midway leaves it with those already
    // merged. A fresh store is simply dropped.
    MessageStore* const target = store ? store.get() : fresh.get();
    if (target == nullptr || !Loader(*target, fresh == nullptr, path, file).load()) {
        return Status::failed;
    }
    dynamic_shrink(*target->pool);
    if (fresh) {
        store = std::move(fresh);
    }
    return Status::ok;
}

void load_error(std::string_view path, int line, std::string_view text) {
    fatal_hook(concat("load_messages: file '", path, "', line ", line, " : ", text));
}

}  // namespace mvx::core
