#include "platform/replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/host.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::platform {
namespace {

/// Creates a file under a name that nothing else in `directory` has, and tells it in `name`.
std::error_code create_unique(File& file, std::string_view directory, std::string& name) {
    for (int attempt = 0;; ++attempt) {
        name = concat(directory, ".mvx-", ::getpid(), '-', attempt, ".tmp");
        const std::error_code error = file.open(name, OpenMode::create_new);
        if (error != std::errc::file_exists) {
            return error;
        }
    }
}

/// Creates `name` afresh. A leftover is removed, not emptied: it may be a link to some other file.
std::error_code create_afresh(File& file, const std::string& name) {
    ::unlink(name.c_str());
    return file.open(name, OpenMode::create_new);
}

}  // namespace

Replacement::~Replacement() { discard(); }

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
    std::string temporary = host_path(concat(directory, temporary_name));
    const bool named = !temporary_name.empty() && temporary != target_;
    if (const std::error_code error =
            named ? create_afresh(file_, temporary) : create_unique(file_, directory, temporary)) {
        return error;
    }
    temporary_ = temporary;
    if (existed) {
        // As far as this user and this file system allow; the contents matter more.
        [[maybe_unused]] const int owned = ::chown(temporary_.c_str(), old.st_uid, old.st_gid);
        ::chmod(temporary_.c_str(), old.st_mode & ACCESSPERMS);
    }
    return {};
}

std::error_code Replacement::commit() {
    if (!file_.is_open()) {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    std::error_code error = file_.close();
    if (!error && !temporary_.empty()) {
        error = outcome_of(std::rename(temporary_.c_str(), target_.c_str()));
    }
    if (!error) {
        temporary_.clear();
    }
    discard();
    return error;
}

void Replacement::discard() {
    file_ = File();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace mvx::platform
