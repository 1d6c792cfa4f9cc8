/// What there is to browse: the drives, and the entries of the current directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mvx::mvxsetup {

enum class ScanKind : int {
    drive = 0x1000,  ///< any of the next three
    fixed_drive = 0x1001,
    removable_drive = 0x1002,
    network_drive = 0x1004,
    directory = 0x2000,
    file = 0x4000,
};

struct ScanEntry {
    std::string name;  ///< "c:" for a drive; otherwise as it is spelled on the disk
    ScanKind kind;
};

/// Everything of the wanted kind but "." and "..", sorted by name.
[[nodiscard]] std::vector<ScanEntry> scan(ScanKind wanted);

/// Where a text has led.
struct Arrival {
    enum class Outcome {
        directory,     ///< the text is that of a directory
        name,          ///< the text is a directory and a name, which need not exist
        no_directory,  ///< the nearest directory above the text was entered, if there is one
    };

    Outcome outcome;
    std::string name;
};

/// Makes as much of `path`, which names no drive, the current directory as can be.
[[nodiscard]] Arrival enter_path(std::string_view path);

[[nodiscard]] bool is_on_missing_drive(std::string_view text);
/// `text` without a leading "x:".
[[nodiscard]] std::string_view without_drive(std::string_view text);

}  // namespace mvx::mvxsetup
