#include "records/frames/file_kinds.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/environ.h"
#include "core/expand.h"

namespace mvx::records {
namespace {

struct KindEntry {
    FileKind kind;
    std::string_view keyword;
    std::string_view pattern;
};

constexpr std::array kinds = {
    KindEntry{FileKind::view, "VIEW", "$MVXZONE/$MVXDATA/*.trn"},
    KindEntry{FileKind::points, "POINTS", "$MVXZONE/$MVXDATA/*.pnt"},
    KindEntry{FileKind::curves, "CURVES", "$MVXZONE/$MVXDATA/*.crv"},
    KindEntry{FileKind::limits, "LIMITS", "$MVXZONE/$MVXDATA/*.ccv"},
    KindEntry{FileKind::axis_system, "AXIS_SYSTEM", "$MVXDATA/*.ref"},
    KindEntry{FileKind::levels, "LEVELS", "$MVXZONE/$MVXDATA/*.lev"},
    KindEntry{FileKind::toolpath, "TOOLPATH", "$MVXZONE/*.res"},
    KindEntry{FileKind::edited_toolpath, "EDITED_TOOLPATH", "$MVXZONE/*.edt"},
    KindEntry{FileKind::tool_parameters, "TOOL_PARAMETERS", "$MVXZONE/*.par"},
    KindEntry{FileKind::tool_limits_name, "TOOL_LIMITS_NAME", "$MVXZONE/*.nom"},
    KindEntry{FileKind::tool_z_max, "TOOL_Z_MAX", "$MVXZONE/*.zma"},
    KindEntry{FileKind::tool_limits, "TOOL_LIMITS", "$MVXZONE/*.lim"},
    KindEntry{FileKind::tool_view, "TOOL_VIEW", "$MVXZONE/*.mul"},
    KindEntry{FileKind::tool_drill_points, "TOOL_DRILL_POINTS", "$MVXZONE/*.per"},
    KindEntry{FileKind::tool_levels, "TOOL_LEVELS", "$MVXZONE/*.niv"},
    KindEntry{FileKind::tool_machined_curve, "TOOL_MACHINED_CURVE", "$MVXZONE/*.cur"},
    KindEntry{FileKind::part, "PART", "$MVXZONE/basepart.bas"},
    KindEntry{FileKind::surfaces, "SURFACES", "$MVXZONE/baseface.bas"},
    KindEntry{FileKind::molvex_axis_system, "MOLVEX_AXIS_SYSTEM", "$MVXZONE/transfo.dat"},
    KindEntry{FileKind::restmat_contour, "RESTMAT_CONTOUR", "$MVXZONE/restlim.res"},
    KindEntry{FileKind::restmat_grid, "RESTMAT_GRID", "$MVXZONE/restmat.res"},
    KindEntry{FileKind::stock, "STOCK", "$MVXZONE/stock.res"},
    KindEntry{FileKind::holder, "HOLDER", "$MVXZONE/*.hld"},
};

KindEntry entry_of(FileKind kind) {
    const auto* const entry = std::ranges::find(kinds, kind, &KindEntry::kind);
    return entry != kinds.end() ? *entry : KindEntry{kind, "", "*"};
}

}  // namespace

std::string file_kind_pattern(FileKind kind) {
    const KindEntry entry = entry_of(kind);
    const std::string_view site_pattern =
        core::get_parameter("Molvex files names", entry.keyword).value_or("");
    return std::string(site_pattern.empty() ? entry.pattern : site_pattern);
}

std::string file_kind_extension(FileKind kind) {
    const std::string pattern = file_kind_pattern(kind);
    return pattern.substr(pattern.rfind('.') + 1);
}

Status file_kind_name(std::string& name, FileKind kind, std::string_view base, std::size_t size) {
    const std::string pattern = file_kind_pattern(kind);
    if (pattern.size() >= size) {
        return Status::text_too_long;
    }
    name = pattern;
    const std::size_t star = pattern.find('*');
    if (!base.empty() && star != std::string::npos) {
        if (pattern.size() + base.size() > size) {
            name = base;
            return Status::text_too_long;
        }
        name.replace(star, 1, base);
    }
    return passed_on(core::expand_path(name, size));
}

}  // namespace mvx::records
