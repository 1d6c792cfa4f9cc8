/// The versions of messages in a store's pool, and the references between them.
/// Shared by the units that make up the message stores; not for use outside them.
///
/// A reference is "+(XXXXXXXX)", with the pool offset of an earlier version's text in hexadecimal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/messages.h"

namespace mvx::core {

/// The zero-terminated text or path at `offset`, which must be one.
[[nodiscard]] std::string_view pool_text(const MessageStore& store, Offset offset);

/// True when `offset` is where the text of a version starts.
[[nodiscard]] bool is_version(const MessageStore& store, Offset offset);
[[nodiscard]] MessageHeader& header_of(const MessageStore& store, Offset version);
[[nodiscard]] bool is_deleted(const MessageStore& store, Offset version);

/// Adds a version to the pool. Returns the offset of its text, or `no_offset` without memory.
[[nodiscard]] Offset add_version(MessageStore& store, const MessageHeader& header,
                                 std::string_view text);

/// What follows the first '=' and its blanks; "" without one.
[[nodiscard]] std::string_view value_of(std::string_view text);

/// What a '+' in a text begins.
struct Plus {
    enum class Kind { single, doubled, reference };

    Kind kind;
    std::string_view text;  ///< as it is written
    Offset target;          ///< of a reference
};

/// `text` with each '+', "++" and reference replaced by what `rewrite` makes of it.
[[nodiscard]] std::string rewrite_pluses(std::string_view text,
                                         const std::function<std::string(const Plus&)>& rewrite);

/// `text` with each single '+' turned into a reference to `version`.
[[nodiscard]] std::string with_references_to(std::string_view text, Offset version);

/// The value of `version`, with the values of the versions that it refers to in their places.
/// A reference that leads nowhere, or back to itself, gives "$(MVXNULL)".
[[nodiscard]] std::string resolved_value(const MessageStore& store, Offset version);

/// What the reference `plus`, which stands in `version`, resolves to.
[[nodiscard]] std::string resolved_reference(const MessageStore& store, Offset version,
                                             const Plus& plus);

}  // namespace mvx::core
