/// What the kit needs of this program: above all the classes that zdsetup.dat may name.
#pragma once

#include "mvxsetup/kit/program.h"

namespace mvx::mvxsetup {

[[nodiscard]] kit::Program setup_program();

}  // namespace mvx::mvxsetup
