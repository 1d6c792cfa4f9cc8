/*
 * Carries out the shared-file protocol: take the lock file, open the data file on a free unit, and
 * later close, tidy up and unlock. `open` reuses the current file while unit and lock are still
 * its own, and otherwise finishes it and starts anew. `end` respects keep-open mode, whereas
 * `release` leaves it. `open_` describes the single open file, but `locks_` can hold locks of
 * several tools. `written_` records whether a put was tried since the last close.
 */
#include "records/zone/store/access.h"

#include <utility>

#include "core/expand.h"
#include "platform/filesystem.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/text.h"
#include "records/files/fbopens.h"
#include "records/lock.h"
#include "records/zone/directory.h"

namespace mvx::records {
namespace {

constexpr std::size_t path_size = 128;

Result<std::string> path_in_zone(std::string_view name) {
    const std::string directory(platform::trim_right(zone_directory()));
    // Without the ".", an empty directory would make a path that begins with the separator, at the
    // root.
    std::string path =
        platform::concat(directory.empty() ? "." : directory, platform::separator, name);
    const core::Status status = core::expand_path(path, path_size);
    // An undefined name has been reported, and its replacement makes a path like any other.
    return {status == core::Status::undefined ? Status::ok : passed_on(status), path};
}

bool holds_anything(std::string_view path) {
    const std::optional<platform::FileInfo> info = platform::file_info(path);
    // A directory counts as content, so that `open_shared` neither creates a file in its place nor
    // removes it after a write error.
    return info && (info->is_directory || info->size > 0);
}

Status open_shared(int unit, std::string_view path) {
    Status status = Status::ok;
    if (holds_anything(path)) {
        status = fb_open(unit, path, FbMode::update).status;
        // Any failure to open for update leads to the second try, whose status replaces the first.
        if (status != Status::ok) {
            status = fb_open(unit, path, FbMode::read).status;
        }
    } else {
        status = fb_open(unit, path, FbMode::create).status;
        if (status == Status::write_error) {
            // Part of a header would bar every later access. The write error is the report.
            static_cast<void>(platform::remove_file(path));
        }
    }
    fb_descriptor(unit)->shared = true;
    return status;
}

/// Null when the unit has been closed behind our back, and may be someone else's by now.
const FbDescriptor* descriptor_of(int unit, std::string_view path) {
    const FbDescriptor* const file = fb_descriptor(unit);
    return file != nullptr && file->is_open() && file->name == path ? file : nullptr;
}

}  // namespace

Result<FilePaths> Access::paths(int tool) const {
    const Result<std::string> file = path_in_zone(family_.file_name(tool));
    const Result<std::string> lock = path_in_zone(family_.lock_name(tool));
    return {first_failure(file.status, lock.status), {file.value, lock.value}};
}

bool Access::owns_lock(int tool) const {
    const auto held = locks_.find(tool);
    // An entry in `locks_` is no proof, since another process may have broken the lock and taken
    // it over.
    return held != locks_.end() && lock_owned(held->second.path, held->second.acquired);
}

Status Access::lock(int tool) {
    if (!std::exchange(exit_handler_registered_, true)) {
        // The unit table registers its handler first, so that ours still finds the file open.
        static_cast<void>(fb_free_unit());
        platform::at_exit(family_.exit_handler);
    }
    const Result<FilePaths> named = paths(tool);
    // The path is compared too: the zone directory may have changed since the lock was taken, and
    // then the old lock is let go and one in the new directory is acquired.
    if (!named.ok() || (owns_lock(tool) && locks_.at(tool).path == named.value.lock)) {
        return named.status;
    }
    unlock(tool);
    const Acquisition acquired = lock_acquire(named.value.lock);
    if (acquired.ok()) {
        // A lock that was done without leaves no entry. `owns_lock` then stays false, and `open`
        // closes and reopens the file at each call.
        locks_[tool] = {named.value.lock, acquired.time};
    }
    return acquired.write_failed ? Status::write_error : Status::ok;
}

void Access::unlock(int tool) {
    if (owns_lock(tool)) {
        // A lock file that stays is broken by the next process that waits for it.
        static_cast<void>(lock_release(locks_.at(tool).path));
    }
    locks_.erase(tool);
}

Result<int> Access::start(int tool) {
    // The unit comes first, so that a lack of units leaves no lock to undo. The lock comes before
    // the opening, which may already read or create the file.
    const Result<int> unit = fb_free_unit();
    if (!unit.ok()) {
        return {Status::no_unit};
    }
    if (const Status status = lock(tool); status != Status::ok) {
        return {status};
    }
    // `lock` has just succeeded in expanding the same names, so the status is not looked at again.
    const std::string path = paths(tool).value.file;
    if (const Status status = open_shared(unit.value, path); status != Status::ok) {
        unlock(tool);
        return {status};
    }
    open_ = {tool, unit.value, path};
    return unit;
}

Status Access::finish() {
    if (!open_) {
        return Status::ok;
    }
    Status status = Status::ok;
    // A unit that is no longer ours is not closed; only the lock and the bookkeeping are cleared.
    if (const FbDescriptor* const file = descriptor_of(open_->unit, open_->path)) {
        // Whoever has broken our lock may have added records that our header knows nothing of.
        const bool lock_lost = locks_.contains(open_->tool) && !owns_lock(open_->tool);
        // Both flags are worked out before the close, while the descriptor still describes the
        // file.
        const bool unused = file->header.record_count == 0 && file->mode != FbMode::read;
        status = fb_close(open_->unit);
        // A get on a missing file shows the purpose: opening creates the file, it has 0 records
        // and no put was noted, so it disappears again. A put that was tried keeps it, even
        // without a record.
        if (unused && !written_ && !lock_lost) {
            static_cast<void>(platform::remove_file(open_->path));  // an empty file counts as none
        }
    }
    unlock(open_->tool);
    open_.reset();
    written_ = false;
    return status;
}

Result<int> Access::open(int tool) {
    if (open_ && open_->tool == tool && descriptor_of(open_->unit, open_->path) != nullptr &&
        owns_lock(tool)) {
        return {Status::ok, open_->unit};
    }
    const Status finished = finish();
    // When the previous file fails to close, that failure is returned and the new file is not
    // opened.
    const Result<int> unit = finished == Status::ok ? start(tool) : Result<int>{finished};
    // Keep-open mode moves on to the new file, but is never switched on here. A failed opening
    // ends it.
    kept_ = kept_ && unit.ok();
    return unit;
}

Status Access::end() {
    if (kept_) {
        return Status::ok;
    }
    return open_ ? finish() : Status::not_open;
}

Status Access::keep_open(int tool) {
    const Result<int> unit = open(tool);
    kept_ = unit.ok();
    return unit.status;
}

// In keep-open mode this succeeds even with no file open; otherwise `end` reports `not_open` in
// that case.
Status Access::release() { return std::exchange(kept_, false) ? finish() : end(); }

/// Leaves the lock to the caller, unless the file does not open.
Status Access::close_and_remove(int tool) {
    const Result<int> unit = open(tool);
    if (!unit.ok()) {
        return unit.status;
    }
    const FbDescriptor& file = *fb_descriptor(unit.value);
    Status status = first_failure(file.mode == FbMode::read ? Status::bad_request : Status::ok,
                                  fb_close(unit.value));
    if (status == Status::ok && !platform::try_remove_file(file.name)) {
        status = Status::cannot_open;
    }
    // Cleared after a failure too, so that the next `open` starts anew.
    open_.reset();
    written_ = false;
    return status;
}

Status Access::remove_file(int tool) {
    const Status status = close_and_remove(tool);
    // After a failed opening the lock may be gone already, and this call then finds nothing to
    // release.
    unlock(tool);
    return status;
}

Result<int> Access::open_afresh(int tool) {
    if (const Status status = close_and_remove(tool); status != Status::ok) {
        unlock(tool);
        return {status};
    }
    // `open_` is empty by now, so `finish` returns without unlocking. `start` finds the lock still
    // held, and creates the file because it is missing.
    return open(tool);
}

void Access::end_at_exit() {
    kept_ = false;
    // A lock taken after this point registers the handler again.
    exit_handler_registered_ = false;
    const Status status = finish();
    // `finish` frees only the lock of the open file; tools that were locked without being opened
    // are left for this loop. Each `unlock` erases its entry, so the loop ends.
    while (!locks_.empty()) {
        unlock(locks_.begin()->first);
    }
    check_close_at_exit(status);
}

}  // namespace mvx::records
