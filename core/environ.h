/// Variables and directory lists: the process environment, completed by the environ.cfg files.
///
/// The first lookup that the process environment does not answer loads
/// MVXHOME\config\environ.cfg, then the environ.cfg of each directory on the ENV list, the leftmost
/// last so that it wins. Whatever goes wrong with that is a fatal report.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"

namespace mvx::core {

inline constexpr std::string_view variable_section = "var";
inline constexpr std::string_view path_section = "path";

/// The size of the buffer in which a file name or a directory list of the settings is expanded.
inline constexpr std::size_t max_setting = 384;

// The three stores of the process, each null until something is loaded into it.

[[nodiscard]] MessageStorePtr& environment_store();
[[nodiscard]] MessageStorePtr& parameter_store();
[[nodiscard]] MessageStorePtr& text_store();
void free_environment_store();
void free_parameter_store();
void free_text_store();

void load_environment();

/// The variable of the process that overrides the variable `name`: itself, but MVXTMPDIR for TMP.
[[nodiscard]] std::string_view process_variable(std::string_view name);
/// The variable of the process that overrides the directory list `name`.
[[nodiscard]] std::string list_variable(std::string_view name);

/// The value of a variable, not expanded. TMP is the job's temporary directory: MVXTMPDIR when
/// that is set, else the work zone's own, created on demand.
[[nodiscard]] std::optional<std::string> get_variable(std::string_view name);

/// A directory list, not expanded: the process variable <name>PATH, else the path section's entry.
[[nodiscard]] std::optional<std::string> get_path(std::string_view name);

/// Where the value of a variable or a list comes from, for traces.
[[nodiscard]] std::string variable_origin(std::string_view name);
[[nodiscard]] std::string path_origin(std::string_view name);

/// Calls `visit` for each variable of the environment files, until it returns other than 0 or a
/// message is no parameter. Returns what it returned last; -1 when there is no var section.
int for_each_variable(
    const std::function<int(std::string_view name, std::string_view value)>& visit);

/// The directories of a list, which blanks, commas and semicolons separate.
[[nodiscard]] std::vector<std::string_view> list_elements(std::string_view list);

/// Loads `file` from every directory of `list`, the last one first; both are expanded. A null
/// store becomes an empty one when nothing is found.
void load_along_list(MessageStorePtr& store, std::string_view list, std::string_view file);

/// `load_along_list` into the parameter store. Fails when either text does not expand.
Status load_parameter_files(std::string_view file, std::string_view list);

/// Merges a string file into the text store. `directory` may be a ?LIST. Fails when not found.
Status load_text_file(std::string_view file, std::string_view directory);

// Lookups in the parameter and text stores; what they return lasts until the next lookup.

[[nodiscard]] std::optional<std::string_view> get_parameter(std::string_view section,
                                                            std::string_view key);
[[nodiscard]] std::optional<std::string_view> get_text(std::string_view section,
                                                       std::string_view key);
[[nodiscard]] std::optional<std::string_view> get_text_by_index(std::string_view section, int slot);

}  // namespace mvx::core
