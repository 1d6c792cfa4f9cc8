/// The words on the screen: keys looked up in the string files of the ?TXT directories.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mvxsetup/services/file_status.h"

namespace mvx::mvxsetup {

inline constexpr std::string_view generic_section = "GENERIC";

/// What a lookup gives for a key without a text.
enum class Fallback { none, key };

/// A view of the core library's text store, which holds the texts of every file loaded.
class StringTable {
public:
    StringTable() = default;
    explicit StringTable(std::string_view file_name);

    /// Adds a string file to the store, unless it is the one loaded last. `bad_name` when no name
    /// is given or the file is not found, and `failed` when it cannot be loaded.
    FileStatus load(std::optional<std::string_view> file_name);

    [[nodiscard]] bool is_loaded() const { return file_name_.has_value(); }
    /// True once a file that was asked for was not found.
    [[nodiscard]] bool missed_a_file() const { return missed_a_file_; }

    /// The text of `key`. With `Fallback::key`, a missing or empty text gives the key, as does
    /// every lookup while no file is loaded.
    [[nodiscard]] std::optional<std::string> lookup(std::string_view section, std::string_view key,
                                                    Fallback fallback) const;
    /// `lookup` with `Fallback::key`.
    [[nodiscard]] std::string text(std::string_view section, std::string_view key) const;

private:
    std::optional<std::string> file_name_;
    bool missed_a_file_ = false;
};

}  // namespace mvx::mvxsetup
