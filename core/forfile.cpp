/*
 * Finds files by names that may hold variables and directory lists, and keeps directory listings
 * open behind integer handles. A name with a list part and a file part goes through `search_file`,
 * which expands both and tests one directory after another; a name without a '?' is expanded as a
 * whole and tested once. The listing calls share one table of static lifetime, which has no lock
 * of its own. A handle comes from `dirlist_open_fixed` and stays good until it is closed, which
 * reaching the end of the list does too.
 */
#include "core/forfile.h"

#include <map>
#include <optional>

#include "core/dirfuns.h"
#include "core/environ.h"
#include "core/mvxerr.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::assign_padded;
using platform::concat;
using platform::trim_right;
using platform::unpadded;

constexpr std::size_t max_name = 381;
constexpr std::size_t max_fixed_name = 383;
constexpr std::size_t max_list = 384;
constexpr std::size_t expanded_list_size = 768;
constexpr std::size_t short_name_size = 128;
constexpr std::size_t trace_width = 80;

struct Listings {
    std::map<DirListHandle, DirListPtr> open;
    // Only counts up, so a closed handle does not come to mean a later listing. The first one
    // given out is 1, which leaves 0 to `none`.
    int last_handle = 0;
};

Listings& listings() {
    static Listings instance;
    return instance;
}

// Null for `none` and for a handle that was closed. The table keeps ownership, so the pointer is
// good only while the entry exists.
DirList* listing_of(DirListHandle handle) {
    const auto entry = listings().open.find(handle);
    return entry == listings().open.end() ? nullptr : entry->second.get();
}

struct ListedName {
    std::string_view list;
    std::string_view file;
};

/// Splits `name` after its last component that holds a '?'. Nothing unless a file follows.
std::optional<ListedName> split_at_list(std::string_view name) {
    // In "$VAR/?LIST/sub/file" the last '?' is at 5 and the next separator at 10, so the list is
    // "$VAR/?LIST" and the file "sub/file". Without a '?' `rfind` gives npos, and the search from
    // there finds nothing either.
    const std::size_t end = name.find_first_of(platform::separators, name.rfind('?'));
    if (end == std::string_view::npos || end + 1 == name.size()) {
        return std::nullopt;
    }
    return ListedName{name.substr(0, end), name.substr(end + 1)};
}

Status search_listed(const ListedName& name, std::span<char> output) {
    if (name.file.size() > output.size()) {
        return Status::too_long;
    }
    assign_padded(output, name.file);
    return search_file(name.list, output);
}

}  // namespace

Status resolve_file(std::string& name, std::size_t size) {
    name.resize(trim_right(name).size());
    if (name.size() > max_name) {
        return Status::name_too_long;
    }
    if (const std::optional<ListedName> listed = split_at_list(name)) {
        // One character less than `size`, to keep the result shorter than the buffer. A size of 0
        // must not wrap round.
        std::string output(size > 0 ? size - 1 : 0, ' ');
        const Status status = search_listed(*listed, output);
        // `listed` holds views into `name`, so the name may change only now. It is replaced on
        // failure too.
        name = unpadded(output);
        return status;
    }
    // A '?' that could not be split off, as in "?LIST" or "?LIST/", comes with no file to look
    // for.
    if (name.find('?') != std::string::npos) {
        return Status::missing_file;
    }
    const Status status = expand_path(name, size);
    return status == Status::ok && !file_exists(name) ? Status::not_found : status;
}

Status resolve_file_fixed(std::string_view name, std::span<char> output) {
    const std::string text(trim_right(name));  // `name` may lie in the output
    const std::optional<ListedName> listed = split_at_list(text);
    const Status status = text.size() > max_fixed_name ? Status::name_too_long
                          : listed                     ? search_listed(*listed, output)
                                                       : expand_path_fixed(text, output);
    // Callers go on to create the file that was not found: a part of its name would be another's.
    if (status == Status::too_long || status == Status::name_too_long) {
        assign_padded(output, "");
    }
    // A list search has tested the file already, and an overlong name was not expanded, so neither
    // is tested below.
    if (listed || status == Status::name_too_long) {
        return status;
    }
    // Only a missing file outweighs what the expansion said.
    return file_exists(unpadded(output)) ? status : Status::not_found;
}

PathResult resolved_file(std::string_view name, std::size_t width) {
    std::string output(width, ' ');
    const Status status = resolve_file_fixed(name, output);
    return {status, std::string(unpadded(output))};
}

Status search_file(std::string_view list, std::span<char> file) {
    if (trim_right(list).size() > max_list) {
        return Status::name_too_long;
    }
    // A failure here or in the list, `undefined` included, ends the search before any directory is
    // tried.
    if (const Status status = expand_path_buffer(file); status != Status::ok) {
        return status;
    }
    const PathResult expanded = expanded_path(list, expanded_list_size);
    if (expanded.status != Status::ok) {
        return expanded.status;
    }
    const std::string name(unpadded(file));
    trace_hook(concat("SEARCHING for '", name, "' in '", expanded.path,
                      expanded.path.size() > trace_width ? "...'" : "'"));

    // The elements are views into `expanded.path`, which must outlive them unchanged.
    const std::vector<std::string_view> directories = list_elements(expanded.path);
    for (const std::string_view directory : directories) {
        // Directory, separator and name must fit together: 107 + 1 + 20 = 128 is too long for 127
        // characters. This ends the search, even if a later directory is shorter.
        if (directory.size() + 1 + name.size() > file.size()) {
            return Status::too_long;
        }
        const std::string candidate = file_in(directory, name);
        const bool exists = file_exists(candidate);
        trace_hook(concat("  -'", candidate, "' -> ", exists ? "Exists" : "Not found"));
        if (exists) {
            assign_padded(file, candidate);
            return Status::ok;
        }
    }
    // The first directory passed the length test in the loop, so this name fits. Without
    // directories the file keeps its expanded name.
    if (!directories.empty()) {
        assign_padded(file, concat(directories.front(), platform::separator, name));
    }
    return Status::not_found;
}

Status file_exists_fixed(std::string_view name) {
    if (trim_right(name).size() >= short_name_size) {
        return Status::too_long;
    }
    const auto [status, path] = expanded_path(name, short_name_size);
    return status == Status::ok && !file_exists(path) ? Status::not_found : status;
}

Status dirlist_open_fixed(DirListHandle& handle, std::string_view name) {
    // Cleared first, so that a failed expansion leaves `none` behind.
    handle = DirListHandle::none;
    const auto [status, pattern] = expanded_path(name, short_name_size);
    if (status == Status::ok) {
        handle = static_cast<DirListHandle>(++listings().last_handle);
        listings().open[handle] = dirlist_open(pattern);
    }
    return status;
}

Status dirlist_count_fixed(DirListHandle handle, int& count) {
    const DirList* const list = listing_of(handle);
    count = list != nullptr ? dirlist_count(list) : 0;
    return list != nullptr ? Status::ok : Status::end_of_list;
}

Status dirlist_next_fixed(DirListHandle& handle, std::span<char> name) {
    const std::optional<std::string_view> next = dirlist_next(listing_of(handle));
    // A name that does not fit gives blanks and `too_long` but leaves the list open, so the caller
    // can go on.
    const bool fits = next && next->size() <= name.size();
    assign_padded(name, fits ? *next : "");
    if (!next) {
        static_cast<void>(dirlist_close_fixed(handle));  // the end is the status either way
        return Status::end_of_list;
    }
    return fits ? Status::ok : Status::too_long;
}

Status dirlist_close_fixed(DirListHandle& handle) {
    // Erasing the entry destroys the listing it owns. The handle is cleared as well, so closing it
    // again gives `end_of_list`.
    const bool was_open = listings().open.erase(handle) > 0;
    handle = DirListHandle::none;
    return was_open ? Status::ok : Status::end_of_list;
}

}  // namespace mvx::core
