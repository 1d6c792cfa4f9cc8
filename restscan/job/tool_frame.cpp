/*
 * Loads the tool frame and converts points with it. `load_tool_frame` picks the view's file, has
 * `scalrep` write a scaled copy when the zone's scale is not 1, and loads one or the other. It
 * then checks the loaded slot and the machine's, because `ptinv` and `ptdir` ignore the status of
 * their conversions and rely on that check.
 */
#include "restscan/job/tool_frame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/units/free_form.h"
#include "records/frames/file_kinds.h"
#include "records/frames/frame_entries.h"
#include "records/numeric/crenom.h"
#include "records/numeric/sequential.h"
#include "records/numeric/zone_units.h"
#include "restscan/job/files.h"
#include "restscan/job/reports.h"
#include "restscan/job/text_input.h"

namespace mvx::restscan {
namespace {

constexpr int matrix_rows = 4;
constexpr int limit_lines = 3;

// Reads the whole frame file in its fixed order: one integer, two matrices of four rows of four
// reals, then three lines of two reals. Too few values end the run inside `TextInput`.
std::vector<std::string> scaled_lines(float scale, std::string_view name) {
    TextInput input({files::frame_unit, name});
    std::vector<std::string> lines{platform::free_form(input.integer())};
    for (int row = 0; row < 2 * matrix_rows; ++row) {
        const auto [x, y, z, shift] = input.reals<4>();
        // Rows 3 and 7 are the bottom rows of the two matrices. Their last value is no length, so
        // it is copied unscaled.
        const bool is_translation = row % matrix_rows != matrix_rows - 1;
        lines.push_back(platform::free_form(x, y, z, is_translation ? shift * scale : shift));
    }
    for (int line = 0; line < limit_lines; ++line) {
        const auto [low, high] = input.reals<2>();
        lines.push_back(platform::free_form(low, high));
    }
    return lines;
}

// A slot can be loaded and still hold NaN or infinity, which would spread into every point
// converted with it, so both matrices are checked.
bool is_usable(int slot) {
    const records::FrameSlot& frame = *records::frame_slot(slot);
    const auto is_finite = [](float value) { return std::isfinite(value); };
    return frame.loaded && std::ranges::all_of(frame.own.direct, is_finite) &&
           std::ranges::all_of(frame.own.inverse, is_finite);
}

template <typename Conversion>
Point converted(Conversion convert, Point point) {
    records::Vec3 image{};
    // load_tool_frame made sure that both slots are usable.
    static_cast<void>(convert(records::machine_slot, {point.x, point.y, point.z}, image));
    return cppt(image);
}

}  // namespace

void scalrep(float scale, std::string_view name) {
    // All lines are read before the copy is opened, so a damaged frame file ends the run before
    // the previous copy is replaced.
    const std::vector<std::string> lines = scaled_lines(scale, name);
    const auto [unit, copy] = files::scaled_frame;
    static_cast<void>(records::ouvfic(unit, copy, records::FileMode::replace_or_stop));
    for (const std::string& line : lines) {
        platform::require(unit, platform::write_line(unit, line));
    }
    // The close is checked like the writes, since `load_tool_frame` reads this copy back at once.
    platform::require(unit, platform::close_unit(unit));
}

void load_tool_frame() {
    const std::int32_t view = TextInput(files::view_number).integer();
    const float scale = records::echzon();
    std::string name = records::nomout(view, ".mul");
    // At a scale of exactly 1 the view's own file is loaded and no copy is written. Otherwise
    // `name` changes to the copy, which is then also the file that a failed load reports.
    if (scale != 1) {
        scalrep(scale, name);
        name = files::scaled_frame.name;
    }
    int slot = records::calcul_slot;
    if (records::repchg(slot, name) != core::Status::ok || !is_usable(slot)) {
        fail_on_file(Error::bad_job, "missing or unreadable frame file", name);
    }
    // The conversions are given the machine's slot, so a good tool frame alone is not enough.
    if (!is_usable(records::machine_slot)) {
        fail_on_file(Error::bad_job, "unreadable frame file",
                     records::file_kind_pattern(records::FileKind::molvex_axis_system));
    }
}

Point ptinv(Point point) { return converted(records::reppti, point); }

Point ptdir(Point point) { return converted(records::repptd, point); }

}  // namespace mvx::restscan
