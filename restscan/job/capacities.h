/// The sizes of restscan's tables. A table costs memory only as it fills.
#pragma once

#include <cstddef>

namespace mvx::restscan {

/// The program always runs with these values; a test shrinks them to reach a limit with a small
/// job.
struct Capacities {
    // The number of the first entry that goes to the table's scratch file.
    std::size_t points = 1'000'000;  ///< sampled path points of a band
    std::size_t records = 100'000;   ///< long path segments of a band
    /// Circles of a section. So many of them within one pack of the section end the run.
    std::size_t ncerm = 600'000;

    /// Points of the stored profiles. Segments that find no room are swept anew for each section.
    std::size_t profile_points = 996'000;

    /// Segments of a section: the entry of this number ends the run.
    std::size_t lrdim = 500'000;

    // One entry more than these ends the run.
    std::size_t lpodim = 480'000;         ///< segments within one window of a section
    std::size_t icerdi = 580'000;         ///< circles within one window of a section
    std::size_t angles = 300;             ///< points of the tool's profile
    std::size_t section_points = 40'000;  ///< after resampling
    std::size_t polylines = 1'000;        ///< of one section
    std::size_t output_entries = 40'000;  ///< rest points and separators of one section
};

}  // namespace mvx::restscan
