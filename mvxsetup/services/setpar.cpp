#include "mvxsetup/services/setpar.h"

#include <string>

#include "core/environ.h"
#include "core/expand.h"
#include "core/message_file.h"
#include "core/message_syntax.h"
#include "core/mvxerr.h"
#include "core/scoped_value.h"
#include "platform/environment.h"
#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

using core::Status;
using platform::concat;

constexpr std::size_t expansion_size = 512;

Status set_in(const core::MessageStorePtr& store, std::string_view section, std::string_view name,
              std::string_view value) {
    if (!store) {
        return Status::failed;
    }
    return core::set_parameter(*store, core::find_or_add_section(*store, section),
                               concat(name, '=', value));
}

Status put_in_process(std::string_view variable, std::string_view value) {
    return platform::set_environment(variable, value) ? Status::ok : Status::failed;
}

Status put_variable(std::string_view name, std::string_view stored, std::string_view value) {
    const Status status = set_in(core::environment_store(), core::variable_section, name, stored);
    const std::string_view variable = core::process_variable(name);
    if (status != Status::ok || !platform::get_environment(variable)) {
        return status;
    }
    const Status put = put_in_process(variable, value);
    std::string expanded = concat('$', name);
    if (core::expand_path(expanded, expansion_size) != Status::ok) {
        core::error_hook(concat("Wputenv : error changing the value of ", variable));
        return put;
    }
    return put_in_process(variable, expanded);
}

Status save_store(const core::MessageStorePtr& store, std::string_view file_name) {
    std::string path(file_name);
    if (const Status status = core::expand_path(path, expansion_size); status != Status::ok) {
        return status;
    }
    const core::ScopedValue not_fatal(core::fatal_hook, core::error_hook);
    return core::store_messages(store.get(), path);
}

}  // namespace

Status Wputenv(std::string_view name, std::string_view value) {
    return put_variable(name, value, value);
}

Status put_plain_variable(std::string_view name, std::string_view value) {
    return put_variable(name, core::plain_value(value), value);
}

Status Wputpath(std::string_view name, std::string_view value) {
    const Status status = set_in(core::environment_store(), core::path_section, name, value);
    if (status != Status::ok) {
        return status;
    }
    // The process's own list would answer in place of the new one.
    const std::string variable = core::list_variable(name);
    static_cast<void>(put_in_process(variable, ""));  // the put below gives the result
    std::string list = concat('?', name);
    if (core::expand_path(list, expansion_size) != Status::ok) {
        core::error_hook(concat("Wputpath : error changing the value of ", variable));
        list.clear();
    }
    return put_in_process(variable, list);
}

Status set_section_parameter(std::string_view section, std::string_view name,
                             std::string_view value) {
    return set_in(core::parameter_store(), section, name, value);
}

Status save_environment(std::string_view file_name) {
    return save_store(core::environment_store(), file_name);
}

Status save_parameters(std::string_view file_name) {
    return save_store(core::parameter_store(), file_name);
}

}  // namespace mvx::mvxsetup
