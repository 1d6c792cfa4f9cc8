/*
 * Deletes one file by name. The name is expanded first, and one that then still holds a comma is
 * taken as a directory list and resolved to a single path before the deletion.
 */
#include "records/numeric/wfbdel.h"

#include "core/expand.h"
#include "core/forfile.h"
#include "platform/filesystem.h"

namespace mvx::records {
namespace {

constexpr std::size_t name_width = 383;

bool is_list(const core::PathResult& name) { return name.path.find(',') != std::string::npos; }

}  // namespace

Status wfbdel(std::string_view name) {
    core::PathResult file = core::expanded_path(name, name_width);
    if (is_list(file)) {
        file = core::resolved_file(name, name_width);
        // An undefined name that still resolves to a single path is deleted all the same; one that
        // remains a list ends here with its code.
        if (file.status == core::Status::undefined && !is_list(file)) {
            file.status = core::Status::ok;
        }
        if (file.status != core::Status::ok) {
            return passed_on(file.status);
        }
    }
    return platform::try_remove_file(file.path) ? passed_on(file.status) : Status::cannot_open;
}

}  // namespace mvx::records
