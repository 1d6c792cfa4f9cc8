/// The temporary directory of the work zone, which `get_variable` hands out as TMP.
///
/// It is MVXTMP\<number>. The zone keeps its number in its workzone.num; a zone that has none draws
/// the next one from the installation's master counter, under a lock.
#pragma once

#include <optional>
#include <string>

namespace mvx::core {

/// Finds the directory on the first call, and creates it whenever it is missing. Nothing when
/// MVXTMP does not expand; every other failure is a fatal report.
[[nodiscard]] std::optional<std::string> zone_temporary_directory();

}  // namespace mvx::core
