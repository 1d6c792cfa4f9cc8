#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "platform/host.h"
#include "platform/path.h"

namespace mvx::platform {
namespace {

std::function<bool()>& write_fault() {
    static std::function<bool()> fails;
    return fails;
}

std::error_code injected_fault() {
    return write_fault() && write_fault()() ? std::make_error_code(std::errc::no_space_on_device)
                                            : std::error_code{};
}

int open_flags(OpenMode mode) {
    switch (mode) {
    case OpenMode::read:
        return O_RDONLY;
    case OpenMode::update:
        return O_RDWR;
    case OpenMode::open_or_create:
        return O_RDWR | O_CREAT;
    case OpenMode::create:
        return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::create_new:
    case OpenMode::create_private:
        return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::append:
        return O_RDWR | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

/// Calls `transfer` with the count done so far, until that is `size` or no more comes.
template <typename Transfer>
std::optional<std::size_t> transfer_all(std::size_t size, Transfer transfer) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = uninterrupted([&] { return transfer(done); });
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

template <typename Transfer>
std::error_code write_all(std::size_t size, Transfer transfer) {
    if (const std::error_code fault = injected_fault()) {
        return fault;
    }
    const std::optional<std::size_t> done = transfer_all(size, transfer);
    if (!done) {
        return last_error();
    }
    return *done == size ? std::error_code{} : std::make_error_code(std::errc::io_error);
}

}  // namespace

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      written_(std::exchange(other.written_, false)) {}

File& File::operator=(File&& other) noexcept {
    File taken(std::move(other));
    std::swap(descriptor_, taken.descriptor_);
    std::swap(written_, taken.written_);
    return *this;
}

File::~File() {
    if (is_open()) {
        ::close(descriptor_);
    }
}

std::error_code File::open(std::string_view path, OpenMode mode) {
    *this = File();
    const std::string name = host_path(path);
    const mode_t permissions = mode == OpenMode::create_private ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    descriptor_ = uninterrupted(
        [&] { return ::open(name.c_str(), open_flags(mode) | O_CLOEXEC, permissions); });
    if (!is_open()) {
        return last_error();
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) == 0 && S_ISDIR(status.st_mode)) {
        *this = File();
        return std::make_error_code(std::errc::is_a_directory);
    }
    return {};
}

std::optional<std::size_t> File::read(std::span<char> buffer) {
    return transfer_all(buffer.size(), [&](std::size_t done) {
        return ::read(descriptor_, buffer.data() + done, buffer.size() - done);
    });
}

std::optional<std::size_t> File::read_at(std::int64_t offset, std::span<char> buffer) {
    return transfer_all(buffer.size(), [&](std::size_t done) {
        return ::pread(descriptor_, buffer.data() + done, buffer.size() - done,
                       offset + static_cast<off_t>(done));
    });
}

std::error_code File::write(std::string_view bytes) {
    written_ = true;
    return write_all(bytes.size(), [&](std::size_t done) {
        return ::write(descriptor_, bytes.data() + done, bytes.size() - done);
    });
}

std::error_code File::write_at(std::int64_t offset, std::string_view bytes) {
    written_ = true;
    return write_all(bytes.size(), [&](std::size_t done) {
        return ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                        offset + static_cast<off_t>(done));
    });
}

std::error_code File::seek(std::int64_t offset) {
    return ::lseek(descriptor_, offset, SEEK_SET) < 0 ? last_error() : std::error_code{};
}

std::optional<std::int64_t> File::size() const {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 ? std::optional(status.st_size) : std::nullopt;
}

std::error_code File::truncate(std::int64_t size) {
    return outcome_of(::ftruncate(descriptor_, size));
}

std::error_code File::sync() {
    const std::error_code error = outcome_of(::fsync(descriptor_));
    // A device or a pipe has nothing to wait for.
    return error == std::errc::invalid_argument ? std::error_code{} : error;
}

std::error_code File::lock() {
    return outcome_of(uninterrupted([&] { return ::flock(descriptor_, LOCK_EX); }));
}

std::error_code File::close() {
    if (!is_open()) {
        return {};
    }
    const std::error_code fault =
        std::exchange(written_, false) ? injected_fault() : std::error_code{};
    const std::error_code error = outcome_of(::close(std::exchange(descriptor_, -1)));
    return fault ? fault : error;
}

std::optional<std::string> read_file(std::string_view path) {
    File file;
    if (file.open(path, OpenMode::read)) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 4096> block{};
    while (const std::optional<std::size_t> count = file.read(block)) {
        contents.append(block.data(), *count);
        if (*count < block.size()) {
            return contents;
        }
    }
    return std::nullopt;
}

void set_write_fault(std::function<bool()> fails) { write_fault() = std::move(fails); }

}  // namespace mvx::platform
