#include "platform/replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::platform {
namespace {

/// Creates a file under a name that nothing else in `directory` has.
std::error_code create_unique(TemporaryName& temporary, File& file, std::string_view directory) {
    for (int attempt = 0;; ++attempt) {
        const std::string name = concat(directory, ".mvx-", ::getpid(), '-', attempt, ".tmp");
        const std::error_code error = temporary.create(file, name, OpenMode::create_new);
        if (error != std::errc::file_exists) {
            return error;
        }
    }
}

/// Creates `name`, or a name of its own when that is taken. What is there may be another
/// process's temporary file, or a link to some other file, and is left alone.
std::error_code create_preferring(TemporaryName& temporary, File& file, const std::string& name,
                                  std::string_view directory) {
    const std::error_code error = temporary.create(file, name, OpenMode::create_new);
    return error == std::errc::file_exists ? create_unique(temporary, file, directory) : error;
}

/// As far as this user and this file system allow; the contents matter more.
void copy_ownership(const struct stat& old, const std::string& name) {
    [[maybe_unused]] const int owned = ::chown(name.c_str(), old.st_uid, old.st_gid);
    ::chmod(name.c_str(), old.st_mode & ACCESSPERMS);
}

}  // namespace

std::error_code Replacement::open(std::string_view target, std::string_view temporary_name) {
    discard();
    const std::string name = host_path(target);
    if (name.empty() || name.ends_with('/')) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    struct stat old {};
    const bool existed = ::stat(name.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) {
        return last_error();
    }
    if (existed && !S_ISREG(old.st_mode)) {
        return file_.open(name, OpenMode::update);
    }
    if (existed && ::access(name.c_str(), W_OK) != 0) {
        return last_error();
    }

    target_ = resolved_host_path(name);
    const std::string_view directory = directory_prefix(target_);
    const std::string given = host_path(concat(directory, temporary_name));
    const std::error_code error = !temporary_name.empty() && given != target_
                                      ? create_preferring(temporary_, file_, given, directory)
                                      : create_unique(temporary_, file_, directory);
    if (!error && existed) {
        copy_ownership(old, host_path(temporary_.text()));
    }
    return error;
}

std::error_code Replacement::commit() {
    if (!file_.is_open()) {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    std::error_code error = file_.close();
    if (!error && !temporary_.text().empty()) {
        error = temporary_.keep_as(target_);
    }
    discard();
    return error;
}

void Replacement::discard() {
    file_ = File();
    temporary_ = TemporaryName();
}

}  // namespace mvx::platform
