#include "platform/filesystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/host.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::platform {

std::optional<FileInfo> file_info(std::string_view path) {
    struct stat status {};
    if (::stat(host_path(path).c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileInfo{.is_directory = S_ISDIR(status.st_mode),
                    .is_regular = S_ISREG(status.st_mode),
                    .is_writable = (status.st_mode & S_IWUSR) != 0,
                    .size = status.st_size,
                    .modified = status.st_mtime};
}

bool exists(std::string_view path) { return file_info(path).has_value(); }

bool is_directory(std::string_view path) {
    const std::optional<FileInfo> info = file_info(path);
    return info && info->is_directory;
}

bool same_file(std::string_view a, std::string_view b) {
    const std::string first = host_path(a);
    const std::string second = host_path(b);
    struct stat one {};
    struct stat other {};
    const bool first_exists = ::stat(first.c_str(), &one) == 0;
    const bool second_exists = ::stat(second.c_str(), &other) == 0;
    if (first_exists || second_exists) {
        return first_exists && second_exists && one.st_dev == other.st_dev &&
               one.st_ino == other.st_ino;
    }
    // Once either is made, a lookup of the other finds it in any case of letters.
    return !first.empty() &&
           equal_ignoring_case(resolved_host_path(first), resolved_host_path(second));
}

std::vector<std::string> list_directory(std::string_view path) {
    return host_listing(host_path(path));
}

std::error_code create_directory(std::string_view path) {
    return outcome_of(::mkdir(host_path(path).c_str(), ACCESSPERMS));
}

std::error_code remove_directory(std::string_view path) {
    return outcome_of(::rmdir(host_path(path).c_str()));
}

std::error_code remove_file(std::string_view path) {
    return outcome_of(::unlink(host_path(path).c_str()));
}

std::error_code rename_file(std::string_view from, std::string_view to) {
    return outcome_of(std::rename(host_path(from).c_str(), host_path(to).c_str()));
}

std::error_code set_writable(std::string_view path, bool writable) {
    const std::string name = host_path(path);
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        return last_error();
    }
    constexpr mode_t anyone_writes = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode = writable ? status.st_mode | S_IWUSR : status.st_mode & ~anyone_writes;
    return outcome_of(::chmod(name.c_str(), mode & ALLPERMS));
}

std::string current_directory() {
    std::error_code error;
    return suite_path(std::filesystem::current_path(error).string());
}

std::error_code change_directory(std::string_view path) {
    return outcome_of(::chdir(host_path(path).c_str()));
}

}  // namespace mvx::platform
