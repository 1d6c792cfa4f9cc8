/// Expectations on code that leaves state in the process, or ends it.
#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>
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

/// Runs `body` in a child, which must end with a fatal report that holds `message`.
inline void expect_fatal(const std::function<void()>& body, const std::string& message) {
    const Outcome outcome = run_steps(body);
    EXPECT_EQ(outcome.status, 1) << message;
    EXPECT_THAT(outcome.out + outcome.err, testing::HasSubstr(message));
}

}  // namespace mvx::test
