/// What the kit needs of this program: above all the classes that zdsetup.dat may name.
#pragma once

#include "mvxsetup/kit/program.h"

namespace mvx::mvxsetup {

struct SetupState;

/// The program's objects take their part of `state`, which must outlive every object of the kit.
[[nodiscard]] kit::Program setup_program(SetupState& state);

}  // namespace mvx::mvxsetup
