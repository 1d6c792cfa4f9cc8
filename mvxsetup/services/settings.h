/// The settings that the setup window shows, as three plain records. A record is cleared by
/// assigning `{}`, and is copied and compared whole, its changed flag included.
///
/// `load` clears the record and fills it from the environment. `save` sets the variables and writes
/// them to the site's environ.cfg; only when that succeeds does it clear the changed flag. It gives
/// `Status::too_long` for a setting that would not load back and `Status::failed` for a file that
/// cannot be written. Either way the file stays as it was, and nothing is reported.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/status.h"
#include "mvxsetup/services/file_status.h"

namespace mvx::mvxsetup {

// The longest texts of the records. Paths and the batch server hold `max_path` characters.
inline constexpr std::size_t max_host = 49;
inline constexpr std::size_t max_language = 9;
inline constexpr std::size_t max_batch_limit = 255;

/// Shown for checking only, and never saved. Its paths, like the ppdir, are loaded in the form of
/// `shown_path`; the directories that are saved keep the form in which they are saved.
struct InstallPathsRecord {
    bool changed = false;
    std::string home;  ///< MVXHOME, not expanded
    std::string bin;   ///< MVXBIN, not expanded
    std::string host;  ///< MVXHOST

    void load();
    bool operator==(const InstallPathsRecord&) const = default;
};

/// Directories, here and in the preferences, are loaded expanded and with a trailing '\'.
struct DataOutRecord {
    bool changed = false;
    std::string ppdir;    ///< the last directory of the ?PP list; never saved
    std::string dataout;  ///< MVXDATAOUT

    void load();
    [[nodiscard]] core::Status save();
    bool operator==(const DataOutRecord&) const = default;
};

enum class Units : int { not_set = 0, millimetre = 1, inch = 2 };
enum class RadiusMode : int { not_set = 0, radius = 1, diameter = 2 };

struct PreferencesRecord {
    bool changed = false;
    bool use_batch = true;                         ///< MVXUSEBATCH
    std::string lang;                              ///< MVXLANG
    std::string datain;                            ///< MVXDATAIN
    std::string datagam;                           ///< MVXDATAGAM
    std::string batch_server;                      ///< MVX_BATCH_SERVER; saved with `use_batch`
    std::string batch_limit;                       ///< MVX_BATCH_LIMIT; saved with `use_batch`
    Units units = Units::not_set;                  ///< MVXUNITS
    RadiusMode radius_mode = RadiusMode::not_set;  ///< MVXUSERAD

    void load();
    [[nodiscard]] core::Status save();
    bool operator==(const PreferencesRecord&) const = default;
};

/// The path of the site's environ.cfg, which is created empty when it is missing.
[[nodiscard]] std::string environ_cfg_path();

/// True when the variable is set, is not empty and is not exactly "off".
[[nodiscard]] bool env_flag_on(std::string_view name);

}  // namespace mvx::mvxsetup
