#include "mvxsetup/services/files.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/dirfuns.h"
#include "mvxsetup/services/paths.h"
#include "platform/filesystem.h"
#include "platform/path.h"
#include "platform/replacement.h"

namespace mvx::mvxsetup {
namespace {

constexpr std::int64_t copy_block = 65536;

FileStatus status_of(std::error_code error) {
    return error ? file_status_from_errno(error.value()) : FileStatus::ok;
}

FileStatus check_name(std::string_view path) {
    if (path.empty()) {
        return FileStatus::failed;
    }
    return path.size() > max_path ? FileStatus::bad_name : FileStatus::ok;
}

std::string given_or_current(std::optional<std::string_view> path) {
    return path ? std::string(*path) : current_directory_slash();
}

/// `directory` is empty or ends with a separator. `core::dirlist_open` would drop a blank at its
/// start, and so list another directory.
void delete_matching(const std::string& directory, std::string_view pattern) {
    for (const std::string& name : platform::list_directory(directory.empty() ? "." : directory)) {
        if (core::wildcard_match(pattern, name, core::LetterCase::ignore)) {
            static_cast<void>(platform::remove_file(directory + name));  // deleting reports nothing
        }
    }
}

}  // namespace

FileStatus directory_test(std::string_view path) {
    if (const FileStatus status = check_name(path); status != FileStatus::ok) {
        return status;
    }
    return platform::is_directory(path) ? FileStatus::ok : FileStatus::failed;
}

FileStatus make_directory_checked(std::string_view path) {
    if (const FileStatus status = check_name(path); status != FileStatus::ok) {
        return status;
    }
    return platform::create_directory(without_separator(path)) ? FileStatus::not_created
                                                               : FileStatus::ok;
}

FileStatus test_create_directory(std::string_view path) {
    const FileStatus status = make_directory_checked(path);
    if (status == FileStatus::ok) {
        remove_directory(path);
    }
    return status;
}

FileStatus remove_directory(std::optional<std::string_view> path) {
    const std::string directory = given_or_current(path);
    if (const FileStatus status = directory_test(directory); status != FileStatus::ok) {
        return status;
    }
    delete_matching(with_separator(directory), "*.*");
    return status_of(platform::remove_directory(without_separator(directory)));
}

EntriesResult directory_has_entries(std::optional<std::string_view> path) {
    const std::string directory = given_or_current(path);
    const FileStatus status = directory_test(directory);
    const auto is_entry = [](const std::string& name) { return name != "." && name != ".."; };
    return {status, status == FileStatus::ok &&
                        std::ranges::any_of(platform::list_directory(directory), is_entry)};
}

FileStatus change_directory(std::string_view path) {
    const FileStatus status = check_name(path);
    return status == FileStatus::ok ? status_of(platform::change_directory(path)) : status;
}

std::string current_directory_slash() { return with_separator(platform::current_directory()); }

FileStatus file_test(std::string_view path) {
    const std::optional<platform::FileInfo> info = platform::file_info(path);
    return info && !info->is_directory ? FileStatus::ok : FileStatus::failed;
}

FileStatus delete_files(std::string_view name) {
    if (!core::has_wildcard(name)) {
        static_cast<void>(platform::remove_file(name));  // deleting reports nothing
    } else {
        const std::string directory(platform::directory_prefix(name));
        delete_matching(directory, name.substr(directory.size()));
    }
    return FileStatus::ok;
}

FileStatus set_file_writable(std::string_view name, unsigned mode) {
    return status_of(platform::set_writable(name, (mode & owner_may_write) != 0));
}

FileStatus copy_file(std::string_view source, std::string_view target) {
    platform::File input;
    if (file_test(source) != FileStatus::ok || input.open(source, platform::OpenMode::read)) {
        return FileStatus::bad_source;
    }
    platform::Replacement output;
    if (platform::same_file(source, target) || output.open(target)) {
        return FileStatus::bad_target;
    }
    const FileStatus status = copy_range(&input, &output.file(), 0, end_of_file);
    if (status != FileStatus::ok) {
        return status;
    }
    return output.file().sync() || output.commit() ? FileStatus::bad_target : FileStatus::ok;
}

FileStatus move_or_copy(std::string_view source, std::string_view target) {
    const std::error_code error = platform::rename_file(source, target);
    if (!error) {
        return FileStatus::ok;
    }
    if (error != std::errc::cross_device_link || copy_file(source, target) != FileStatus::ok) {
        return FileStatus::bad_target;
    }
    static_cast<void>(platform::remove_file(source));  // the target is whole: the move is done
    return FileStatus::ok;
}

std::optional<platform::File> open_stream(std::string_view name, platform::OpenMode mode) {
    platform::File file;
    if (file.open(name, mode)) {
        return std::nullopt;
    }
    return file;
}

FileStatus copy_range(platform::File* input, platform::File* output, std::int64_t from,
                      std::int64_t to) {
    if (input == nullptr) {
        return FileStatus::bad_source;
    }
    if (output == nullptr) {
        return FileStatus::bad_target;
    }
    const std::int64_t last = to == end_of_file ? std::numeric_limits<std::int64_t>::max() : to;
    if (from < 0 || last < from) {
        return FileStatus::failed;
    }
    if (input->seek(from)) {
        return FileStatus::bad_source;
    }
    std::vector<char> block;
    for (std::int64_t next = from; next <= last; next += std::ssize(block)) {
        block.resize(std::min(copy_block - 1, last - next) + 1);
        const std::optional<std::size_t> count = input->read(block);
        if (!count) {
            return FileStatus::bad_source;
        }
        if (*count > 0 && output->write({block.data(), *count})) {
            return FileStatus::bad_target;
        }
        if (*count < block.size()) {
            break;
        }
    }
    return FileStatus::ok;
}

FileStatus write_text(platform::File* stream, std::optional<std::string_view> text) {
    if (stream == nullptr) {
        return FileStatus::bad_name;
    }
    if (!text) {
        return FileStatus::failed;
    }
    return stream->write(*text) ? FileStatus::bad_target : FileStatus::ok;
}

FileStatus write_newline(platform::File* stream) { return write_text(stream, "\n"); }

}  // namespace mvx::mvxsetup
