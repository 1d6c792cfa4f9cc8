#include "core/dirfuns.h"

#include "platform/filesystem.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;
using platform::separator;

constexpr std::size_t npos = std::string_view::npos;

bool matches(std::string_view pattern, std::string_view name, LetterCase letter_case) {
    const auto folded = [letter_case](char c) {
        return letter_case == LetterCase::ignore ? platform::to_upper(c) : c;
    };
    // Only the last '*' ever needs to take more characters, so there is one place to go back to.
    std::size_t after_star = npos;
    std::size_t star_end = 0;
    std::size_t p = 0;
    for (std::size_t n = 0; n < name.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            after_star = ++p;
            star_end = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++p;
            ++n;
        } else if (after_star != npos) {
            p = after_star;
            n = ++star_end;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == npos;
}

}  // namespace

bool has_wildcard(std::string_view text) { return text.find_first_of("*?") != npos; }

bool wildcard_match(std::optional<std::string_view> pattern, std::optional<std::string_view> name,
                    LetterCase letter_case) {
    return !pattern || !name || matches(*pattern, *name, letter_case);
}

DirListPtr dirlist_open(std::string_view name) {
    auto list = std::make_unique<DirList>();
    name = platform::trim_left(name);
    const std::size_t last = name.rfind(separator);
    const std::string directory = concat(last == npos ? "." : name.substr(0, last), separator);
    const std::string_view pattern = name.substr(last == npos ? 0 : last + 1);
    const std::string prefix = directory == ".\\" ? "" : directory;
    for (const std::string& entry : platform::list_directory(directory)) {
        if (matches(pattern, entry, LetterCase::ignore)) {
            list->names.push_back(prefix + entry);
        }
    }
    return list;
}

int dirlist_count(const DirList* list) {
    return list != nullptr ? static_cast<int>(list->names.size()) : -1;
}

std::optional<std::string_view> dirlist_next(DirList* list) {
    if (list == nullptr || list->position == list->names.size()) {
        return std::nullopt;
    }
    return list->names[list->position++];
}

Status dirlist_free(DirListPtr& list) {
    const Status status = list ? Status::ok : Status::failed;
    list.reset();
    return status;
}

bool file_exists(std::string_view name) {
    name = platform::trim_left(name);
    const std::string_view pattern = platform::last_component(name);
    if (!has_wildcard(pattern)) {
        return !pattern.empty() && platform::exists(name);
    }
    return !dirlist_open(normalise_separators(name))->names.empty();
}

std::optional<std::string_view> current_directory_name(std::string& path) {
    path = platform::current_directory();
    const std::size_t last = path.rfind(separator);
    return last == npos ? std::nullopt : std::optional(std::string_view(path).substr(last + 1));
}

std::string normalise_separators(std::string_view path) {
    std::string result;
    for (const char c : path) {
        if (!platform::is_separator(c)) {
            result += c;
        } else if (!result.ends_with(separator)) {
            result += separator;
        }
    }
    return result;
}

std::string file_in(std::string_view directory, std::string_view file) {
    if (!directory.empty() && platform::is_separator(directory.back())) {
        directory.remove_suffix(1);
    }
    return concat(directory, separator, file);
}

bool is_directory(std::string_view path) { return is_directory_exact(normalise_separators(path)); }

bool is_directory_exact(std::string_view path) { return platform::is_directory(path); }

Status make_directory(std::string_view path) {
    return make_directory_exact(normalise_separators(path));
}

Status make_directory_exact(std::string_view path) {
    const std::error_code error = platform::create_directory(path);
    const bool denied =
        error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return !error || (denied && is_directory_exact(path)) ? Status::ok : Status::failed;
}

Status make_directory_path(std::string_view path) {
    const std::string whole = normalise_separators(path);
    for (std::size_t end = whole.find(separator); end != npos;) {
        end = whole.find(separator, end + 1);
        // A failure shows in the last test, which another process may have been first to satisfy.
        if (const std::string prefix = whole.substr(0, end);
            end != npos && !is_directory_exact(prefix)) {
            static_cast<void>(make_directory_exact(prefix));
        }
    }
    const bool made = make_directory_exact(whole) == Status::ok || is_directory_exact(whole);
    return made ? Status::ok : Status::failed;
}

}  // namespace mvx::core
