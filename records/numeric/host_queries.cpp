/*
 * Reads the local clock and the processor count into the plain values that the numeric programs
 * use.
 */
#include "records/numeric/host_queries.h"

#include <algorithm>
#include <thread>

#include "platform/clock.h"

namespace mvx::records {

TimeOfDay heurcr() {
    const std::tm time = platform::local_time();
    return {time.tm_hour, time.tm_min, time.tm_sec};
}

Date datecr() {
    constexpr int first_year = 1900;
    const std::tm time = platform::local_time();
    // std::tm counts months from 0 and years from 1900, hence the two shifts.
    return {time.tm_mday, time.tm_mon + 1, time.tm_year + first_year};
}

int processor_count() {
    // hardware_concurrency may return 0 when the count is not known; the lower limit makes that 1.
    static const int count = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    return count;
}

}  // namespace mvx::records
