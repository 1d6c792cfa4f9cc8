// The input is a site's environ.cfg: it is merged, its values are expanded, and it is stored back.
// It is also loaded on its own, where duplicates and hand-written references stay.

#include <string>

#include "core/assignment.h"
#include "core/environ.h"
#include "core/forfile.h"
#include "core/message_file.h"
#include "fuzz/harness.h"

namespace mvx::fuzz {
namespace {

void look_up_everything(const core::MessageStore* store) {
    for (int section = 0; core::section_name(store, section); ++section) {
        for (int slot = 0; const auto text = core::message_text(store, section, slot); ++slot) {
            if (const auto parameter = core::split_assignment(*text)) {
                const auto value = core::get_message_value(store, section, parameter->name);
                require(value.has_value());
                static_cast<void>(core::resolved_file(std::string(*value), core::max_setting));
            }
        }
    }
}

}  // namespace

void run_one(const test::Installation& home, std::string_view input) {
    const std::string site_file = home.path("client/instsite/environ.cfg");
    home.write("client/instsite/environ.cfg", "");
    home.write("input.cfg", input);
    core::load_environment();

    core::MessageStorePtr alone;
    static_cast<void>(core::load_messages(alone, home.path("input.cfg")));  // many inputs fail
    look_up_everything(alone.get());
    static_cast<void>(core::store_all_messages(alone.get(), home.path("all.cfg")));

    home.write("client/instsite/environ.cfg", input);
    static_cast<void>(core::load_messages(core::environment_store(), site_file));
    look_up_everything(core::environment_store().get());
    static_cast<void>(core::store_messages(core::environment_store().get(), site_file));
}

}  // namespace mvx::fuzz
