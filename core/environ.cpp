#include "core/environ.h"

#include <algorithm>

#include "core/assignment.h"
#include "core/dirfuns.h"
#include "core/expand.h"
#include "core/forfile.h"
#include "core/message_file.h"
#include "core/mvxerr.h"
#include "core/scoped_value.h"
#include "core/workzone.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;

constexpr std::string_view environment_file = "environ.cfg";
constexpr std::string_view temporary_variable = "TMP";
constexpr std::string_view temporary_override = "MVXTMPDIR";

struct State {
    MessageStorePtr environment;
    MessageStorePtr parameters;
    MessageStorePtr texts;
    bool loading = false;
};

State& state() {
    static State instance;
    return instance;
}

/// The environment store, loaded on first need. Null while its base file is being read.
const MessageStore* loaded_environment() {
    if (!state().environment && !state().loading) {
        load_environment();
    }
    return state().environment.get();
}

std::optional<std::string_view> value_in(const MessageStore* store, std::string_view section,
                                         std::string_view key) {
    return get_message_value(store, section_index(store, section), key);
}

std::optional<std::string> trimmed(std::optional<std::string_view> value) {
    return value ? std::optional<std::string>(platform::trim_right(*value)) : std::nullopt;
}

std::string origin_in_store(std::string_view section, std::string_view key) {
    // The lookup is only repeated here, and so would its traces be.
    const ScopedValue<ReportHook> silence(trace_hook, [](std::string_view) {});
    const MessageStore* const store = state().environment.get();
    const std::optional<std::string_view> value = value_in(store, section, key);
    return value ? message_origin(*store, value->data()).value_or("") : "";
}

/// The path of `file` in each directory of `list`, the last directory first.
std::vector<std::string> files_from_the_end(std::string_view list, std::string_view file) {
    std::vector<std::string> files;
    for (const std::string_view directory : list_elements(list)) {
        files.insert(files.begin(), file_in(directory, file));
    }
    return files;
}

void trace_loading(std::string_view file) {
    trace_hook(concat("loading configuration file '", file, '\''));
}

bool load_base_file(const std::string& file) {
    trace_loading(file);
    if (load_messages(state().environment, file) != Status::ok) {
        fatal_hook(concat("Error loading '", file, "'\n"));
        return false;
    }
    MessageStore& store = *state().environment;
    const bool mode = set_parameter_mode(false);
    for (const std::string_view preset : {"WINDOWS = 1", "PC = 1"}) {
        // Without a var section nothing is added.
        static_cast<void>(set_parameter(store, section_index(&store, variable_section), preset));
    }
    set_parameter_mode(mode);
    return true;
}

/// The files of the ENV list as it now stands, in the order of loading.
std::vector<std::string> listed_files() {
    const PathResult list = expanded_path("?ENV", max_setting);
    if (list.status != Status::ok) {
        fatal_hook("Error loading 'environ.cfg' files\n");
        return {};
    }
    return files_from_the_end(list.path, environment_file);
}

void load_listed_files(const std::string& base_file) {
    std::vector<std::string> loaded = {base_file};
    const auto load_once = [&loaded](const std::string& file) {
        const auto same = [&](const std::string& other) {
            return platform::same_file(file, other);
        };
        if (std::ranges::any_of(loaded, same)) {
            return false;
        }
        loaded.push_back(file);
        trace_loading(file);
        // A file that is missing adds nothing.
        if (load_messages(state().environment, file) == Status::failed) {
            fatal_hook(concat("Error loading '", file, "'\n"));
        }
        return true;
    };

    // The first file after the base file may change the list, which is therefore read again.
    if (std::ranges::any_of(listed_files(), load_once)) {
        for (const std::string& file : listed_files()) {
            load_once(file);
        }
    }
}

}  // namespace

MessageStorePtr& environment_store() { return state().environment; }
MessageStorePtr& parameter_store() { return state().parameters; }
MessageStorePtr& text_store() { return state().texts; }

void free_environment_store() { free_message_store(environment_store()); }
void free_parameter_store() { free_message_store(parameter_store()); }
void free_text_store() { free_message_store(text_store()); }

void load_environment() {
    trace_hook("LOADING ENVIRONMENT FILES ....");
    const bool verbose = set_verbose(false);
    const ScopedValue loading(state().loading, true);
    free_environment_store();

    if (const std::optional<std::string> home = platform::get_environment("MVXHOME")) {
        const std::string base_file = file_in(file_in(*home, "config"), environment_file);
        if (load_base_file(base_file)) {
            load_listed_files(base_file);
        }
    } else {
        fatal_hook("The environment variable 'MVXHOME' is not defined\n");
    }

    set_verbose(verbose);
    trace_hook("LOADING ENVIRONMENT FILES ....done.");
}

std::string_view process_variable(std::string_view name) {
    return name == temporary_variable ? temporary_override : name;
}

std::string list_variable(std::string_view name) { return concat(name, "PATH"); }

std::optional<std::string> get_variable(std::string_view name) {
    if (auto value = platform::get_environment(process_variable(name))) {
        return value;
    }
    return name == temporary_variable
               ? zone_temporary_directory()
               : trimmed(value_in(loaded_environment(), variable_section, name));
}

std::optional<std::string> get_path(std::string_view name) {
    if (const auto list = platform::get_environment_list(list_variable(name))) {
        return trimmed(*list);
    }
    return trimmed(value_in(loaded_environment(), path_section, name));
}

std::string variable_origin(std::string_view name) {
    if (name == temporary_variable) {
        return platform::get_environment(temporary_override)
                   ? concat("from environment variable ", temporary_override)
                   : "from the work zone";
    }
    return platform::get_environment(name) ? "from environment"
                                           : origin_in_store(variable_section, name);
}

std::string path_origin(std::string_view name) {
    const std::string variable = list_variable(name);
    return platform::get_environment(variable) ? concat("from environment '", variable, '\'')
                                               : origin_in_store(path_section, name);
}

int for_each_variable(
    const std::function<int(std::string_view name, std::string_view value)>& visit) {
    const MessageStore* const store = loaded_environment();
    const int section = section_index(store, variable_section);
    if (section == no_section) {
        return code(Status::failed);
    }
    for (int slot = 0;; ++slot) {
        const std::string text(message_text(store, section, slot).value_or(""));
        const std::optional<Assignment> variable = split_assignment(text);
        if (!variable) {
            return 0;
        }
        if (const int result = visit(variable->name, variable->value); result != 0) {
            return result;
        }
    }
}

std::vector<std::string_view> list_elements(std::string_view list) {
    return platform::split(list, " ,;");
}

void load_along_list(MessageStorePtr& store, std::string_view list, std::string_view file) {
    for (const std::string& path : files_from_the_end(expanded_path(list, max_setting).path,
                                                      expanded_path(file, max_setting).path)) {
        // A file that is missing is skipped, and the loader reports one that cannot be read.
        static_cast<void>(load_messages(store, path));
    }
    if (!store) {
        store = new_message_store();
    }
}

Status load_parameter_files(std::string_view file, std::string_view list) {
    if (file.empty()) {
        return Status::ok;
    }
    if (expanded_path(file, max_setting).status != Status::ok ||
        expanded_path(list, max_setting).status != Status::ok) {
        return Status::failed;
    }
    load_along_list(parameter_store(), list, file);
    return Status::ok;
}

Status load_text_file(std::string_view file, std::string_view directory) {
    if (directory.size() + file.size() + 2 > max_setting) {
        return Status::failed;
    }
    const PathResult found =
        resolved_file(concat(directory, platform::separator, file), max_setting - 1);
    const bool loaded =
        found.status == Status::ok && load_messages(text_store(), found.path) == Status::ok;
    return loaded ? Status::ok : Status::failed;
}

std::optional<std::string_view> get_parameter(std::string_view section, std::string_view key) {
    return value_in(parameter_store().get(), section, key);
}

std::optional<std::string_view> get_text(std::string_view section, std::string_view key) {
    return value_in(text_store().get(), section, key);
}

std::optional<std::string_view> get_text_by_index(std::string_view section, int slot) {
    const MessageStore* const store = text_store().get();
    return message_text(store, section_index(store, section), slot);
}

}  // namespace mvx::core
