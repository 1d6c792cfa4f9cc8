#include "mvxsetup/services/settings.h"

#include <algorithm>
#include <vector>

#include "core/environ.h"
#include "core/expand.h"
#include "mvxsetup/services/files.h"
#include "mvxsetup/services/paths.h"
#include "mvxsetup/services/setpar.h"
#include "mvxsetup/services/site_file.h"
#include "mvxsetup/services/texts.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using core::Status;

constexpr std::size_t default_server_size = 256;

/// The first `length` characters of a variable; "" when it is not set.
std::string variable(std::string_view name, std::size_t length = max_path) {
    return core::get_variable(name).value_or("").substr(0, length);
}

/// A text that does not expand is shown as it is, for the user to correct.
std::string expanded(std::string text, std::size_t size) {
    static_cast<void>(core::expand_path(text, size));
    return text;
}

std::string directory_in(std::string_view name) {
    return with_separator(expanded(variable(name), max_path));
}

/// A directory is expanded when it is loaded, and must come out as the one that the user chose.
Setting directory_setting(std::string_view name, std::string_view directory) {
    return {name, replace_all(replace_all(directory, "$", "$$"), "?", "??")};
}

Status save_settings(const std::vector<Setting>& settings, bool& changed) {
    if (!std::ranges::all_of(settings, loads_back)) {
        return Status::too_long;
    }
    for (const Setting& setting : settings) {
        // The site file, whose update gives the result, is what the other programs read.
        static_cast<void>(put_plain_variable(setting.name, setting.value));
    }
    const Status status = update_site_file(environ_cfg_path(), settings);
    changed = changed && status != Status::ok;
    return status;
}

}  // namespace

void InstallPathsRecord::load() {
    *this = {.home = shown_path(variable("MVXHOME")),
             .bin = shown_path(variable("MVXBIN")),
             .host = expanded(variable("MVXHOST", max_host), max_host)};
}

void DataOutRecord::load() {
    *this = {};
    PathList directories = path_list_first(expanded("?PP", max_path + 1));
    while (const std::optional<std::string> directory = path_list_next(directories)) {
        ppdir = with_separator(shown_path(*directory));
    }
    dataout = directory_in("MVXDATAOUT");
}

Status DataOutRecord::save() {
    return save_settings({directory_setting("MVXDATAOUT", dataout)}, changed);
}

void PreferencesRecord::load() {
    *this = {};
    datain = directory_in("MVXDATAIN");
    datagam = directory_in("MVXDATAGAM");
    lang = variable("MVXLANG", max_language);
    if (const std::string value = variable("MVXUNITS"); !value.empty()) {
        units = platform::equal_ignoring_case(value, "inch") ? Units::inch : Units::millimetre;
    }
    if (const std::string value = variable("MVXUSERAD"); !value.empty()) {
        radius_mode = platform::equal_ignoring_case(value, "radius") ? RadiusMode::radius
                                                                     : RadiusMode::diameter;
    }
    use_batch = variable("MVXUSEBATCH").empty() || env_flag_on("MVXUSEBATCH");
    batch_server = variable("MVX_BATCH_SERVER");
    if (batch_server.empty()) {
        batch_server = expanded(variable("MVXHOST", default_server_size - 1), default_server_size);
    }
    batch_limit = variable("MVX_BATCH_LIMIT", max_batch_limit);
    if (batch_limit.empty()) {
        batch_limit = "1";
    }
}

Status PreferencesRecord::save() {
    std::vector<Setting> settings = {
        directory_setting("MVXDATAIN", datain),
        directory_setting("MVXDATAGAM", datagam),
        {"MVXLANG", lang},
        {"MVXUNITS", units == Units::inch ? "inch" : "mm"},
        {"MVXUSERAD", radius_mode == RadiusMode::radius ? "radius" : "diameter"},
        {"MVXUSEBATCH", use_batch ? "on" : "off"},
    };
    if (use_batch) {
        settings.push_back({"MVX_BATCH_SERVER", batch_server});
        settings.push_back({"MVX_BATCH_LIMIT", batch_limit});
    }
    return save_settings(settings, changed);
}

std::string environ_cfg_path() {
    std::string path = expanded("$MVXHOME/client/instsite/environ.cfg", max_path);
    if (file_test(path) != FileStatus::ok) {
        // One that cannot be made fails the update.
        static_cast<void>(open_stream(path, platform::OpenMode::open_or_create));
    }
    return path;
}

bool env_flag_on(std::string_view name) {
    const std::string value = variable(name);
    return !value.empty() && value != "off";
}

}  // namespace mvx::mvxsetup
