/*
 * Creates, closes and reopens the temporary files that hold triangles between the steps of a
 * reduction. A writer claims a free name on construction and fills the file, and `finish` passes
 * the name on inside the `Subfile`, from which a reader opens it again.
 */
#include "stl2mvx/subfiles/subfile.h"

#include <system_error>
#include <utility>

#include "core/forfile.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/text.h"
#include "stl2mvx/messages.h"

namespace mvx::stl2mvx {

std::string temp_subfile_name(SubfileId id, int run) {
    const std::string name = platform::concat("$TMP/tmp_", id, '_', run, ".bin");
    return core::resolved_file(name, platform::max_host_path).path;
}

SubfileWriter::SubfileWriter(SubfileId id) : subfile_{.id = id} {
    // The process id may have been another run's too: one that was killed, or on another host.
    for (int run = platform::process_id(); !file_.is_open(); ++run) {
        const std::string name = temp_subfile_name(id, run);
        const std::error_code error =
            subfile_.name.create(file_, name, platform::OpenMode::create_private);
        // A name that is taken leaves the file closed, so the loop goes on: after run 4711 it
        // tries 4712. Other errors would not go away with another number.
        if (error && error != std::errc::file_exists) {
            fail(cannot_open(name));
        }
    }
}

Subfile SubfileWriter::finish(const Box& box) {
    // The buffered triangles have to reach the file before it is closed.
    check_write(writer_.flush(), subfile_.name.text());
    check_write(file_.close(), subfile_.name.text());
    subfile_.box = box;
    // The writer's record is moved from, so the writer is spent after this call.
    return std::move(subfile_);
}

SubfileReader::SubfileReader(const Subfile& subfile) : subfile_(&subfile) {
    // An empty subfile may have no file, and `for_each` then reads nothing. With triangles
    // expected, the first short read ends in `fail_to_read`, which tells a failed open from a
    // failed read.
    static_cast<void>(file_.open(subfile.name.text(), platform::OpenMode::read));  // see is_open
}

void SubfileReader::fail_to_read() const {
    const std::string_view name = subfile_->name.text();
    fail(is_open() ? cannot_read(name) : cannot_open(name));
}

}  // namespace mvx::stl2mvx
