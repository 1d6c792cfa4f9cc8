/// An open file of the host, unbuffered. Every byte that the suite writes to a file passes here.
/// An error code is false on success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace mvx::platform {

enum class OpenMode {
    read,            ///< an existing file, for reading only
    update,          ///< an existing file, for reading and writing, as all that follow
    open_or_create,  ///< created when missing
    create,          ///< created, or emptied
    create_new,      ///< fails with `std::errc::file_exists` when the name is taken
    create_private,  ///< as `create_new`, and only its owner may use it
    append,          ///< created when missing; every write goes to the end
};

class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    /// Closes without a word: whoever wrote to the file calls `close` and checks it.
    ~File();

    /// Opens `path`, letting go of any file held before. A directory is refused.
    [[nodiscard]] std::error_code open(std::string_view path, OpenMode mode);
    [[nodiscard]] bool is_open() const { return descriptor_ >= 0; }

    /// Fills `buffer`, or less of it at the end of the file. Returns the count; nothing on failure.
    [[nodiscard]] std::optional<std::size_t> read(std::span<char> buffer);
    /// The same at `offset`, leaving the file's position alone.
    [[nodiscard]] std::optional<std::size_t> read_at(std::int64_t offset, std::span<char> buffer);

    /// Writes all of `bytes`, or fails.
    [[nodiscard]] std::error_code write(std::string_view bytes);
    /// The same at `offset`, leaving the file's position alone.
    [[nodiscard]] std::error_code write_at(std::int64_t offset, std::string_view bytes);

    [[nodiscard]] std::error_code seek(std::int64_t offset);
    [[nodiscard]] std::optional<std::int64_t> size() const;
    [[nodiscard]] std::error_code truncate(std::int64_t size);

    /// Waits until what was written is on the disk.
    [[nodiscard]] std::error_code sync();

    /// Waits for an exclusive advisory lock, which lasts until the file is closed.
    [[nodiscard]] std::error_code lock();

    /// Closes the file, also when it fails. Closing a closed file succeeds.
    [[nodiscard]] std::error_code close();

private:
    int descriptor_ = -1;
    bool written_ = false;
};

/// The whole of a small file; nothing when it cannot be opened or read.
[[nodiscard]] std::optional<std::string> read_file(std::string_view path);

/// Lets a test play a failing disk. `fails` is asked before every write, and at the close of every
/// file that was written; when it answers true, that operation fails as on a full disk.
void set_write_fault(std::function<bool()> fails);

}  // namespace mvx::platform
