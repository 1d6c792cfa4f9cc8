/// What the numeric programs ask about the host.
#pragma once

namespace mvx::records {

struct TimeOfDay {
    int hour;
    int minute;
    int second;
};

struct Date {
    int day;
    int month;  ///< from 1
    int year;   ///< all four digits
};

/// The local time and date.
[[nodiscard]] TimeOfDay heurcr();
[[nodiscard]] Date datecr();

enum class SystemType : int {
    error_unit = 1,  ///< unit 0 takes the system's errors, and the trace keeps it on mvxerror.sys
    workstation = 4,
};

enum class IoConvention : int {
    plain = 1,
    carriage_control = 2,  ///< a '+' in the first column overprints; SET files are read by lines
};

[[nodiscard]] constexpr SystemType systyp() { return SystemType::workstation; }
[[nodiscard]] constexpr IoConvention iotyp() { return IoConvention::plain; }

/// Asked once and kept.
[[nodiscard]] int processor_count();
/// The processor that runs this program, which is never known.
[[nodiscard]] constexpr int processor_number() { return -1; }

}  // namespace mvx::records
