/*
 * Formats groups, planes and closed boundaries as lines of text and writes them through a buffer
 * into a replacement file. Each record reserves its room first, formats straight into the buffer
 * and commits the end it reached. Group headers carry a running number and are also where earlier
 * write errors are noticed. Nothing takes the final name until `commit` has flushed the buffer.
 */
#include "stl2mvx/surface_file.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"
#include "stl2mvx/messages.h"

namespace mvx::stl2mvx {
namespace {

constexpr int normal_decimals = 6;
constexpr int point_decimals = 2;

/// Room for any line: three numbers, and what stands between them.
constexpr std::size_t line_room = 4 * platform::number_room;
// The plane header, the normal, the boundary header, three vertices and the first vertex again.
constexpr std::size_t lines_per_facet = 7;

char* put(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

// Writes without a bounds check: the caller must have reserved `line_room` for the line. Returns
// the end of what it wrote.
template <int decimals>
char* put_line(char* out, const Point& point) {
    out = platform::write_ten_columns<decimals>(out, point.x);
    *out++ = ' ';
    out = platform::write_ten_columns<decimals>(out, point.y);
    *out++ = ' ';
    out = platform::write_ten_columns<decimals>(out, point.z);
    return put(out, platform::crlf);
}

}  // namespace

SurfaceFile::SurfaceFile(std::string name) : name_(std::move(name)) {
    if (replacement_.open(name_)) {
        fail(cannot_open(name_));
    }
}

void SurfaceFile::write_facet_group() { write_group("2 2 40 0.00 * "); }

void SurfaceFile::write_facet(const Facet& facet) {
    char* out = writer_.reserve(lines_per_facet * line_room);
    out = put(out, "2 2 10 0.00\r\n");
    out = put_line<normal_decimals>(out, facet.normal);
    // Both ends of the first vertex's line are kept, so that its text can be repeated at the end.
    char* const first_line = put(out, "4 1 22 0.00\r\n");
    char* const second_line = put_line<point_decimals>(first_line, facet.vertices[0]);
    out = put_line<point_decimals>(second_line, facet.vertices[1]);
    out = put_line<point_decimals>(out, facet.vertices[2]);
    // Closes the triangle by copying the finished text, which spares formatting the first vertex
    // twice.
    writer_.commit(std::copy(first_line, second_line, out));
}

void SurfaceFile::write_face_group() { write_group("2 2 40 0.0 * "); }

void SurfaceFile::write_plane(const Point& normal) {
    writer_.write("2 2 10 0.0\r\n");
    writer_.commit(put_line<normal_decimals>(writer_.reserve(line_room), normal));
}

void SurfaceFile::write_boundary(std::span<const Point> loop) {
    // The count includes the repeated first point, so a loop of 4 points is headed "5 1 22 0.0".
    char* const header = platform::write_integer(writer_.reserve(line_room), std::ssize(loop) + 1);
    writer_.commit(put(header, " 1 22 0.0\r\n"));
    for (const Point& point : loop) {
        writer_.commit(put_line<point_decimals>(writer_.reserve(line_room), point));
    }
    // `front` needs a loop with at least one point.
    writer_.commit(put_line<point_decimals>(writer_.reserve(line_room), loop.front()));
}

void SurfaceFile::commit() {
    // The buffer must be emptied first, or the file would take its name without its last lines.
    check_write(writer_.flush(), name_);
    check_write(replacement_.commit(), name_);
}

void SurfaceFile::write_group(std::string_view header) {
    // Often enough not to work on for long after the disk has filled.
    check_write(writer_.error(), name_);
    // Incremented before use, so the first group is number 1; both kinds of group share the
    // counter.
    writer_.write(platform::concat(header, ++group_counter_, platform::crlf));
}

}  // namespace mvx::stl2mvx
