/// A fresh installation, a fresh state of the program and a running kit, with reports going to
/// message boxes.
#pragma once

#include <gmock/gmock.h>

#include "mvxsetup/startup.h"
#include "mvxsetup/state.h"
#include "mvxsetup/zdsetup.h"
#include "tests/mvxsetup/driver.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {

class SetupFixture : public testing::Test {
protected:
    SetupFixture() {
        state.errors.set_window_manager(&kit::window_manager());
        state.windows.errors = &state.errors;
    }

    test::Installation home;
    SetupState state;  ///< outlives the kit, whose objects use it
    test::Driver driver{setup_program(state)};
};

}  // namespace mvx::mvxsetup
