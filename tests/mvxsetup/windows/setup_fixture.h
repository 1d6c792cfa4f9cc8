/// A fresh installation and a running kit, with reports going to message boxes.
#pragma once

#include <gmock/gmock.h>

#include "mvxsetup/services/string_table.h"
#include "mvxsetup/startup.h"
#include "mvxsetup/windows/dtuiwin.h"
#include "mvxsetup/zdsetup.h"
#include "tests/mvxsetup/driver.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {

class SetupFixture : public testing::Test {
protected:
    SetupFixture() {
        string_table() = {};
        error_system().set_window_manager(&kit::window_manager());
        set_window_error_system(&error_system());
    }
    ~SetupFixture() override {
        string_table() = {};
        error_system().set_window_manager(nullptr);
        set_window_error_system(nullptr);
    }

    test::Installation home;
    test::Driver driver{setup_program()};
};

}  // namespace mvx::mvxsetup
