/// The three groups of settings. Each shows a record, and takes it back once its values are sound.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "mvxsetup/services/settings.h"
#include "mvxsetup/windows/errsys.h"
#include "mvxsetup/windows/zdgroup.h"

namespace mvx::mvxsetup {

struct SetupState;

/// What the groups share: fields by number, and the checks that talk to the user.
class OptionGroup : public ZdGroup {
protected:
    /// A definition that lacks one of the `objects` is marked with a read error. The group talks
    /// through the error system of `state`, which must outlive it.
    OptionGroup(const kit::Definition& definition, SetupState& state,
                std::initializer_list<int> objects);

    [[nodiscard]] std::string field(int field_number, std::size_t length = max_path) const;
    void set_field(int field_number, std::string_view value);

    void show_error(std::string_view key, const Arguments& arguments = {}) const;
    /// Shows the error `key` unless the directory exists.
    [[nodiscard]] bool check_existing(const std::string& directory, std::string_view key) const;
    /// Offers to create a directory that is missing, and warns of a relative one that could not be.
    /// `role` ends the keys of those messages, which show the directory as `shown_path` does.
    [[nodiscard]] bool check_data_directory(const std::string& directory,
                                            std::string_view role) const;

    /// The outcome of one check, and the field that holds the value checked.
    struct Check {
        bool sound;
        int field_number;
    };
    /// Accepts when every check passed. Otherwise gives the keyboard to the first field that was
    /// refused, so that what the user types next corrects it.
    [[nodiscard]] bool settle(std::initializer_list<Check> checks);

private:
    [[nodiscard]] bool confirm(std::string_view key, const Arguments& arguments = {}) const;

    SetupState& state_;
};

// Each `store` runs all its checks, also after one has failed. It returns false and leaves the
// record alone unless all pass, and sets the record's changed flag when a value differs.

class InstallPathsGroup : public OptionGroup {
public:
    InstallPathsGroup(const kit::Definition& definition, SetupState& state);

    /// A record without a host takes the host's row away for good.
    void fill(const InstallPathsRecord& record);
    bool store(InstallPathsRecord& record);
};

class DataOutGroup : public OptionGroup {
public:
    DataOutGroup(const kit::Definition& definition, SetupState& state);

    void fill(const DataOutRecord& record);
    bool store(DataOutRecord& record);
};

class PreferencesGroup : public OptionGroup {
public:
    PreferencesGroup(const kit::Definition& definition, SetupState& state);

    /// Keeps the pairs of radio buttons and the batch fields in step with what is pressed.
    kit::EventCode event(const kit::Event& event) override;

    void fill(const PreferencesRecord& record);
    bool store(PreferencesRecord& record);

private:
    void choose(int chosen, int other);
};

}  // namespace mvx::mvxsetup
