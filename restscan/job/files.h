/// The files of a rest job, and the units that they are opened on.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/units/units.h"

namespace mvx::restscan::files {

struct JobFile {
    platform::Unit unit;
    std::string_view name;
};

// Only the presence of these counts.
inline constexpr std::string_view frame_flag = "$TMP/transfrm.dat";
inline constexpr std::string_view debug_flag = "$TMP/dbug.dat";
inline constexpr std::string_view gestrest_flag = "$TMP/gestrest.tmp";
inline constexpr std::string_view complementary_flag = "$TMP/complem.tmp";

// Text files.
inline constexpr JobFile view_number{10, "$TMP/phase.dat"};
inline constexpr JobFile spacing{10, "$TMP/global.tmp"};
inline constexpr JobFile sampling{12, "$TMP/surf"};
inline constexpr JobFile extra_thickness{12, "$TMP/mvxrest.res"};
inline constexpr JobFile tool{12, "$TMP/tore.tmp"};
inline constexpr JobFile window{22, "$TMP/fenetre"};
inline constexpr JobFile scaled_frame{24, "$TMP/repere.ech"};
inline constexpr platform::Unit frame_unit = 25;
inline constexpr JobFile collision_flag{29, "$TMP/colision.tmp"};

// Files of points.
inline constexpr std::array<JobFile, 3> paths{
    {{22, "$TMP/outil801.res"}, {22, "$TMP/outil802.res"}, {22, "$TMP/c0"}}};
/// One for each pass.
inline constexpr std::array<JobFile, 2> sections{
    {{31, "$TMP/outil803.res"}, {31, "$TMP/outil804.res"}}};
inline constexpr JobFile rest_at_constant_x{23, "$TMP/diff1.res"};
inline constexpr JobFile rest_at_constant_y{23, "$TMP/diff2.res"};

/// A direct-access file in which a table goes on.
struct ScratchFile : JobFile {
    std::size_t record_length;
};
inline constexpr ScratchFile record_scratch{{18, "$TMP/tec.tmp"}, 48};
inline constexpr ScratchFile point_scratch{{19, "$TMP/bil.tmp"}, 20};
inline constexpr ScratchFile circle_scratch{{28, "$TMP/cer.tmp"}, 20};
inline constexpr std::array scratch{record_scratch, point_scratch, circle_scratch};

}  // namespace mvx::restscan::files
