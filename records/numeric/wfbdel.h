/// Deleting a file whose name may hold variables and directory lists.
#pragma once

#include <string_view>

#include "records/status.h"

namespace mvx::records {

/// -21 when the file cannot be deleted, which includes one that is not there. Otherwise the code of
/// the expansion, or of the search along a list.
Status wfbdel(std::string_view name);

}  // namespace mvx::records
