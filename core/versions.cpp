/*
 * Stores message versions in a store's pool and resolves the references between them. Each version
 * lies there as a header with its text right behind it, and is known by the offset of that text.
 * Both directions of the reference syntax go through rewrite_pluses: with_references_to writes
 * references into a text, and Resolver puts the values of the versions they name in their places.
 * The offsets in store.versions must ascend, because the lookup is a binary search.
 */
#include "core/versions.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/mvxerr.h"
#include "platform/hex.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;

static_assert(sizeof(MessageHeader) == 12);

// Only its length, 11, is used; the X's are never compared.
constexpr std::string_view reference_shape = "+(XXXXXXXX)";
constexpr std::string_view invalid_reference = "$(MVXNULL)";

/// Values that each refer to the one before twice double at every step. Far beyond any real
/// setting, the references that remain count as invalid.
constexpr int max_references = 1024;

std::string hexadecimal(Offset offset) {
    return platform::upper_hex_word(static_cast<std::uint32_t>(offset));
}

/// Reads the '+' at the start of `text`.
Plus read_plus(std::string_view text) {
    // Tested first, so that "++(0000012C)" is a doubled '+' with plain text after it, not a
    // reference.
    if (text.starts_with("++")) {
        return {Plus::Kind::doubled, text.substr(0, 2), no_offset};
    }
    const std::string_view candidate = text.substr(0, reference_shape.size());
    if (candidate.size() == reference_shape.size() && candidate.starts_with("+(")) {
        std::string_view rest = candidate.substr(2);
        const std::optional<std::uint32_t> target = platform::take_hex_word(rest);
        // The rest is ")" only when the number took up exactly eight characters, so "+(12C)"
        // counts as a single '+' and its "(12C)" stays text.
        if (target && rest == ")") {
            return {Plus::Kind::reference, candidate, static_cast<Offset>(*target)};
        }
    }
    return {Plus::Kind::single, text.substr(0, 1), no_offset};
}

// Expands a version by recursion: value() handles the last entry of open_, and follow() pushes the
// target around its own call of value(). One object serves one resolution, as followed_ is never
// reset.
class Resolver {
public:
    Resolver(const MessageStore& store, Offset version) : store_(store), open_{version} {}

    /// The value of the innermost open version.
    std::string value() {
        return rewrite_pluses(value_of(pool_text(store_, open_.back())), [this](const Plus& plus) {
            return plus.kind == Plus::Kind::reference ? follow(plus) : "+";
        });
    }

    std::string follow(const Plus& reference) {
        trace_hook(concat("   - ", described(open_.front())));
        // The target must prove to be a version before its text is read, and only then is it
        // counted; the 1025th is refused. A target that is still open would recurse without end.
        // One that was resolved earlier may come again, since it has left open_.
        if (!is_version(store_, reference.target) || ++followed_ > max_references ||
            std::ranges::find(open_, reference.target) != open_.end()) {
            trace_hook(concat("ref=[", reference.text, "]\n"));
            return std::string(invalid_reference);
        }
        trace_hook(
            concat("   ", hexadecimal(reference.target), " -> ", described(reference.target)));
        open_.push_back(reference.target);
        std::string inserted = value();
        open_.pop_back();
        return inserted;
    }

private:
    [[nodiscard]] std::string described(Offset version) const {
        const std::string_view text = pool_text(store_, version);
        return concat(text, ' ', message_origin(store_, text.data()).value_or(""));
    }

    const MessageStore& store_;
    std::vector<Offset> open_;  ///< the versions being resolved, outermost first
    int followed_ = 0;
};

}  // namespace

std::string_view pool_text(const MessageStore& store, Offset offset) {
    const char* const text = dynamic_address(*store.pool, offset);
    return text != nullptr ? text : "";
}

bool is_version(const MessageStore& store, Offset offset) {
    return std::ranges::binary_search(store.versions, offset);
}

// Steps back from the text to the header before it. The offset must be that of a version, which is
// not checked here. A write through the result changes the header in the pool, even though the
// store is const.
MessageHeader& header_of(const MessageStore& store, Offset version) {
    return *reinterpret_cast<MessageHeader*>(store.pool->data + version - sizeof(MessageHeader));
}

bool is_deleted(const MessageStore& store, Offset version) {
    return (header_of(store, version).flags & MessageHeader::deleted) != 0;
}

Offset add_version(MessageStore& store, const MessageHeader& header, std::string_view text) {
    std::string entry(sizeof header, '\0');
    std::memcpy(entry.data(), &header, sizeof header);
    const Offset start = dynamic_add_string(*store.pool, entry.append(text));
    if (start == no_offset) {
        return no_offset;
    }
    // The pool returns the start of the header, so an entry at 100 gives version 112. Appending
    // keeps the order that is_version needs only while new offsets are higher than the earlier
    // ones.
    return store.versions.emplace_back(start + static_cast<Offset>(sizeof header));
}

std::string_view value_of(std::string_view text) {
    const std::size_t equals = text.find('=');
    return equals == std::string_view::npos ? "" : platform::trim_left(text.substr(equals + 1));
}

// What the callback returns is not scanned again, so a '+' in an inserted value stays as it is.
std::string rewrite_pluses(std::string_view text,
                           const std::function<std::string(const Plus&)>& rewrite) {
    std::string result;
    for (std::size_t at = text.find('+'); at != std::string_view::npos; at = text.find('+')) {
        const Plus plus = read_plus(text.substr(at));
        result.append(text.substr(0, at)).append(rewrite(plus));
        text.remove_prefix(at + plus.text.size());
    }
    return result.append(text);
}

std::string with_references_to(std::string_view text, Offset version) {
    // A '+' in the key is part of its name: a reference there would make it another key.
    const std::size_t equals = text.find('=');
    const std::size_t key_length = equals == std::string_view::npos ? 0 : equals;
    // With version 300, "A+B=x+y" becomes "A+B=x+(0000012C)y". A reference already in the value is
    // treated like a single '+': the new reference replaces its '+', and its old "(XXXXXXXX)"
    // follows as text.
    return concat(text.substr(0, key_length),
                  rewrite_pluses(text.substr(key_length), [version](const Plus& plus) {
                      return plus.kind == Plus::Kind::doubled
                                 ? std::string(plus.text)
                                 : concat("+(", hexadecimal(version), ')', plus.text.substr(1));
                  }));
}

std::string resolved_value(const MessageStore& store, Offset version) {
    std::string value = Resolver(store, version).value();
    trace_hook(value);
    return value;
}

// The version counts as open from the start, so a reference that leads back to it gives the
// invalid mark.
std::string resolved_reference(const MessageStore& store, Offset version, const Plus& plus) {
    return Resolver(store, version).follow(plus);
}

}  // namespace mvx::core
