/// The site's unit of length, and the scale and the gap of the work zone.
#pragma once

#include "records/status.h"

namespace mvx::records {

enum class LengthUnit : int { millimetre = 1, inch = 2 };

struct ZoneUnits {
    LengthUnit unit = LengthUnit::millimetre;
    float scale = 1;
};

/// Inches when MVXUNITS is exactly "inch"; the scale of the zone's EC record when that is above 0.
/// Both are read once in a process. A zone.inf that is there but cannot be read is fatal, and so is
/// a failing disk.
[[nodiscard]] ZoneUnits unites();
[[nodiscard]] inline LengthUnit unicod() { return unites().unit; }
[[nodiscard]] inline float echzon() { return unites().scale; }

/// The factor from millimetres to `unit`.
[[nodiscard]] float facuni(LengthUnit unit);
/// The factor from millimetres to the site's unit, divided by the zone's scale.
[[nodiscard]] float facech();

/// Inches for the code 2, millimetres for any other.
[[nodiscard]] LengthUnit unichk(int unit_code);

/// The gap that the zone's numbered record 31 holds; 0 without one. Fatal where `unites` is.
[[nodiscard]] float lirgap();
[[nodiscard]] Status ecrgap(float gap);

}  // namespace mvx::records
