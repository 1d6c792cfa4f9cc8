#include "records/numeric/zone_units.h"

#include <array>
#include <string>

#include "core/expand.h"
#include "platform/text.h"
#include "platform/units/fields.h"
#include "platform/units/free_form.h"
#include "records/zone/zone.h"

namespace mvx::records {
namespace {

constexpr int gap_id = 31;
constexpr std::size_t gap_record_width = 60;

ZoneUnits read_zone_units() {
    constexpr std::size_t setting_width = 200;
    const bool inches = core::expanded_path("$MVXUNITS", setting_width).path == "inch";
    const Found<float> scale = zgetec(from_start);
    return {.unit = inches ? LengthUnit::inch : LengthUnit::millimetre,
            .scale = scale.ok() && scale.value > 0 ? scale.value : 1};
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

float facech() { return facuni(unicod()) / echzon(); }

LengthUnit unichk(int unit_code) {
    return unit_code == static_cast<int>(LengthUnit::inch) ? LengthUnit::inch
                                                           : LengthUnit::millimetre;
}

float lirgap() {
    std::array<char, gap_record_width> text{};
    float gap = 0;
    const bool read =
        zgetid(from_start, gap_id, text).ok() &&
        platform::read_free_form(platform::unpadded(text), gap) == platform::IoStatus::ok;
    return read ? gap : 0;
}

Status ecrgap(float gap) {
    std::string text = platform::f_field(static_cast<double>(gap), 10, 3);
    text += platform::a_field("   gap", 20);
    text.resize(gap_record_width, ' ');
    const RecordResult existing = znxtid(from_start, gap_id);
    return zputid(existing.ok() ? existing.record : append_record, gap_id, text).status;
}

}  // namespace mvx::records
