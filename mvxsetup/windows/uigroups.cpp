#include "mvxsetup/windows/uigroups.h"

#include <algorithm>
#include <any>
#include <array>

#include "mvxsetup/kit/controls.h"
#include "mvxsetup/services/files.h"
#include "mvxsetup/services/paths.h"
#include "mvxsetup/services/texts.h"
#include "mvxsetup/state.h"
#include "mvxsetup/windows/zfns.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using platform::concat;

/// The objects of the groups, as zdsetup.dat numbers them.
enum : int {
    home_field = 46,
    bin_field = 50,
    host_prompt = 51,
    host_field = 53,

    ppdir_field = 59,
    dataout_field = 80,

    millimetre_button = 70,
    diameter_button = 71,
    radius_button = 72,
    inch_button = 73,
    language_box = 75,
    datain_field = 79,
    datagam_field = 102,
    server_field = 107,
    limit_field = 108,
    batch_box = 109,
};

enum : kit::EventCode {
    inch_chosen = 12102,
    millimetre_chosen = 12104,
    radius_chosen = 12106,
    diameter_chosen = 12108,
    batch_toggled = 12109,
};

struct Language {
    std::string_view name;
    std::string_view code;
};

constexpr auto languages = std::to_array<Language>({
    {"English (ang)", "ang"},
    {"Japanese (jpn)", "jpn"},
    {"Francais (fra)", "fra"},
    {"Deutsch (all)", "all"},
    {"Espanol (esp)", "esp"},
    {"Portugues (por)", "por"},
    {"Italiano (ita)", "ita"},
});

template <typename Record>
bool accept(bool sound, Record edited, Record& record) {
    if (sound) {
        edited.changed = edited.changed || edited != record;
        record = std::move(edited);
    }
    return sound;
}

}  // namespace

OptionGroup::OptionGroup(const kit::Definition& definition, SetupState& state,
                         std::initializer_list<int> objects)
    : ZdGroup(definition, state.strings), state_(state) {
    translate("GROUPS");
    if (std::ranges::any_of(objects, [this](int wanted) { return find(wanted) == nullptr; })) {
        status.set(kit::StatusFlag::read_error);
    }
}

std::string OptionGroup::field(int field_number, std::size_t length) const {
    const kit::Data value = find(field_number)->information(kit::requests::get_text, {});
    return kit::text_of(value).value_or("").substr(0, length);
}

void OptionGroup::set_field(int field_number, std::string_view value) {
    set_text_and_state(find(field_number), value);
}

void OptionGroup::show_error(std::string_view key, const Arguments& arguments) const {
    state_.errors.ReportError(Report::error, Answer::ok,
                              state_.strings.text(error_section, error_title_key), group_text(key),
                              arguments);
}

bool OptionGroup::confirm(std::string_view key, const Arguments& arguments) const {
    return state_.errors.ReportError(Report::warning, Answer::yes | Answer::no,
                                     state_.strings.text(error_section, warning_title_key),
                                     group_text(key), arguments) == Answer::yes;
}

bool OptionGroup::check_existing(const std::string& directory, std::string_view key) const {
    const bool exists = directory_test(directory) == FileStatus::ok;
    if (!exists) {
        show_error(key, {directory});
    }
    return exists;
}

bool OptionGroup::check_data_directory(const std::string& directory, std::string_view role) const {
    if (directory_test(directory) == FileStatus::ok) {
        return true;
    }
    if (directory.starts_with('.')) {
        return test_create_directory(directory) == FileStatus::ok ||
               confirm(concat("WRN_RTV", role));
    }
    if (!confirm(concat("WRN_NO", role), {shown_path(directory)})) {
        return false;
    }
    const bool created = make_directory_checked(directory) == FileStatus::ok;
    if (!created) {
        show_error(concat("ERR_NO", role), {shown_path(directory)});
    }
    return created;
}

bool OptionGroup::settle(std::initializer_list<Check> checks) {
    const auto* const refused = std::ranges::find(checks, false, &Check::sound);
    if (refused == checks.end()) {
        return true;
    }
    if (kit::Object* const field = find(refused->field_number);
        !field->flags.has(kit::ObjectFlag::non_selectable)) {
        field->make_current();
    }
    return false;
}

InstallPathsGroup::InstallPathsGroup(const kit::Definition& definition, SetupState& state)
    : OptionGroup(definition, state, {home_field, bin_field}) {}

void InstallPathsGroup::fill(const InstallPathsRecord& record) {
    set_field(home_field, record.home);
    set_field(bin_field, record.bin);
    if (!record.host.empty()) {
        set_field(host_field, record.host);
        return;
    }
    delete_object(*this, host_prompt);
    delete_object(*this, host_field);
    event({.type = kit::events::redisplay});
}

bool InstallPathsGroup::store(InstallPathsRecord& record) {
    InstallPathsRecord edited = record;
    edited.home = field(home_field);
    edited.bin = field(bin_field);
    if (find(host_field) != nullptr) {
        edited.host = field(host_field, max_host);
    }
    const bool home_is_sound = check_existing(edited.home, "ERR_NOMVXHOME");
    const bool bin_is_sound = check_existing(edited.bin, "ERR_NOMVXBIN");
    return accept(settle({{home_is_sound, home_field}, {bin_is_sound, bin_field}}), edited, record);
}

DataOutGroup::DataOutGroup(const kit::Definition& definition, SetupState& state)
    : OptionGroup(definition, state, {ppdir_field, dataout_field}) {}

void DataOutGroup::fill(const DataOutRecord& record) {
    set_field(ppdir_field, record.ppdir);
    set_field(dataout_field, record.dataout);
}

bool DataOutGroup::store(DataOutRecord& record) {
    DataOutRecord edited = record;
    edited.ppdir = field(ppdir_field);
    edited.dataout = field(dataout_field);
    const bool ppdir_is_sound = check_existing(edited.ppdir, "ERR_NOPPDIR");
    const bool dataout_is_sound = check_data_directory(edited.dataout, "DATAOUT");
    return accept(settle({{ppdir_is_sound, ppdir_field}, {dataout_is_sound, dataout_field}}),
                  edited, record);
}

PreferencesGroup::PreferencesGroup(const kit::Definition& definition, SetupState& state)
    : OptionGroup(definition, state,
                  {inch_button, millimetre_button, radius_button, diameter_button, datain_field,
                   datagam_field, batch_box, server_field, limit_field}) {
    set_button_event(find(inch_button), inch_chosen);
    set_button_event(find(millimetre_button), millimetre_chosen);
    set_button_event(find(radius_button), radius_chosen);
    set_button_event(find(diameter_button), diameter_chosen);
    set_button_event(find(batch_box), batch_toggled);

    auto* const box = find<kit::ComboBox>(language_box);
    if (box == nullptr || box->first() != nullptr) {
        status.set(kit::StatusFlag::read_error);
        return;
    }
    for (const Language& language : languages) {
        box->emplace<kit::StringField>(kit::Region{}, language.name).user_data = language;
    }
    box->set_current(box->first());
}

kit::EventCode PreferencesGroup::event(const kit::Event& event) {
    switch (event.type) {
    case inch_chosen:
        choose(inch_button, millimetre_button);
        break;
    case millimetre_chosen:
        choose(millimetre_button, inch_button);
        break;
    case radius_chosen:
        choose(radius_button, diameter_button);
        break;
    case diameter_chosen:
        choose(diameter_button, radius_button);
        break;
    case batch_toggled:
        for (const int batch_field : {server_field, limit_field}) {
            set_object_state(find(batch_field), find(batch_box)->selected()
                                                    ? ObjectState::selectable
                                                    : ObjectState::non_selectable);
        }
        break;
    default:
        return OptionGroup::event(event);
    }
    return event.type;
}

void PreferencesGroup::choose(int chosen, int other) {
    find(chosen)->set_selected(true);
    find(other)->set_selected(false);
}

void PreferencesGroup::fill(const PreferencesRecord& record) {
    event({.type = record.units == Units::inch ? inch_chosen : millimetre_chosen});
    event({.type = record.radius_mode == RadiusMode::radius ? radius_chosen : diameter_chosen});
    set_field(datain_field, record.datain);
    set_field(datagam_field, record.datagam);
    const auto* const language = std::ranges::find(languages, record.lang, &Language::code);
    if (language != languages.end()) {
        set_field(language_box, language->name);
    }
    set_field(server_field, record.batch_server);
    set_field(limit_field, record.batch_limit);
    find(batch_box)->set_selected(record.use_batch);
    event({.type = batch_toggled});
}

bool PreferencesGroup::store(PreferencesRecord& record) {
    PreferencesRecord edited = record;
    edited.units = find(inch_button)->selected() ? Units::inch : Units::millimetre;
    edited.radius_mode =
        find(radius_button)->selected() ? RadiusMode::radius : RadiusMode::diameter;
    edited.datain = field(datain_field);
    edited.datagam = field(datagam_field);
    edited.lang =
        std::any_cast<Language>(find<kit::ComboBox>(language_box)->current()->user_data).code;
    edited.use_batch = find(batch_box)->selected();
    edited.batch_limit = field(limit_field, max_batch_limit);
    edited.batch_server = field(server_field);

    const bool datain_is_sound = check_data_directory(edited.datain, "DATAIN");
    const bool datagam_is_sound = check_data_directory(edited.datagam, "DATAGAM");
    const bool limit_is_sound = !edited.batch_limit.empty() && all_digits(edited.batch_limit);
    if (!limit_is_sound) {
        show_error("ERR_BATCHLIMIT");
    }
    return accept(settle({{datain_is_sound, datain_field},
                          {datagam_is_sound, datagam_field},
                          {limit_is_sound, limit_field}}),
                  edited, record);
}

}  // namespace mvx::mvxsetup
