/// The access protocol of a file that several processes share: lock and open, work, close and
/// unlock. It serves one file at a time, out of a family that tool numbers tell apart.
#pragma once

#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "records/files/fbcommon.h"
#include "records/status.h"

namespace mvx::records {

/// The names of the family's files in the zone directory.
struct FileFamily {
    std::string (*file_name)(int tool);
    std::string (*lock_name)(int tool);
    void (*exit_handler)();  ///< calls `Access::end_at_exit`
};

struct FilePaths {
    std::string file;
    std::string lock;
};

class Access {
public:
    explicit Access(const FileFamily& family) : family_(family) {}

    /// Runs `work` on the open file. Its failure comes before that of ending the access, except
    /// that a search which finds nothing must not hide a failing disk.
    template <typename Work>
    [[nodiscard]] std::invoke_result_t<Work, FbDescriptor&> with_file(int tool, const Work& work) {
        const Result<int> unit = open(tool);
        if (!unit.ok()) {
            return {unit.status};
        }
        auto result = work(*fb_select(unit.value).value);
        const Status ended = end();
        if (ended != Status::ok && (result.ok() || result.status == Status::no_record)) {
            return {ended};
        }
        return result;
    }

    /// Locks and opens the tool's file, creating it when it is missing or empty, and returns the
    /// unit. A file that cannot be updated is opened for reading, and never harmed. It fails
    /// where `lock` does.
    [[nodiscard]] Result<int> open(int tool);

    /// Unless the file is kept open: closes it, removes it when it has no record and none was put,
    /// and unlocks it.
    [[nodiscard]] Status end();

    /// Keeps the file open until `release`. An access to another tool moves on to that one.
    [[nodiscard]] Status keep_open(int tool);
    [[nodiscard]] Status release();

    /// Notes a put, successful or not.
    void note_put() { written_ = true; }

    /// Removes the tool's file, and lets go of its lock.
    [[nodiscard]] Status remove_file(int tool);

    /// Puts a file without records in the place of the tool's, without letting go of the lock.
    [[nodiscard]] Result<int> open_afresh(int tool);

    /// Expanded. A path has room for 126 characters; one too long is a failure, and is never cut.
    [[nodiscard]] Result<FilePaths> paths(int tool) const;

    /// Takes the tool's lock, or makes sure of it. A lock file that cannot be created or removed is
    /// done without, so that a read-only zone can be read. One that cannot be written is
    /// `Status::write_error`: the disk is failing, and other processes may well be at work.
    [[nodiscard]] Status lock(int tool);
    /// Leaves the lock file alone when it has become another process's.
    void unlock(int tool);

    /// Closes the file and releases every lock.
    void end_at_exit();

private:
    struct OpenFile {
        int tool;
        int unit;
        std::string path;
    };
    struct HeldLock {
        std::string path;
        std::time_t acquired;
    };

    [[nodiscard]] Result<int> start(int tool);
    [[nodiscard]] Status finish();
    [[nodiscard]] Status close_and_remove(int tool);
    [[nodiscard]] bool owns_lock(int tool) const;

    FileFamily family_;
    std::optional<OpenFile> open_;
    std::map<int, HeldLock> locks_;
    bool kept_ = false;
    bool written_ = false;
    bool exit_handler_registered_ = false;
};

}  // namespace mvx::records
