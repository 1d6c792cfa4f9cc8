/// The object table: the classes that zdsetup.dat may name.
#pragma once

#include <span>

#include "mvxsetup/kit/application.h"

namespace mvx::mvxsetup {

[[nodiscard]] std::span<const kit::ObjectKind> object_table();

}  // namespace mvx::mvxsetup
