/// Expectations on code that leaves state in the process.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "tests/support/child.h"

namespace mvx::test {

/// Runs `body` in a child, and fails when one of its expectations does or it ends the program.
inline void expect_in_child(const std::function<void()>& body) {
    const Outcome outcome = run_in_child([&] {
        body();
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
}

}  // namespace mvx::test
