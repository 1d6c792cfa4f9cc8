/*
 * Opens an STL input, holds the damage that a reader notes, and finally turns the number of
 * triangles into a Conversion.
 */
#include "stl2mvx/reading/stl_file.h"

#include <utility>

#include "platform/filesystem.h"
#include "platform/text.h"
#include "stl2mvx/messages.h"

namespace mvx::stl2mvx {
namespace {

std::string_view describe(Damage damage) {
    switch (damage) {
    case Damage::cut_off:
        return "Facet cut off";
    case Damage::not_finite:
        return "Vertex not finite";
    case Damage::malformed:
        break;
    }
    return "Malformed facet";
}

}  // namespace

StlFile::StlFile(std::string name) : name_(std::move(name)) {
    // A pipe or a device would keep the run waiting, or could not be read twice.
    if (const auto info = platform::file_info(name_); info && !info->is_regular) {
        fail("The file ", name_, " is not a regular file");
    }
    if (file_.open(name_, platform::OpenMode::read)) {
        fail(cannot_open(name_));
    }
    size_ = file_.size().value_or(0);
}

void StlFile::note_damage(Damage damage, std::string_view unit, std::int64_t number) {
    // A later note replaces an earlier one: a vertex that is not finite in record 5 displaces the
    // cut-off noted from the header.
    damage_ = platform::concat(describe(damage), " at ", unit, ' ', number, " of file ", name_);
}

Conversion StlFile::conclude(std::int64_t triangles) const {
    // Tested first, because a reader may take a failed read for a facet cut off, which would
    // wrongly blame the contents.
    if (bytes_.failed()) {
        return {triangles, cannot_read(name_)};
    }
    // Triangles without damage pass on an empty `damage_`, which stands for a whole model.
    if (damage_ || triangles > 0) {
        return {triangles, damage_};
    }
    return {0, platform::concat(size_ == 0 ? "Empty file " : "No triangle in file ", name_)};
}

}  // namespace mvx::stl2mvx
