/*
 * Supplies the unit of length, the scale and the gap of the work zone, and stores the gap. Unit
 * and scale are read together on the first request and then kept, so a later change of MVXUNITS or
 * of the EC record goes unnoticed, while the gap is read anew at each call. Both readers use one
 * check to tell an absent value, which gives a default, from a failure.
 */
#include "records/numeric/zone_units.h"

#include <array>
#include <string>

#include "core/expand.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "platform/units/fields.h"
#include "platform/units/free_form.h"
#include "records/numeric/fatal.h"
#include "records/zone/zone.h"
#include "records/zone/zone_core.h"

namespace mvx::records {
namespace {

constexpr int gap_id = 31;
constexpr std::size_t gap_record_width = 60;

/// Whether a get has found its record. A default in place of one that may well be there would be a
/// wrong result, so any failure but a missing file or record is fatal.
bool is_found(Status status, std::string_view routine) {
    // `cannot_open` alone does not prove that the file is missing, hence the look at the disk.
    const bool missing =
        status == Status::no_record ||
        (status == Status::cannot_open && !platform::exists(zone_paths().value.file));
    if (!missing) {
        require_zone(status, routine);
    }
    return !missing;
}

ZoneUnits read_zone_units() {
    constexpr std::size_t setting_width = 200;
    const bool inches = core::expanded_path("$MVXUNITS", setting_width).path == "inch";
    const Found<float> scale = zgetec(from_start);
    // A scale of 0 or below becomes 1, which also keeps `facech` from dividing by zero.
    return {.unit = inches ? LengthUnit::inch : LengthUnit::millimetre,
            .scale = is_found(scale.status, "unites") && scale.value > 0 ? scale.value : 1};
}

}  // namespace

ZoneUnits unites() {
    static const ZoneUnits units = read_zone_units();
    return units;
}

float facuni(LengthUnit unit) {
    constexpr float inches_per_millimetre = 0.03937008F;
    return unit == LengthUnit::inch ? inches_per_millimetre : 1;
}

// In inches with a scale of 2 this is 0.03937008 / 2 = 0.01968504.
float facech() { return facuni(unicod()) / echzon(); }

LengthUnit unichk(int unit_code) {
    return unit_code == static_cast<int>(LengthUnit::inch) ? LengthUnit::inch
                                                           : LengthUnit::millimetre;
}

float lirgap() {
    std::array<char, gap_record_width> text{};
    float gap = 0;
    // A record that is there but does not read as a number gives 0 too, and is not fatal.
    const bool read =
        is_found(zgetid(from_start, gap_id, text).status, "lirgap") &&
        platform::read_free_form(platform::unpadded(text), gap) == platform::IoStatus::ok;
    return read ? gap : 0;
}

Status ecrgap(float gap) {
    constexpr std::size_t value_width = 10;
    constexpr int decimals = 3;
    constexpr std::size_t label_width = 20;
    std::string text = platform::f_field(static_cast<double>(gap), value_width, decimals);
    text += platform::a_field("   gap", label_width);
    // The number takes 10 characters and the label 20; blanks fill the rest of the 60 that
    // `lirgap` makes room for.
    text.resize(gap_record_width, ' ');
    // An existing record is replaced in its place, so that repeated calls do not pile up records
    // with this id.
    const RecordResult existing = znxtid(from_start, gap_id);
    if (!existing.ok() && existing.status != Status::no_record) {
        return existing.status;
    }
    return zputid(existing.ok() ? existing.record : append_record, gap_id, text).status;
}

}  // namespace mvx::records
