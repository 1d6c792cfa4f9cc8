#include "records/frames/matrix_files.h"

#include <initializer_list>
#include <string>

#include "core/dirfuns.h"
#include "platform/file.h"
#include "platform/numbers.h"
#include "platform/stream.h"
#include "platform/text.h"
#include "records/frames/file_kinds.h"
#include "records/frames/matrix_lines.h"

namespace mvx::records {
namespace {

using Pair = std::array<float, 2>;

Status read_matrix_file(std::string_view file, MatrixPair& matrices, std::span<Pair> pairs) {
    if (!core::file_exists(file)) {
        return Status::cannot_open;
    }
    MatrixLines lines;
    bool sound = lines.open(file) && lines.read_matrices(matrices, full_form_size);
    for (Pair& pair : pairs) {
        sound = sound && lines.read_reals(pair);
    }
    return sound ? Status::ok : Status::read_error;
}

void append_line(std::string& text, std::initializer_list<float> values) {
    constexpr int decimals = 6;
    for (const float value : values) {
        text += platform::concat("  ", platform::fixed_text(static_cast<double>(value), decimals));
    }
    text += platform::crlf;
}

Status write_matrix_file(std::string_view name, const MatrixPair& matrices,
                         std::span<const Pair> pairs) {
    constexpr Matrix identity = matrix_identity();
    std::string text = matrix_equal(&identity, &matrices.direct) ? "  0" : "  1";
    text += platform::crlf;
    for (const Matrix& m : {matrices.direct, matrices.inverse}) {
        for (std::size_t i = 0; i < full_form_size; ++i) {
            append_line(text, {m[i], m[i + 4], m[i + 8], m[i + 12]});
        }
    }
    for (const Pair& pair : pairs) {
        append_line(text, {pair[0], pair[1]});
    }
    platform::File file;
    const bool failed =
        file.open(name, platform::OpenMode::create) || file.write(text) || file.close();
    return failed ? Status::write_error : Status::ok;
}

template <typename Contents>
Status by_base_name(FileKind kind, std::string_view base, Contents& contents,
                    Status (*operation)(std::string_view, Contents&)) {
    std::string name;
    const Status status = file_kind_name(name, kind, base);
    return status == Status::ok ? operation(name, contents) : status;
}

}  // namespace

Status view_file_read(std::string_view file, View& view) {
    return read_matrix_file(file, view.matrices, view.pairs);
}

Status view_file_write(std::string_view file, const View& view) {
    return write_matrix_file(file, view.matrices, view.pairs);
}

Status axis_file_read(std::string_view file, MatrixPair& axes) {
    return read_matrix_file(file, axes, {});
}

Status axis_file_write(std::string_view file, const MatrixPair& axes) {
    return write_matrix_file(file, axes, {});
}

Status view_read(std::string_view base, View& view) {
    return by_base_name(FileKind::view, base, view, view_file_read);
}

Status view_write(std::string_view base, const View& view) {
    return by_base_name(FileKind::view, base, view, view_file_write);
}

Status axis_read(std::string_view base, MatrixPair& axes) {
    return by_base_name(FileKind::axis_system, base, axes, axis_file_read);
}

Status axis_write(std::string_view base, const MatrixPair& axes) {
    return by_base_name(FileKind::axis_system, base, axes, axis_file_write);
}

}  // namespace mvx::records
